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

constexpr int kTopGrade = 4;

bool Within(int value, int first, int last) { return value >= first && value <= last; }

bool IsAmong(int value, std::initializer_list<int> values) { return std::ranges::count(values, value) > 0; }

EventParameter Number(std::string name, int value) { return {std::move(name), std::to_string(value)}; }

EventParameter Flag(std::string name, bool value) { return {std::move(name), value ? "True" : "False"}; }

// Who is playing, less the parameters named in `without`, followed by the event's own.
EventParameters Common(const EventParameters& own = {}, std::initializer_list<std::string_view> without = {}) {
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
  Route({"login", Common(), "Login", "Login_" + PrefsMgr::Instance()->GetLoginType()});
}

void SystemMgr::Tracker_DropOut(const std::string& loginType) {
  Route({"DropOut", Common(), "DropOut", "DropOut_" + loginType, GameLogService::Flow::Outward});
  if (IsReporting() && !IsGlobal()) DeleteTrackerPrefs();
}

void SystemMgr::Tracker_UserLevelUp(int level) {
  const int shown = level + 1;
  if (!Within(shown, 1, 20) && !IsAmong(shown, {30, 40})) return;
  RouteOnce({"Account_LevelUp", Common({Number("Level", shown)}), Format("계정 레벨 {0} 달성", shown),
             Format("Level_{0}", shown)});
}

void SystemMgr::Tracker_Resurrection(int rebirths) {
  if (!IsAmong(rebirths, {10, 20, 30, 40, 50, 100, 300, 500})) return;
  RouteOnce({"Resurrection_Count", Common({Number("Resurrection_Count", rebirths)}),
             Format("환생 {0}회 달성", rebirths), Format("Rebirth_{0}", rebirths)});
}

void SystemMgr::Tracker_ResurrectionType(bool isNormal) {
  Route({"Resurrection_Type", Common({{"Resurrection_Type", isNormal ? "Normal" : "Use_Diamond"}}),
         isNormal ? "Rebirth_Normal" : "Rebirth_Dia"});
}

void SystemMgr::Tracker_ResurrectionSkill(int skill, bool tenLevels) {
  const std::string_view name = RebirthSkillName(skill);
  if (name.empty()) return;
  const std::string content = Format("{0}_{1}", name, tenLevels ? 10 : 1);
  Route({"Resurrection_Skill", Common({{"Select_Skill", content}, Flag("Is_10_Level", tenLevels)}), content});
}

void SystemMgr::Tracker_AccumulateStage() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const int best = player.GetBestStage();
  if (!IsAmong(best, {10, 50, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 5000, 7500, 10000, 15000, 20000, 25000,
                      30000, 35000, 40000})) {
    return;
  }
  const std::string content = Format("Stage_{0}", best);
  RouteOnce(
      {"AccumulateStage", Common({{"Login_ID", player._Name}, {"Stage_Count", content}}, {"Nick_Name"}), content});
}

void SystemMgr::Tracker_DailyDungeonEnter(int dungeon) {
  constexpr std::array kContents{"ATK", "DEF", "SPT"};
  constexpr std::array kDifficulties{"Easy", "Normal", "Hard"};
  constexpr int kPerContent = kDifficulties.size();
  if (!Within(dungeon, 0, kContents.size() * kPerContent - 1)) return;
  Route({"Enter_DailyDungeon", Common({Flag("Use_Diamond", false)}),
         Format("Daily_D_{0}_{1}", kContents[dungeon / kPerContent], kDifficulties[dungeon % kPerContent])});
}

void SystemMgr::Tracker_DailyDungeonDiaUse() {
  Route({"Enter_DailyDungeon", Common({Flag("Use_Diamond", true)}), "Daily_D_Dia"});
}

void SystemMgr::Tracker_BossDungeon(int raid) {
  constexpr int kKinds = 3;
  constexpr int kPerKind = 4;
  if (!Within(raid, 0, kKinds * kPerKind - 1)) return;
  Route({"Enter_BossDungeon", Common(), Format("Raid_{0}_{1}", raid / kPerKind, raid % kPerKind)});
}

