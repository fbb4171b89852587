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

  /// Shows the fighter of that slot, or hides if the slot is empty.
  void SetHeroBtn(int slot);
  /// These two do nothing once the fighter's scene has ended.
  void CheckHP();
  void SkillOnOff();
  Object& Portrait() const;

 private:
  enum Textures { Face, Skill, TextureCount };
  enum Sprites { Grade, Star, SkillEffect, SkillCool, Class, SpriteCount };
  enum Labels { SkillSeconds, Name, LabelCount };

  void SetStars(int stars);
  void Click_Face();
  void Click_Skill();

  Array<Ref<Sprite>, TextureCount> _Texture;
  Array<Ref<Sprite>, SpriteCount> _Sprite;
  Array<Ref<Label>, LabelCount> _Label;
  Ref<Object> _SkillBtn;
  Ref<Gauge> _HPBar;
  int _Num = 0;
  Ref<HeroMgr> _HeroMgr;  // absent for an empty slot
};

}  // namespace tenfold
