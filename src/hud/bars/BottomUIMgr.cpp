/*
 * Connects the bar to its layout and fills in what it shows. SetScreen is the full refresh: it
 * notes the current scene in _curSceneName, sets each group of buttons for that scene and restarts
 * UpdateContents. That routine then repeats the parts that change during play, such as HP,
 * cooldowns, times and passes. IsOnStage answers from the noted name, so between a scene change
 * and the next SetScreen it still speaks of the former scene.
 */
#include "hud/bars/BottomUIMgr.h"

#include "battle/field/UnitMgr.h"
#include "battle/temple/UserSkillMgr.h"
#include "core/sheets/CSVMgr.h"
#include "features/store/StoreMgr.h"
#include "heroes/growth/HeroAndFairyMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/Tween.h"
#include "hud/bars/HeroBtn.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<BottomUIMgr> kBottomUIMgr("BottomUIMgr");

// Numbers of texts, which TextOf turns into words when a label is set.
constexpr int kHeroesText = 9;
constexpr int kArtifactsText = 12;
constexpr int kFightBossText = 13;
constexpr int kStageText = 16;
constexpr int kRankingsText = 114;
constexpr int kHelpText = 115;
constexpr int kOptionsText = 211;
constexpr int kMailText = 222;
constexpr int kGoalsText = 228;
constexpr int kStoreText = 553;
constexpr int kChallengeText = 883;
constexpr int kCalendarText = 1762;
constexpr int kAutoText = 2324;
constexpr int kTempleText = 2356;
constexpr int kGiveUpText = 2537;
constexpr int kRebirthText = 2540;

// Both names in one string: a scene counts if its name is found within it, as "Boss" is and
// "Temple" is not.
constexpr std::string_view _On_UserSkill_Scene = "Stage Boss";
constexpr float kRefreshSeconds = 0.2f;

// Empty once the boost has run out.
std::string TimeLeft(double expiry) { return SystemMgr::GetDateTime(expiry - SystemMgr::GetTimestamp(), 1); }

}  // namespace

void BottomUIMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  // The strings are the names used by the layout, not by the class: the member speedIcon_ is bound
  // as "speedIcon". Renaming a member must leave its string alone.
  layout.Field("objects", objects);
  layout.Field("labels", labels);
  layout.Field("buttonTweenScals", buttonTweenScals);
  layout.Field("heroButtons", heroButtons);
  layout.Field("stageSteps", stageSteps);
  layout.Field("spriteSkillGrade", spriteSkillGrade);
  layout.Field("spriteSkillCool", spriteSkillCool);
  layout.Field("spriteSkillReady", spriteSkillReady);
  layout.Field("speedIcon", speedIcon_);
  layout.Field("skillButton", skillButton);
  layout.Field("bgTweenPos", bgTweenPos);
  layout.Field("twSubMenu", twSubMenu);
  layout.Field("subMenuButtons", subMenuButtons);
  layout.Field("subMenuAlarms", subMenuAlarms);
  layout.Field("subMenuBlackBG", subMenuBlackBG);
  // The work due at the end of a slide is done only in these two handlers. Unbound, the panel
  // would rise without opening its screen, and _movingExpandMenus would stay true after the first
  // move of the side menu.
  layout.Handler("BottomBackgroundEnd", &BottomUIMgr::BottomBackgroundEnd);
  layout.Handler("EndOfSubMenuTween", &BottomUIMgr::EndOfSubMenuTween);
  layout.Handler("Click_Close", &BottomUIMgr::Click_Close);
  layout.Handler("Click_SideBlackBG", &BottomUIMgr::Click_SideBlackBG);
  layout.Handler("Click_Artifact", &BottomUIMgr::Click_Artifact);
  layout.Handler("Click_Hero", &BottomUIMgr::Click_Hero);
  layout.Handler("Click_Temple", &BottomUIMgr::Click_Temple);
  layout.Handler("Click_Challenge", &BottomUIMgr::Click_Challenge);
  layout.Handler("Click_Store", &BottomUIMgr::Click_Store);
  layout.Handler("Click_Contents", &BottomUIMgr::Click_Contents);
  layout.Handler("Click_Event", &BottomUIMgr::Click_Event);
  layout.Handler("Click_Rebirth", &BottomUIMgr::Click_Rebirth);
  layout.Handler("Click_Mail", &BottomUIMgr::Click_Mail);
  layout.Handler("Click_Attendance", &BottomUIMgr::Click_Attendance);
  layout.Handler("Click_Achievement", &BottomUIMgr::Click_Achievement);
  layout.Handler("Click_Rank", &BottomUIMgr::Click_Rank);
  layout.Handler("Click_Option", &BottomUIMgr::Click_Option);
  layout.Handler("Click_Help", &BottomUIMgr::Click_Help);
  layout.Handler("Click_Auto", &BottomUIMgr::Click_Auto);
  layout.Handler("Click_Double", &BottomUIMgr::Click_Double);
  layout.Handler("Click_Boss", &BottomUIMgr::Click_Boss);
  layout.Handler("Click_BossEnterPass", &BottomUIMgr::Click_BossEnterPass);
  layout.Handler("Click_UserSkill", &BottomUIMgr::Click_UserSkill);
  layout.Handler("Click_Surrender", &BottomUIMgr::Click_Surrender);
}

