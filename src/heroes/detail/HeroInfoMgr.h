#pragma once

#include <string_view>

#include "core/base/ScrollPopup.h"
#include "core/types/Abilities.h"
#include "core/types/Heroes.h"

namespace tenfold {

class Button;
class GrowthBar;
class Label;
class Model;
class Particles;
class Sprite;

/// One hero up close, owned or not: the model, the stats and skills, and the place to summon, awaken and promote it.
class HeroInfoMgr final : public ScrollPopup<HeroInfoMgr> {
 public:
  void Show(int hero);
  void Click_Close();

  /// What the hero's next step takes: pieces to summon, pieces to awaken, stones to promote.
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

  /// What the hero on show, if owned, brings to a normal battle, leaving out skills and the newcomer boost.
  double GetNormalAttackDamage() const;
  double GetDefense() const;
  double GetMaxHP() const;

  void Bind(Binder& layout) override;

  int _HeroNum = -1;

 private:
  struct Labels {
    enum : int { Title, Stat, Skill, HeroName, Count };
  };
  enum Captions { RaceLabel, ClassLabel, Story, CaptionCount };  // ours, beside the icons and under the model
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
  using Sliders = GrowthBar;
  using OnOff = Button;

  // A growth button wears its Nor sprite when the step is paid for, its OnClick sprite when it is not or at the cap.
  static constexpr std::string_view _On_Button_Awaken = "BTN_02_Nor";
  static constexpr std::string_view _Off_Button_Awaken = "BTN_02_OnClick";
  static constexpr std::string_view _On_Button_Upgrade = "BTN_01_Nor";
  static constexpr std::string_view _Off_Button_Upgrade = "BTN_01_OnClick";
  static constexpr std::string_view _On_Button_Summon = "BTN_01_Nor";
  static constexpr std::string_view _Off_Button_Summon = "BTN_01_OnClick";

  void SetScreen();
  void ShowInfo();
  void ShowBars();
  void ShowPage(InfoType page);
  void ShowSkill();
  Routine Strike();

  // ---- The stat page (HeroStatPage.cpp) ----

  void ReadStats();
  void ShowStat();
  double Grown(double base, float perGrade, AbilityType rate, AbilityType value, int sources) const;
  float GetGradeRate() const;
  static float GetPlayerLvRate();
  float GetTotalEquipAbility(AbilityType ability) const;
  /// Outside a battle no skill is at work: the skill tables stay empty.
  float GetTotalBuffAbilityValue(AbilityType ability, int sources) const;

  // ---- Growth ----

  int HeroLevel() const;
  bool IsOwned() const { return HeroLevel() >= 0; }
  void Summon();
  void Awaken();
  void Upgrade();
  void ShowGrowth();
  void SetFighterStatus();
  void ShowFighterButtons();

  Ref<Object> _HeroTr;
  Array<Ref<Label>, Labels::Count> _Labels;
  Array<Ref<Label>, CaptionCount> captions_;
  Array<Ref<Sprite>, TextureCount> _Textures;
  Array<Ref<Object>, InfoTypeCount> _Objects;
  Array<Ref<OnOff>, InfoTypeCount> _OnOff;
  Ref<Sprite> _StarSprite;
  Array<Ref<Label>, StatusCount> _Status;
  Array<Ref<Sliders>, 3> _Sliders;
  Ref<Object> _Hero;
  Ref<Model> _Animation;
  List<Ref<Particles>> _ParticleSystem;
  InfoType curInfoType = Stat;
  double _AttackData = 0;
  double _DefenceData = 0;
  double _HPData = 0;
  int _Awaken = -1;  // The hero on show, as the player state holds it, and its caps from the sheet.
  int _MaxAwaken = 0;
  int _Grade = -1;
  int _MaxGrade = 0;
  Array<Array<int, AbilityType::Count>, kPartySize> _PassiveBuff{};
  Array<int, AbilityType::Count> _ActiveBuff{};
};

}  // namespace tenfold
