/*
 * Turns what happens in the game into reports and hands them to the router. A typical tracker
 * drops values outside the range it knows, builds a content name from the rest and adds the
 * player's common parameters to its own. Milestones go through RouteOnce and the others through
 * Route, so a milestone is reported once per stored flag. Names often count from 1 where the game
 * counts from 0, so the offsets here are part of the reported names.
 */
#include <algorithm>
#include <array>

#include "core/device/PrefsMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Device.h"
#include "host/platform/Format.h"
#include "host/runtime/Service.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"
#include "player/temple/Gods.h"
#include "services/analytics/ReportNames.h"
#include "services/analytics/Router.h"
#include "services/analytics/SocialEvents.h"

namespace tenfold {

using namespace analytics;

namespace {

// Grades run from 0 to 4, five in all.
constexpr int kTopGrade = 4;

bool Within(int value, int first, int last) { return value >= first && value <= last; }

bool IsAmong(int value, std::initializer_list<int> values) { return std::ranges::count(values, value) > 0; }

EventParameter Number(std::string name, int value) { return {std::move(name), std::to_string(value)}; }

EventParameter Flag(std::string name, bool value) { return {std::move(name), value ? "True" : "False"}; }

// Who is playing, less the parameters named in `without`, followed by the event's own.
EventParameters Common(const EventParameters& own = {}, std::initializer_list<std::string_view> without = {}) {
  // Filtering comes before the event's own parameters are added, so `without` cannot remove one of
  // those, even under the same name.
  EventParameters all{{"Login_Type", PrefsMgr::Instance()->GetLoginType()},
                      {"UUID", Service<Device>().Id()},
                      Number("Login_Server", PlayerMgr::Instance()->_Channel),
                      Number("Version", SystemMgr::Instance()->_Version),
                      {"Nick_Name", PlayerMgr::Instance()->_Name}};
  std::erase_if(all, [&](const EventParameter& each) { return std::ranges::count(without, each.name) > 0; });
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

}  // namespace

void SystemMgr::Tracker_LoginComplete() {
  // The content is plain "Login", but the token name also carries the login type, so each type can
  // have its own token.
  Route({"login", Common(), "Login", "Login_" + PrefsMgr::Instance()->GetLoginType()});
}

void SystemMgr::Tracker_DropOut(const std::string& _Login_Type) {
  Route({"DropOut", Common(), "DropOut", "DropOut_" + _Login_Type, GameLogService::Flow::Outward});
  // Comes after the report. Clearing the flags lets the listed milestones be reported again on
  // this device.
  if (IsReporting() && !IsGlobal()) DeleteTrackerPrefs();
}

void SystemMgr::Tracker_UserLevelUp(int _Up_Level) {
  // The game's level counts from 0: 19 is reported as Level_20, 20 becomes 21 and is dropped, and
  // 29 is reported as Level_30.
  const int shown = _Up_Level + 1;
  if (!Within(shown, 1, 20) && !IsAmong(shown, {30, 40})) return;
  RouteOnce({"Account_LevelUp", Common({Number("Level", shown)}), Format("계정 레벨 {0} 달성", shown),
             Format("Level_{0}", shown)});
}

void SystemMgr::Tracker_Resurrection(int _ResurrectionCount) {
  // Only exact counts pass: 50 is reported, 51 and 60 are not.
  if (!IsAmong(_ResurrectionCount, {10, 20, 30, 40, 50, 100, 300, 500})) return;
  // The readable text is for the game log, while "Rebirth_10" and its like are token names. The
  // token found under that name is also the flag, so each count is remembered separately.
  RouteOnce({"Resurrection_Count", Common({Number("Resurrection_Count", _ResurrectionCount)}),
             Format("환생 {0}회 달성", _ResurrectionCount), Format("Rebirth_{0}", _ResurrectionCount)});
}

void SystemMgr::Tracker_ResurrectionType(bool _isNormal) {
  // Names no token, so Report uses the content as the token name, as in many of the trackers
  // below.
  Route({"Resurrection_Type", Common({{"Resurrection_Type", _isNormal ? "Normal" : "Use_Diamond"}}),
         _isNormal ? "Rebirth_Normal" : "Rebirth_Dia"});
}

void SystemMgr::Tracker_ResurrectionSkill(int _Skill_IDX, bool _is10Count) {
  const std::string_view name = RebirthSkillName(_Skill_IDX);
  if (name.empty()) return;
  // Skill 0 bought ten levels at a time gives "Skill_Dia_Stone_10", and one at a time
  // "Skill_Dia_Stone_1".
  const std::string content = Format("{0}_{1}", name, _is10Count ? 10 : 1);
  Route({"Resurrection_Skill", Common({{"Select_Skill", content}, Flag("Is_10_Level", _is10Count)}), content});
}

void SystemMgr::Tracker_AccumulateStage() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // The best stage has to equal a listed value at the time of the call: 100 is reported as
  // Stage_100, while 101 is not reported.
  const int best = player.GetBestStage();
  if (!IsAmong(best, {10, 50, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 5000, 7500, 10000, 15000, 20000, 25000,
                      30000, 35000, 40000})) {
    return;
  }
  const std::string content = Format("Stage_{0}", best);
  // Login_ID already holds the player's name here, so the common Nick_Name is left out.
  RouteOnce(
      {"AccumulateStage", Common({{"Login_ID", player._Name}, {"Stage_Count", content}}, {"Nick_Name"}), content});
}

void SystemMgr::Tracker_DailyDungeonEnter(int _DungeonType) {
  constexpr std::array kContents{"ATK", "DEF", "SPT"};
  constexpr std::array kDifficulties{"Easy", "Normal", "Hard"};
  constexpr int kPerContent = kDifficulties.size();
  // Types 0 to 8 count through three difficulties for each content. Type 5 gives 5 / 3 = 1 and 5 %
  // 3 = 2, hence "Daily_D_DEF_Hard". The check also keeps both array indexes in bounds.
  if (!Within(_DungeonType, 0, kContents.size() * kPerContent - 1)) return;
  Route({"Enter_DailyDungeon", Common({Flag("Use_Diamond", false)}),
         Format("Daily_D_{0}_{1}", kContents[_DungeonType / kPerContent], kDifficulties[_DungeonType % kPerContent])});
}

void SystemMgr::Tracker_DailyDungeonDiaUse() {
  // Shares its event name with the plain entry above; the Use_Diamond flag tells the two apart.
  Route({"Enter_DailyDungeon", Common({Flag("Use_Diamond", true)}), "Daily_D_Dia"});
}

void SystemMgr::Tracker_BossDungeon(int _DungeonNumber) {
  constexpr int kKinds = 3;
  constexpr int kPerKind = 4;
  if (!Within(_DungeonNumber, 0, kKinds * kPerKind - 1)) return;
  // Both parts count from 0: number 7 gives 7 / 4 = 1 and 7 % 4 = 3, hence "Raid_1_3".
  Route({"Enter_BossDungeon", Common(), Format("Raid_{0}_{1}", _DungeonNumber / kPerKind, _DungeonNumber % kPerKind)});
}

void SystemMgr::Tracker_Tower(int _DungeonDifficulty) {
  constexpr int kHardest = 2;
  if (!Within(_DungeonDifficulty, 0, kHardest)) return;
  const std::string content = Format("Tower_{0}", _DungeonDifficulty);
  Route({"Enter_Tower", Common({{"Enter_Dungeon_Name", content}}), content});
}

void SystemMgr::Tracker_PvP() { Route({"Enter_PvP", Common(), "PVP"}); }

void SystemMgr::Tracker_ArtifactReinforce(bool _isMaxReinforce) {
  Route({"Artifact_Reinforce", Common({Flag("Use_Reinforce_Max_Button", _isMaxReinforce)}),
         _isMaxReinforce ? "Artifact_Strengthen_MAX" : "Artifact_Strengthen_1"});
}

void SystemMgr::Tracker_ArtifactAwaken(int _ArtifactIDX, bool _isUseScroll) {
  const int grade = CSVMgr::Instance()->GetArtifactGrade(_ArtifactIDX);
  // The grade comes from the sheet, so this also drops an artifact whose grade there is outside 0
  // to 4.
  if (!Within(grade, 0, kTopGrade)) return;
  Route({"Artifact_Awaken",
         Common(
             {Number("Artifact_IDX", _ArtifactIDX), Number("Artifact_Grade", grade), Flag("Use_Scroll", _isUseScroll)}),
         Format("Artifact_Awaken_{0}{1}", _isUseScroll ? "C_" : "", grade)});
}

void SystemMgr::Tracker_ArtifactFusion(int _Artiface_Grade, bool _isUseScroll) {
  if (!Within(_Artiface_Grade, 0, kTopGrade)) return;
  Route({"Artifact_Fusion", Common({Number("Artifact_Grade", _Artiface_Grade), Flag("Use_Scroll", _isUseScroll)}),
         Format("Artifact_Grade_{0}{1}", _isUseScroll ? "C_" : "", _Artiface_Grade)});
}

void SystemMgr::Tracker_Temple(int _SelectedGod, int _GodLevel) {
  if (!Within(_SelectedGod, TempleType::Piers, TempleType::Rea) || !Within(_GodLevel, 0, God::kTopGrade - 1)) return;
  // The name counts levels from 1 but the parameter keeps the game's own number, so level 0 is
  // sent as a name ending in "_1" with Selected_God_Level 0.
  const std::string content = Format("Temple_{0}_{1}", _SelectedGod, _GodLevel + 1);
  Route({"Temple", Common({{"Select_God", content}, Number("Selected_God_Level", _GodLevel)}), content});
}

void SystemMgr::Tracker_HeroAwaken(int _HeroStar) {
  constexpr int kTopAwakening = 5;
  // Stars 1 to 5 become "Hero_Awaken_2" to "Hero_Awaken_6", while the parameter keeps the star as
  // given.
  if (!Within(_HeroStar, 1, kTopAwakening)) return;
  Route(
      {"Hero_Awaken", Common({Number("Select_Hero_Star_Grade", _HeroStar)}), Format("Hero_Awaken_{0}", _HeroStar + 1)});
}

void SystemMgr::Tracker_HeroPromotion(int _HeroGrade) {
  // Grades 0 to 4 become "Hero_Grade_1" to "Hero_Grade_5".
  if (!Within(_HeroGrade, 0, kTopGrade)) return;
  Route(
      {"Hero_Promotion", Common({Number("Select_Hero_Grade", _HeroGrade)}), Format("Hero_Grade_{0}", _HeroGrade + 1)});
}

void SystemMgr::Tracker_TutorialState(TutorialTrackingType _GetTutoState) {
  // Hero_Gacha11 is the last state reported. States count from 0, so the first one is named
  // "Tutorial_1".
  if (!Within(_GetTutoState, 0, TutorialTrackingType::Hero_Gacha11)) return;
  const std::string name = Format("Tutorial_{0}", _GetTutoState + 1);
  Route({"Tutorial_Start", Common({{"Tutorial_State", name}}, {"UUID", "Nick_Name"}), Format("튜토리얼 {0} 통과", name),
         name});
  // Route does not cover the social network, so the conditions are tested here: a reporting region
  // other than Global, the last state, and a player logged in to that network.
  if (IsReporting() && !IsGlobal() && _GetTutoState == TutorialTrackingType::Hero_Gacha11 &&
      social_events::IsLoggedIn()) {
    LogCompleteTutorialEvent("Tutorial Complete : Rebirth 1");
  }
}

void SystemMgr::LogCompleteTutorialEvent(const std::string& contentId) { social_events::CompletedTutorial(contentId); }

void SystemMgr::Tracker_ChangeNickName(const std::string& _ChangedName, const std::string& _PreviousName) {
  // The token name is fixed, so a second change of name finds the flag set whatever the new name
  // is. Not being queued, the event skips the wait between events in the Global region.
  RouteOnce(
      {.event = "First_Change_Name",
       .parameters = Common({{"Previous_Nick_Name", _PreviousName}, {"Change_Nick_Name", _ChangedName}}, {"Nick_Name"}),
       .content = Format("닉네임 {0} 로 변경", _ChangedName),
       .token = "Change_Name",
       .queued = false});
}

void SystemMgr::Tracker_Shop(int _GetPackageID) {
  const std::string name(PackageName(_GetPackageID));
  // A package without a report name is not reported, though it may well have been bought.
  if (name.empty()) return;
  EventParameters parameters = Common();
  // Puts the package ahead of the common parameters, where Common would have placed it last.
  parameters.insert(parameters.begin(), {"Package_Name", name});
  Route({"Buy_Shop_Item", parameters, name});
}

}  // namespace tenfold