void BottomUIMgr::Show() {
  Open();
  SetScreen();
}

void BottomUIMgr::SetScreen() {
  labels[Labels::BossEnterance]->SetText(TextOf(kFightBossText));
  labels[Labels::Auto]->SetText(TextOf(kAutoText));
  SetBoostTimes();
  labels[Labels::Rebirth]->SetText(TextOf(kRebirthText));
  SetStageInfo();

  // Has to come before the calls below, which choose what to show by this name.
  _curSceneName = SystemMgr::Instance()->GetSceneName();
  SetBossButton();
  ShowUserSkillButton(_On_UserSkill_Scene.find(_curSceneName) != std::string_view::npos);
  SetStageButtons();
  SetHeroButtons();
  SetBoosts();
  SetBossPasses();
  // Again, now that the stage's buttons are settled: the temple skill hides for as long as they do.
  if (UserSkillMgr::Instance()) UserSkillMgr::Instance()->SetUserSkill();
  // Last of the button steps, as the place depends on whether the temple skill is shown.
  PlaceBossButton();
  // Restarted under a fixed name, as the routine has no end of its own.
  RestartRoutine("UpdateContents", UpdateContents());
}

// SetScreen leaves these captions alone. They change only when this is called, so it is needed
// whenever the texts behind them change.
void BottomUIMgr::LabelSetting() {
  constexpr std::pair<Labels, int> kCaptions[] = {
      {Labels::Artifact, kArtifactsText},  {Labels::Hero, kHeroesText},       {Labels::Temple, kTempleText},
      {Labels::Challenge, kChallengeText}, {Labels::Store, kStoreText},       {Labels::Mail, kMailText},
      {Labels::Attendance, kCalendarText}, {Labels::Achievement, kGoalsText}, {Labels::Ranking, kRankingsText},
      {Labels::Option, kOptionsText},      {Labels::Help, kHelpText},         {Labels::Surrender, kGiveUpText},
  };
  for (const auto& [label, text] : kCaptions) labels[label]->SetText(TextOf(text));
}

void BottomUIMgr::SetStageInfo() {
  constexpr Array<const char*, 2> stageStepNames{{"Icon_step_off", "Icon_step_on"}};
  const PlayerMgr& player = *PlayerMgr::Instance();
  labels[Labels::StageTitle]->SetText(CSVMgr::Instance()->GetEpisodeName());
  // Stages count from 0, so stage 19 is shown as 20.
  labels[Labels::StageName]->SetText(Format("{0} {1}", TextOf(kStageText), player.GetStageFull() + 1));
  for (int step = 0; step < stageSteps.Count(); ++step) {
    // The comparison serves as the index, 0 for off and 1 for on. At stage 3 of the episode the
    // icons 0 to 3 are lit, four in all.
    stageSteps[step]->SetSprite(stageStepNames[step <= player.GetStageInEpisode()]);
  }
}

