#pragma once

#include <queue>
#include <string>
#include <string_view>

#include "core/base/SingleTon.h"
#include "core/types/Guidance.h"
#include "host/outside/Reporting.h"
#include "host/runtime/Callback.h"
#include "host/runtime/Color.h"
#include "host/runtime/List.h"

namespace tenfold {

struct InputEvent;

/// The controller that outlives every scene: it changes scenes one at a time, restarts and quits the game, tells the
/// time, writes numbers and durations for the screens, and reports to the analytics services.
class SystemMgr : public SingleTon<SystemMgr> {
 public:
  // ---- Scenes and the process (SystemMgr.cpp) ----

  /// Loads "Ready", unless it is the active scene. Not from inside a frame.
  static void FirstLoad();
  /// The set-up that has to wait for the social service.
  void SetSystem();
  /// The only way to change scenes. While one is loading a request is dropped, unless `_Ignore` forces it.
  void MoveScene(const std::string& _Scene, bool _Ignore);
  /// Credits the gold and experience that a running stage or boss fight has gathered.
  void ApplyBattleGains();
  /// Drops the login and returns to the title.
  void Restart();
  /// Ends the game once the server has what is still queued, or after a few seconds.
  void Quit();
  static void SetLayer(Object& object, std::string_view _LayerName, bool _ApplyChildren);
  void ShowNotice() { _Show = true; }
  const std::string& GetSceneName() const { return _Scene; }
  int GetServerWeek() const { return _ServerWeek; }
  void SetServerWeek(int weekday) { _ServerWeek = weekday; }

  void OnWake() override;

  int _Version = 0;     // the build number
  std::string _Scene;   // the scene last asked for, which may still be loading
  int _ServerWeek = 0;  // the server's weekday at login; Sunday is 0
  std::string _GoogleID;
  std::string _FacebookID;
  std::string _GameCenterID;
  std::string _AppleID;
  bool ShowingQuestMgr = false;  // lets the quest window stay open while its scene reloads
  ActionList SceneChangeAction;  // after every load from the first stage on

  // ---- The clock and display texts (Display.cpp) ----

  /// Seconds since 1970 UTC.
  static double GetTimestamp();
  /// Up to three digits, two decimals that are cut, and letters for the power of a thousand: 12.34A. `_Round` makes
  /// amounts below 1000 whole.
  static std::string GetDoubleString(double _Input, bool _Round);
  /// A, B ... Z, AA ... for 1, 2 ... 26, 27 ... groups of three digits.
  /// `_String` goes before the letters; the number formatter gives "".
  static std::string GetCode(int _Length, std::string _String);
  /// A duration in its largest `_Cnt` units that are not zero. Empty below a second.
  static std::string GetDateTime(double _Stamp, int _Cnt);
  /// Today's local month and day, as in "0305".
  static std::string GetDate();
  static Color GetItemFrameColor(int _Grade);

  // ---- Analytics (services/analytics) ----
  // Each works out one report and routes it by the build's region. A value outside its table reports nothing.

  void Tracker_LoginComplete();
  void Tracker_DropOut(const std::string& _Login_Type);
  void Tracker_UserLevelUp(int _Up_Level);
  void Tracker_Resurrection(int _ResurrectionCount);
  void Tracker_ResurrectionType(bool _isNormal);
  void Tracker_ResurrectionSkill(int _Skill_IDX, bool _is10Count);
  void Tracker_AccumulateStage();
  void Tracker_DailyDungeonEnter(int _DungeonType);
  void Tracker_DailyDungeonDiaUse();
  void Tracker_BossDungeon(int _DungeonNumber);
  void Tracker_Tower(int _DungeonDifficulty);
  void Tracker_PvP();
  void Tracker_ArtifactReinforce(bool _isMaxReinforce);
  void Tracker_ArtifactAwaken(int _ArtifactIDX, bool _isUseScroll);
  void Tracker_ArtifactFusion(int _Artiface_Grade, bool _isUseScroll);
  void Tracker_Temple(int _SelectedGod, int _GodLevel);
  void Tracker_HeroAwaken(int _HeroStar);
  void Tracker_HeroPromotion(int _HeroGrade);
  void Tracker_TutorialState(TutorialTrackingType _GetTutoState);
  void Tracker_ChangeNickName(const std::string& _ChangedName, const std::string& _PreviousName);
  void Tracker_Shop(int _GetPackageID);
  /// Goals and quests are of no interest to any of the services.
  void Tracker_Achievement() {}
  void Tracker_Quest() {}
  /// Queues an event for the analytics service, which gets one every three seconds.
  void TrackerSend(std::string name, EventParameters parameters);
  /// Lets the once-only milestones be reported again.
  void DeleteTrackerPrefs();

 private:
  void OnInput(const InputEvent& event);
  void MoveEnd();
  void SetRegionalServices();
  static void DeepLinkCallback(const std::string& link);
  Routine QuitWhenSaved();
  Routine DelayTrackerSender();
  void LogCompleteTutorialEvent(const std::string& contentId);

  bool _Movable = true;       // no scene is loading
  bool _IsGameStart = false;  // a stage has been asked for
  bool _Show = false;
  List<std::string> UserTrackerDeleteList;  // the preference keys of the once-only reports
  static inline double _DoubleInput = 0;    // the last amount other than 0 that was written, and its text
  static inline std::string _DoubleString;
  std::queue<std::string> TrackerEventName;
  std::queue<EventParameters> TrackerParameter;
};

}  // namespace tenfold