void SystemMgr::Tracker_Tower(int difficulty) {
  constexpr int kHardest = 2;
  if (!Within(difficulty, 0, kHardest)) return;
  const std::string content = Format("Tower_{0}", difficulty);
  Route({"Enter_Tower", Common({{"Enter_Dungeon_Name", content}}), content});
}

void SystemMgr::Tracker_PvP() { Route({"Enter_PvP", Common(), "PVP"}); }

void SystemMgr::Tracker_ArtifactReinforce(bool toMaximum) {
  Route({"Artifact_Reinforce", Common({Flag("Use_Reinforce_Max_Button", toMaximum)}),
         toMaximum ? "Artifact_Strengthen_MAX" : "Artifact_Strengthen_1"});
}

void SystemMgr::Tracker_ArtifactAwaken(int artifactType, bool withScroll) {
  const int grade = CSVMgr::Instance()->GetArtifactGrade(artifactType);
  if (!Within(grade, 0, kTopGrade)) return;
  Route(
      {"Artifact_Awaken",
       Common({Number("Artifact_IDX", artifactType), Number("Artifact_Grade", grade), Flag("Use_Scroll", withScroll)}),
       Format("Artifact_Awaken_{0}{1}", withScroll ? "C_" : "", grade)});
}

void SystemMgr::Tracker_ArtifactFusion(int grade, bool withScroll) {
  if (!Within(grade, 0, kTopGrade)) return;
  Route({"Artifact_Fusion", Common({Number("Artifact_Grade", grade), Flag("Use_Scroll", withScroll)}),
         Format("Artifact_Grade_{0}{1}", withScroll ? "C_" : "", grade)});
}

void SystemMgr::Tracker_Temple(int god, int godLevel) {
  if (!Within(god, TempleType::Piers, TempleType::Rea) || !Within(godLevel, 0, God::kTopGrade - 1)) return;
  const std::string content = Format("Temple_{0}_{1}", god, godLevel + 1);
  Route({"Temple", Common({{"Select_God", content}, Number("Selected_God_Level", godLevel)}), content});
}

void SystemMgr::Tracker_HeroAwaken(int awakeningBefore) {
  constexpr int kTopAwakening = 5;
  if (!Within(awakeningBefore, 1, kTopAwakening)) return;
  Route({"Hero_Awaken", Common({Number("Select_Hero_Star_Grade", awakeningBefore)}),
         Format("Hero_Awaken_{0}", awakeningBefore + 1)});
}

void SystemMgr::Tracker_HeroPromotion(int gradeBefore) {
  if (!Within(gradeBefore, 0, kTopGrade)) return;
  Route({"Hero_Promotion", Common({Number("Select_Hero_Grade", gradeBefore)}),
         Format("Hero_Grade_{0}", gradeBefore + 1)});
}

void SystemMgr::Tracker_TutorialState(TutorialTrackingType step) {
  constexpr TutorialTrackingType kLastStep = TutorialTrackingType::Hero_Gacha11;
  if (!Within(step, 0, kLastStep)) return;
  const std::string name = Format("Tutorial_{0}", step + 1);
  Route({"Tutorial_Start", Common({{"Tutorial_State", name}}, {"UUID", "Nick_Name"}), Format("튜토리얼 {0} 통과", name),
         name});
  if (step == kLastStep && IsReporting() && !IsGlobal()) LogCompleteTutorialEvent("Tutorial Complete : Rebirth 1");
}

void SystemMgr::LogCompleteTutorialEvent(const std::string& contentId) { social_events::CompletedTutorial(contentId); }

void SystemMgr::Tracker_ChangeNickName(const std::string& changedName, const std::string& previousName) {
  RouteOnce(
      {.event = "First_Change_Name",
       .parameters = Common({{"Previous_Nick_Name", previousName}, {"Change_Nick_Name", changedName}}, {"Nick_Name"}),
       .content = Format("닉네임 {0} 로 변경", changedName),
       .token = "Change_Name",
       .queued = false});
}

void SystemMgr::Tracker_Shop(int package) {
  const std::string name(PackageName(package));
  if (name.empty()) return;
  EventParameters parameters = Common();
  parameters.insert(parameters.begin(), {"Package_Name", name});
  Route({"Buy_Shop_Item", parameters, name});
}

}  // namespace tenfold
