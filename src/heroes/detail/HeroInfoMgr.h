#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Button;
class GrowthBar;
class Label;
class Model;
class Sprite;

/// One hero up close, owned or not: the model, the stats and skills, and the place to summon, awaken and promote it.
class HeroInfoMgr final : public ScrollPopup<HeroInfoMgr> {
 public:
  void Show(int hero);
  void Click_Close();

  // What the hero's next step takes: pieces to summon, pieces to awaken, stones to promote.
  static int GetHeroSummonItem(int hero);
  static int GetHeroAwakenItem(int hero);
  static int GetHeroUpgradeItem(int hero);

  void SetHeroModelActive(bool shown);
  void Click_Hero();
  void Drag_Hero(float dx);

  void Click_Stat();
  void Click_Skill();
  void Click_Summon();
  void Click_Awaken();
  void Click_Upgrade();

  void Bind(Binder& layout) override;

  int _HeroNum = -1;

 private:
  enum Labels { HeroName, RaceLabel, ClassLabel, Story, LabelCount };
  enum Textures { Race, Class, TextureCount };
  enum InfoType { Stat, Skill, InfoTypeCount };
  enum Status {
    Level,
    Attack,
    Defence,
    HP,
    AttackSpeed,
    Critical,
    CriticalAmount,
    Peneration,
    HitRate,
    Avoid,
    StatusCount
  };
  enum class SliderType { Awaken, Upgrade, Summon };

  void SetScreen();
  void ShowInfo();
  void ShowBars();
  void ShowPage(InfoType page);
  void ShowStat();
  void ShowSkill();
  Routine Strike();

  bool IsOwned() const;
  bool CanAwaken() const;
  bool CanUpgrade() const;
  void Summon();
  void Awaken();
  void Upgrade();
  void ShowGrowth();

  Ref<Object> _HeroTr;
  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<Sprite>, TextureCount> _Textures;
  Array<Ref<Object>, InfoTypeCount> _Objects;
  Array<Ref<Button>, InfoTypeCount> _OnOff;
  Ref<Sprite> _StarSprite;
  Array<Ref<Label>, StatusCount> _Status;
  Array<Ref<GrowthBar>, 3> _Sliders;
  Ref<Model> _Hero;
  InfoType curInfoType = Stat;
};

}  // namespace tenfold
