#pragma once

#include <string>

#include "core/base/NormalPopup.h"
#include "core/types/Abilities.h"
#include "core/types/Heroes.h"

namespace tenfold {

class Button;
class HeroBtn;
class Label;
class Sprite;
class Tween;

/// The lower half of the HUD, which lives through all scenes: the party's buttons, the menu buttons, the panel that
/// slides up to host one screen at a time, and the side menu. It keeps no game state.
class BottomUIMgr final : public NormalPopup<BottomUIMgr> {
 public:
  enum class LeftMenuButton { Artifact, Hero, Temple, Challenge, Store, Count };
  enum class SubMenuButton { Mail, Attendance, Achievement, Ranking, Option, Help, Count };
  enum class ShowState { Up, Down };

  void Bind(Binder& layout) override;

  // ---- What the bar shows (BottomUIMgr.cpp) ----

  void Show();
  void SetScreen();
  /// Rewrites the fixed captions.
  void LabelSetting();
  void SetHeroButtons();
  /// Marks both boosts as running.
  void ActiveItemEffect();

  // ---- The panel, the menu buttons and the screens they open (BottomMenus.cpp) ----

  /// Closes the panel with the screens it hosts, and brings the bar's buttons back.
  void Click_Close();
  /// Closes the hosted screens only.
  void CloseCurOpenMgr();
  /// A tap beside the panel or the side menu.
  void Click_SideBlackBG();
  void ShowMenuBlackBG(bool show);
  /// Raises the panel with no screen in it.
  void OpenBottomUIWithOutShow(LeftMenuButton button);

  void Click_Artifact();
  void Click_Hero();
  void Click_Temple();
  void Click_Challenge();
  void Click_Store();
  void Click_TutorialGachaStore();
  void Click_Tower();
  void Click_Face();
  void Click_Rebirth();

  // ---- The side menu (SideMenu.cpp) ----

  void SetTweenSideMenu(bool show);
  void SetMailAlarm(bool isActive);
  void SetAchieveAlarm(bool isActive);
  void Click_Mail();
  void Click_Attendance();
  void Click_Achievement();
  void Click_Rank();
  void Click_Option();
  void Click_Help();

  // ---- The boss, the temple skill and surrender (BottomBattleButtons.cpp) ----

  void Click_Boss();
  void SurrenderActive(bool isActive);
  void SetUserSkillButton(TempleType templeType, int grade);
  /// From 1, just used, down to 0, ready.
  void SetSkillCoolFill(float fill);

  // ---- For the tutorials ----

  Object& BossButton() const { return *objects[Objects::BossButton]; }
  Object& RebirthButton() const { return *objects[Objects::ButtonRebirth]; }
  Object& FirstHeroButton() const;
  Object& GetSubMenuButton(SubMenuButton button) const { return *subMenuButtons[button]; }
  Object& GetLeftButtomMenuButton(LeftMenuButton button) const;
  bool MovingExpandMenus() const { return _movingExpandMenus; }
  ShowState GetShowState() const { return _showState; }
  Sprite& SpriteSkillCool() const { return *spriteSkillCool; }
  Sprite& SpriteSkillReady() const { return *spriteSkillReady; }

  /// A screen hosted in the panel adds its close here when it opens.
  ActionList CurUICloseAction;

 private:
  enum class BottomBackgroundType { None, HeroAndFairy, Equip, Challenge, ColosseumInfo, TowerInfo = 33 };
  enum class SubMenuAlarm { Mail, Achievement, Count };
  // clang-format off
  enum class Objects {
    BossButton, ButtonRebirth, AutoSkillEffect, SpeedEffect, StoreNewFlag, BlackBackBG, OnlyStageObjects,
    BossPassButton, Surrender, StageInfoUIs, UserSkill, EventButton, EventAlarm, PanelFrame, SideMenuFrame, Count
  };
  enum class Labels {
    Artifact, Hero, Temple, Challenge, Store, Skill, BossEnterance, BossTime, Auto, AutoTime, DoubleSpeed,
    BossPassCount, Rebirth, StageTitle, StageName, Mail, Attendance, Achievement, Ranking, Option, Help, Surrender,
    Count
  };
  // clang-format on

  /// One T for each member of the enumeration.
  template <class Enum, class T>
  using Each = Array<Ref<T>, static_cast<std::size_t>(Enum::Count)>;

  bool IsOnStage() const { return _curSceneName == "Stage"; }
  void SetStageInfo();
  void SetStageButtons();
  void SetBoosts();
  void SetBoostTimes();
  void SetBossPasses();
  Routine UpdateContents();

  void SelectMenu(LeftMenuButton button, BottomBackgroundType type, bool dim);
  void DimStage(bool dim);
  void RaisePanel();
  void BottomBackgroundEnd();
  void OpenHostedScreen();
  void ShowStageButtons(bool show);
  bool FoldSideMenu();
  bool LeaveSideMenu();
  void EndOfSubMenuTween();
  void SetSubMenuAlarm();
  void Click_Contents();
  void Click_Event();
  void Click_Auto();
  void Click_Double();

  void SetBossButton();
  void PlaceBossButton();
  Routine BossAutoEnter();
  void ShowUserSkillButton(bool show);
  void Click_BossEnterPass();
  void Click_UserSkill();
  void Click_Surrender();

  Each<Objects, Object> objects;
  Each<Labels, Label> labels;
  Each<LeftMenuButton, Tween> buttonTweenScals;
  Array<Ref<HeroBtn>, kPartySize> heroButtons;
  List<Ref<Sprite>> stageSteps;
  Ref<Sprite> spriteSkillGrade;
  Ref<Sprite> spriteSkillCool;
  Ref<Sprite> spriteSkillReady;
  Ref<Sprite> speedIcon_;
  Ref<Button> skillButton;
  Ref<Tween> bgTweenPos;
  Ref<Tween> twSubMenu;
  Each<SubMenuButton, Object> subMenuButtons;
  Each<SubMenuAlarm, Object> subMenuAlarms;
  Ref<Object> subMenuBlackBG;  // Behind the panel. While it shows, the stage's buttons stay hidden.

  LeftMenuButton _selectedBottmButton = LeftMenuButton::Artifact;
  BottomBackgroundType _bottomBackgroundType = BottomBackgroundType::None;  // opens when the panel has risen
  bool _isShow = true;  // False lets the panel rise once without opening anything.
  ShowState _showState = ShowState::Down;
  bool _movingExpandMenus = false;
  std::string _curSceneName;  // as of the last SetScreen
};

}  // namespace tenfold