void BottomUIMgr::SetStageButtons() {
  objects[Objects::ButtonRebirth]->SetShown(PlayerMgr::Instance()->GetEnableResurrection());
  objects[Objects::EventButton]->SetShown(PlayerMgr::Instance()->GetEventDays() > 0);
  // Still subject to the backdrop: under a dimmed panel the buttons stay hidden even on the stage.
  ShowStageButtons(IsOnStage());
  // A mode that can be given up shows the button itself, possibly before this refresh.
  if (!IsOnStage()) return;
  HeroAndFairyMgr::Instance()->StartWork();
  // Sent again because SetSubMenuAlarm has nobody to tell while there is no top bar, and an alarm
  // may have changed in that time.
  SetSubMenuAlarm();
  SurrenderActive(false);
}

void BottomUIMgr::SetHeroButtons() {
  // SetHeroBtn uses UnitMgr without a test of its own. With no units the slots keep what they last
  // showed.
  if (!UnitMgr::Instance()) return;
  for (int slot = 0; slot < heroButtons.Count(); ++slot) heroButtons[slot]->SetHeroBtn(slot);
}

// The markers change only here, so a boost that runs out mid-stage stays marked until the next refresh.
void BottomUIMgr::SetBoosts() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  objects[Objects::SpeedEffect]->SetShown(player.GetPlaySpeed() > 1);
  // The cast cuts off fractions: speed 2 gives "Speed2", and 1.5 would give "Speed1".
  speedIcon_->SetSprite(Format("Speed{0}", static_cast<int>(player.GetPlaySpeed())));
  // GetAutoSkill is the moment at which the boost expires, not the time left.
  objects[Objects::AutoSkillEffect]->SetShown(player.GetAutoSkill() > SystemMgr::GetTimestamp());
}

void BottomUIMgr::SetBoostTimes() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  labels[Labels::AutoTime]->SetText(TimeLeft(player.GetAutoSkill()));
  // The second line is empty when no time is left, while the speed itself still shows.
  labels[Labels::DoubleSpeed]->SetText(Format("x{0}\n{1}", player.GetPlaySpeed(), TimeLeft(player.GetPlaySpeedTime())));
}

void BottomUIMgr::SetBossPasses() {
  const double passes = PlayerMgr::Instance()->GetResource(PaymentType::StorySkipTicket);
  objects[Objects::BossPassButton]->SetShown(passes > 0);
  // Grouped by thousands and without decimals, so 1234 reads "1,234".
  labels[Labels::BossPassCount]->SetText(Format("{0:n0}", passes));
}

// Sets the markers without looking at speed or expiry; the next SetBoosts works them out again.
// Until then Click_Auto and Click_Double do not open the store.
void BottomUIMgr::ActiveItemEffect() {
  objects[Objects::SpeedEffect]->SetShown(true);
  objects[Objects::AutoSkillEffect]->SetShown(true);
}

Routine BottomUIMgr::UpdateContents() {
  // Each pass works first and waits afterwards. The wait is in game time, so at speed 2 a pass
  // comes about every 0.1 real seconds, and with the clock's scale at 0 the updates stand still.
  for (;;) {
    const PlayerMgr& player = *PlayerMgr::Instance();
    objects[Objects::StoreNewFlag]->SetShown(StoreMgr::Instance()->_NewPoint[0]);
    objects[Objects::EventAlarm]->SetShown(player.CheckEvent());
    // Outside a fight there may be no units, and then the hero buttons are left as they are.
    if (UnitMgr::Instance()) {
      for (const Ref<HeroBtn>& button : heroButtons) {
        button->SkillOnOff();
        button->CheckHP();
      }
    }
    SetBossPasses();
    SetBoostTimes();
    co_await GameSeconds(kRefreshSeconds);
  }
}

// Defined here and not in the header, where HeroBtn and Tween are only declared and Owner() could
// not be called.
Object& BottomUIMgr::FirstHeroButton() const { return heroButtons[0]->Owner(); }

Object& BottomUIMgr::GetLeftButtomMenuButton(LeftMenuButton button) const { return buttonTweenScals[button]->Owner(); }

}  // namespace tenfold
