#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Gauge;
class HeroMgr;
class Label;
class Sprite;

/// One party slot in the bottom bar: the hero's face and HP, and the button that casts its active skill.
class HeroBtn final : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;

  /// Shows the fighter of that slot, or hides if the slot is empty.
  void SetHeroBtn(int slot);
  /// These two do nothing once the fighter's scene has ended.
  void CheckHP();
  void SkillOnOff();

 private:
  enum Textures { Face, Skill, TextureCount };
  // Hp is the layout's picture beside the HP bar; the button leaves it alone.
  enum Sprites { Grade, Star, SkillEffect, SkillCool, Hp, SpriteCount };
  // Scoped, as its SkillCool (the seconds left) would clash with the fill sprite's.
  enum class Labels { SkillCool, Name, Count };

  void SetStars(int stars);
  void Click_Face();
  void Click_Skill();

  Array<Ref<Sprite>, TextureCount> _Texture;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Array<Ref<Label>, static_cast<std::size_t>(Labels::Count)> _Label;
  Ref<Object> _SkillBtn;
  Ref<Gauge> _HPBar;
  int _Num = 0;
  Ref<HeroMgr> _HeroMgr;  // absent for an empty slot
};

}  // namespace tenfold
