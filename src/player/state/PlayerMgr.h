#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/SingleTon.h"
#include "core/types/Abilities.h"
#include "core/types/DateTime.h"
#include "core/types/Goals.h"
#include "core/types/Heroes.h"
#include "core/types/Items.h"
#include "core/types/Store.h"
#include "host/runtime/List.h"

namespace tenfold {

class Label;

/// The local day on which the purchase counter of a limited store row starts again.
struct LimitedNormalItemData {
  int _tabNum = 0;
  int _iNum = 0;
  DateTime _resetDate;  // the earliest date while no reset is pending
};

/// The player's account as the server keeps it, and the rules that change it. Each section has a source file.
///
/// Plain setters only store, for the login to fill the state. Operations named Add, Use, Change or Reset, and those
/// given a true `_Network`, also queue the matching server write. Levels, stages and awakenings count from 0, times are
/// seconds since 1970 UTC, and a row that the sheets lack throws unless a default is named.
class PlayerMgr : public SingleTon<PlayerMgr> {
 public:
  using LineUp = Array<int, kPartySize>;                         // hero ids; -1 is an empty slot
  using PartyBuffs = List<std::array<int, AbilityType::Count>>;  // a table per party effect in force

  /// All three are -1 while the hero is not owned.
  struct Hero {
    int _Lv = -1;
    int _Grade = -1;
    int _Awaken = -1;

    bool IsOwned() const { return _Lv >= 0; }
    void Clear() { *this = {}; }
  };

  /// The extra entrances to one kind of dungeon.
  struct DungeonE {
    int _EntranceCount = 0;
    int _BuyCount = 0;
  };

  /// One offer of the exchanger.
  struct Secret_Store {
    int _S_Num = 0;    // position in the product list that _S_Limit selects
    int _S_Limit = 0;  // 0 a fixed product, 1 a rolled one
    int _S_Cnt = 0;    // purchases left; -1 is unlimited
  };

  using LimitedNormalItemData = tenfold::LimitedNormalItemData;

  static constexpr LineUp kEmptyLineUp{{-1, -1, -1, -1}};
  static constexpr int kSecretStoreSlots = 20;

  // ---- Account (PlayerMgr.cpp) ----

  /// Empties the state, sizes it by the sheets and starts the tick. Every login begins with it.
  void SetArray();
  int GetIDX() const { return _IDX; }
  void SetIDX(int idx) { _IDX = idx; }
  int GetChannel() const { return _Channel; }
  void SetChannel(int channel) { _Channel = channel; }
  const std::string& GetName() const { return _Name; }
  void SetName(std::string name) { _Name = std::move(name); }

  bool _CheckTime = false;  // a player is logged in, and the tick works
  int _Channel = 0;         // 0 until one is chosen
  std::string _Name;

  // ---- Balances (Balances.cpp) ----

  /// Diamond and FreeCash both read as their sum; a slot that does not exist reads -1.
  double GetResource(int _Num) const;
  double GetResourceDivision(int _Num) const { return _Resource[_Num]; }
  void SetResource(int _Num, double _Data) { _Resource[_Num] = _Data; }
  void AddResource(int _Num, double _Data, bool _Network);
  /// A shortage spends nothing, tells the player so and returns false.
  bool UseResource(int _Num, double _Data);
  /// The server's request names no slot and clears the gold.
  void ResetResource(int _Num);
  bool GetResourceAlarm(int _Num) const { return _ResourceAlarm[_Num]; }
  void ResetResourceAlarm();
  void GoldStore();
  void DiaStore();
  std::string GetCurrencySymbol() const;

  // ---- Tickets and the tick (Tickets.cpp) ----

  int GetChargedItem(int _Num) const;     // 0 before the first login
  double GetChargedTime(int _Num) const;  // when the running refill period began; -1 before the first login
  void SetChargedItem(int _Num, int _Cnt, double _Time);
  void AddChargedItem(int _Num, int _Cnt, double _Time);
  /// Callers see to it that one is left.
  void UseChargedItem(int _Num);
  void ResetChargedItem(int _Num);

  // ---- Boosts (Boosts.cpp) ----

  /// The time scale of the active scene.
  float GetPlaySpeed() const;
  int GetBoughtPlaySpeed() const { return _PlaySpeed; }
  double GetPlaySpeedTime() const { return _PlaySpeedTime; }
  void SetPlaySpeed(int level) { _PlaySpeed = level; }
  void SetPlaySpeedTime(double expiry) { _PlaySpeedTime = expiry; }
  /// Merges a boost with the running one. No `_Time` and no `_AddTime` forces the level, which is how a boost ends.
  void ChangeSpeed(int _Num, double _Time, bool _AddTime);
  void SceneChangeSpeed();
  double GetAutoSkill() const { return _AutoSkill; }
  void SetAutoSkill(double _Time, bool _Network);

  // ---- The temple (Temple.cpp) ----

  int GetTemple() const { return _Temple; }
  void SetTemple(int _Num, bool _Network);
  int GetTempleGrade() const;  // of the chosen god; 0 without one
  int GetTempleGrade(int god) const;
  void SetTempleCool();
  double GetTempleCoolPer() const;  // 1 just after a cast, 0 or less when ready

  // ---- Stage, level and rebirth (Progress.cpp) ----

  int GetStageFull() const { return _Stage; }
  /// The highest stage counter of any life.
  int GetBestStage() const;
  int GetStageInEpisode() const;
  int GetEpisodeFull() const;
  int GetEpisodeInTable() const;
  int GetStageInTable() const;
  /// Only a boss fight passes the last stage of a run.
  void AddStage(bool _Boss, int _Add, bool _OffLine);
  void SetStage(int _Data, bool _Network);
  /// Awards battle points, and as many guild points to the member of a guild.
  void SetPoint(int _Data);

  int GetLv() const { return _Lv; }
  void SetLv(int level);
  int GetExp() const { return _Exp; }
  void SetExp(int exp);
  /// Raises at most one level; what is left over waits for the next call.
  void AddEXP(int _Data);

  int GetResurrection() const { return _Resurrection; }
  void SetResurrection(int count) { _Resurrection = count; }
  void AddResurrection();
  bool GetEnableResurrection() const;
  int GetRebirthStage() const;
  void GetReceivableResurrectionStone(double& _BaseValue, double& _BonusValue, int _AdsReward,
                                      int _DiamondReward) const;

  double GetRewardGoldWhenKillEnemy() const;
  double GetRewardGoldWhenBuyProduct(int _PackageIDX, int _ProductIDX) const;

  int _BossAutoCnt = 5;  // seconds until the bottom bar first enters a boss fight by itself

  // ---- Dungeon and tower entries (Entries.cpp) ----

  int GetDungeon() const { return _Dungeon; }
  void SetDungeon(int entries) { _Dungeon = entries; }
  int GetMaxDungeon() const { return 3; }
  bool GetDungeonEnableEntrance(int _Num) const;
  /// Takes a shared entry if the dungeon is open today, else a bought one; false when there is neither.
  bool UserDungeon(int _DungeonIDX);
  int GetDungeonEEntranceCount(int content) const { return _DungeonE[content]._EntranceCount; }
  int GetDungeonEBuyCount(int content) const { return _DungeonE[content]._BuyCount; }
  void SetDungeonE(int content, int entrances, int bought) { _DungeonE[content] = {entrances, bought}; }
  void AddDungeonE(int content);
  /// Tells the outcome once the player is back on the road with no popup open.
  void ShowDungeonResult(bool _Success);

  int GetFloor() const { return _Floor; }
  void SetFloor(int floor) { _Floor = floor; }
  void AddFloor();
  void ResetFloor();
  int GetTower() const { return _Tower; }
  void SetTower(int entries) { _Tower = entries; }
  int GetMaxTower() const { return 1; }
  void UseTower();

  int _PlayDungeon = -1;  // the dungeon row being played
  int _PlayRaidIDX = -1;  // the raid row being played
  int _Tower = 0;         // entries left

  // ---- Arena, guild and seasons (Standings.cpp) ----

  int GetColosseumNum() const { return _ColosseumNum; }
  void SetColosseumNum(int season) { _ColosseumNum = season; }
  int GetColosseumRank() const { return _C_Rank; }
  void SetColosseumRank(int rank) { _C_Rank = rank; }
  int GetColosseumCnt() const { return _C_Cnt; }
  void SetColosseumCnt(int fights) { _C_Cnt = fights; }
  int GetColosseumWin() const { return _C_Win; }
  void SetColosseumWin(int wins) { _C_Win = wins; }
  int GetColosseumScore() const { return _C_Score; }
  void SetColosseumScore(int score) { _C_Score = score; }
  float GetColosseumWinRate() const;
  float GetColosseumLose() const { return static_cast<float>(_C_Cnt - _C_Win); }
  void AddColosseumCnt();
  void AddColosseumWin(int _Score);
  /// Takes back a fight that never began, and returns its ticket.
  void CancelColosseum();

  void SetSaveRank(int rank, int score, int players);
  void SetSaveBattleRank(int rank, int score, int players);
  /// These two claim the reward of the last season: of the arena, and of the battle-point ranking.
  void GetSaveRank();
  void GetSaveBattleRank();
  bool CheckBattleRank() const { return _SaveBattleRank > 0; }

  int GetGuild() const { return _Guild; }
  void SetGuild(int guild) { _Guild = guild; }
  int GetMember() const { return _Member; }
  void SetMember(int grade) { _Member = grade; }
  int GetGuildReward() const { return _GuildReward; }
  void SetGuildReward(int _Data, bool _Network);

  int _Guild = 0;
  int _Member = 0;       // a GuildGrade
  int _GuildReward = 0;  // 1 while the reward of a guild season waits

  // ---- Heroes (Heroes.cpp) ----

  void SetHero(int _IDX, int _Lv, int _Grade, int _Awaken) { _Hero[_IDX] = {_Lv, _Grade, _Awaken}; }
  /// A hero already owned turns into pieces, and the result is false. `_Log` is a HeroSource.
  bool AddHero(int _IDX, int _Log, bool _Network);
  /// Raises the level by `_Up`.
  void SetHeroLv(int _IDX, int _Up);
  void AddHeroGrade(int _IDX);
  void AddHeroAwaken(int _IDX);
  /// These two put a hero at the top without telling the server.
  void MaxHeroGrade(int _IDX);
  void MaxHeroAwaken(int _IDX);
  void ResetAllHeroLv();
  int GetHeroLv(int _IDX) const { return _IDX < 0 ? 0 : _Hero[_IDX]._Lv; }
  int GetHeroGrade(int _IDX) const { return _Hero[_IDX]._Grade; }
  int GetHeroAwaken(int _IDX) const { return _IDX < 0 ? -1 : _Hero[_IDX]._Awaken; }
  double GetHeroAwakenItem(int _IDX) const;
  double GetHeroUpgradeItem(int _IDX) const;
  int GetHeroSkillCount(int _IDX) const;
  List<int> GetHeroSkills(int _IDX) const;
  /// Owned heroes by what their sheet rows say; -1 matches anything.
  int HeroCnt(int _Awaken, int _Race, int _Class) const;
  int HeroAwakenCnt(int _Awaken) const;
  int HeroGradeCnt(int _Grade) const;
  int HeroMaxLv() const;  // at least 0
  int SumHeroGrade() const;
  float GetHeroGradeBuff() const;
  float GetHeroCollectionBuff() const;
  void CheckHeroUP();
  /// Whether the hero's pieces pay for the next step; for -1, whether anybody's do.
  bool GetHeroUP(int _IDX) const;
  bool GetHeroNew(int _IDX) const { return _IDX >= 0 && _HeroNew[_IDX]; }
  void CheckHeroClear();
  /// The party slot that speaks at the start of the next fight.
  int GetVoiceRotation();
  void SetVoiceRotation();

  // ---- Line-ups (LineUps.cpp) ----
  // Setting a slot neither tells the server nor updates the party effects. A negative slot reads -1.

  int GetHeroSlot(int _Num) const { return _Num < 0 ? -1 : _HeroSlot[_Num]; }
  void SetHeroSlot(int _Num, int _Data) { _HeroSlot[_Num] = _Data; }
  void ResetHeroSlot() { _HeroSlot.fill(-1); }
  void CheckTeamColor();
  List<int> GetTeamColor();
  int GetHeroLvInSlot(int _Num) const { return GetHeroLv(GetHeroSlot(_Num)); }
  /// `_Label` is not read.
  std::string GetHeroNameInSlot(const Label* _Label, int _Num) const;
  int GetBestHeroLvInParty() const;  // -1 for an empty party
  int GetHeroLvSum() const;
  /// Attack, defence and a tenth of the HP of the whole party, before any buff.
  double GetCombatPower() const;

  int GetTowerHeroSlot(int _Num) const { return _Num < 0 ? -1 : _T_HeroSlot[_Num]; }
  void SetTowerHeroSlot(int _Num, int _Data) { _T_HeroSlot[_Num] = _Data; }
  void ResetTowerHeroSlot() { _T_HeroSlot.fill(-1); }
  void CheckTowerTeamColor();
  const List<int>& GetTowerTeamColor() const { return _T_TeamColor; }

  int GetColosseumHeroSlot(int slot) const { return slot < 0 ? -1 : _C_HeroSlot[slot]; }
  void SetColosseumHeroSlot(int slot, int hero) { _C_HeroSlot[slot] = hero; }
  void ResetColosseumHeroSlot() { _C_HeroSlot.fill(-1); }
  void CheckColosseumTeamColor();
  const List<int>& GetColosseumTeamColor() const { return _C_TeamColor; }

  PartyBuffs _PartyBuff;
  PartyBuffs _T_PartyBuff;
  PartyBuffs _C_PartyBuff;

  // ---- Artifacts (Artifacts.cpp) ----
  // An `_A_IDX` names one owned artifact, a `_A_Type` a row of the sheet, an `_A_Num` a place in the order of
  // acquisition.

  /// Restores a saved artifact.
  void AddArtifact(int _A_IDX, int _A_Type, int _A_Enchant, int _A_Awaken, int _A_Equip);
  /// Creates new ones; `_A_Awaken` 0 means the sheet's.
  void AddArtifact(int _A_Type, int _A_Cnt, int _A_Awaken);
  int CreateArtifactIDX() const;
  void RemoveArtifact(int _A_IDX);
  void AddArtifactEnchant(int _A_IDX, int _Enchant);
  void SetArtifactEquip(int _A_IDX, int _Equip);
  int GetArtifactCnt() const { return artifacts_.Count(); }
  int GetArtifactEquipCnt() const;
  int GetArtifactIDX(int _A_Num) const { return artifacts_[_A_Num]._ArtifactIDX; }
  bool GetArtifactAlarm(int _A_Num) const { return artifacts_[_A_Num]._ArtifactAlarm; }
  void ResetArtifactAlarm();
  int GetArtifactType(int _A_IDX) const { return artifacts_[FindArtifact(_A_IDX)]._ArtifactType; }
  int GetArtifactEnchant(int _A_IDX) const { return artifacts_[FindArtifact(_A_IDX)]._ArtifactEnchant; }
  int GetArtifactAwaken(int _A_IDX) const { return artifacts_[FindArtifact(_A_IDX)]._ArtifactAwaken; }
  int GetArtifactEquip(int _A_IDX) const { return artifacts_[FindArtifact(_A_IDX)]._ArtifactEquip; }
  int GetArtifactGrade(int _A_IDX) const;
  int GetArtifactMaxEnchant(int _A_IDX) const;
  std::string GetArtifactName(int _A_IDX) const;
  std::string GetArtifactDescription(int _A_IDX) const;
  int GetArtifactSellIDX(int _A_IDX) const;
  int GetArtifactTargetType(int _A_IDX) const;
  int GetArtifactTargetValue(int _A_IDX) const;
  AbilityType GetArtifactAbilityType(int _A_IDX, int _AbilityIDX) const;
  float GetArtifactAbilityValue(int _A_IDX, int _AbilityIDX) const;
  float GetArtifactAbilityAddValue(int _A_IDX, int _AbilityIDX) const;  // for each enchant level
  float GetArtifactAbilityTotalValue(int _A_IDX, int _AbilityIDX) const;
  /// What the equipped artifacts that serve everybody add to an ability of the player's own.
  float GetEquipAbilityForPlayer(AbilityType ability) const;

  // ---- Fairy (Fairy.cpp) ----

  int GetFairy() const { return _Fairy; }
  void SetFairy(int fairy) { _Fairy = fairy; }
  void SelectFairy(int _Num);
  int GetFairyLv() const { return _FairyLv; }
  void SetFairyLv(int level) { _FairyLv = level; }
  void AddFairyLv(int _Up);
  void ResetFairyLv();
  bool GetFairyIsMaxLv() const;
  double GetFairyLvUpCost(int _Up) const;
  double GetFairyWorkTime() const { return _FairyWorkTime; }
  void SetFairyWorkTime(double _WorkTime) { _FairyWorkTime = _WorkTime; }
  void StartFairyWork();
  double GetFairyTime() const;    // seconds a cycle, at least 1
  double GetFairyReward() const;  // gold a cycle
  double GetFairyRewardPerSecond() const;
  int GetFairyAlbumCount() const { return _FairyAlbum.Count(); }
  int GetFairyAlbumIDX(int _Num) const { return _FairyAlbum[_Num]; }
  bool GetHasFairyAlbum(int _FairyIDX) const;
  void SetFairyAlbum(int _FairyIDX);
  void AutoCollectFairy();
  void UpdateFairySkillBuff();
  float GetFairySkillBuff(AbilityType _AbilityType) const { return _FairySkillBuff[_AbilityType]; }

  int _Fairy = 0;             // the album entry on show
  double _FairyWorkTime = 0;  // when the running cycle began; 0 before the first

  // ---- Rebirth skills (RebirthSkills.cpp) ----

  /// The sheet row of the n-th skill that is on sale at all, or -1.
  int GetPlayerSkillIDX(int _SlotNum) const;
  int GetPlayerSkillEnchant(int _IDX) const { return _PlayerSkills[_IDX]; }  // -1 until learned
  void SetPlayerSkillEnchant(int _IDX, int _Enchant) { _PlayerSkills[_IDX] = _Enchant; }
  void AddPlayerSkillEnchant(int _IDX, int _Num);
  bool GetPlayerSkillIsMaxEnchant(int _IDX) const;
  int GetPlayerSkillEnchantTotalPriceValue(int _IDX) const;  // of the next level
  void UpdatePlayerSkillBuff();
  float GetPlayerSkillBuff(AbilityType _AbilityType) const { return _PlayerSkillBuff[_AbilityType]; }

  // ---- Goals and quests (Goals.cpp) ----
  // A category is an AchieveType, a type a GoalType, a `_Num` a daily or weekly row or a permanent chain.

  double GetAchievementValue(int category, int type) const;
  void SetAchievementValue(int _Category, int _Type, double _Value) { _AchievementValue[_Category][_Type] = _Value; }
  /// Adds to the counter, or with `_Cover` overwrites it, in every category that has a goal of this type.
  void AddAchievementValue(int _Type, double _Value, bool _Cover);
  /// Adds to both the achievement and the event counter of a type.
  void AddGoalProgress(int type, double amount);
  int AchievementCheckerCnt(int _Category) const { return _AchievementChecker[_Category].Count(); }
  int GetAchievementChecker(int _Category, int _Num) const { return _AchievementChecker[_Category][_Num]; }
  void SetAchievementChecker(int _Category, int _Num, int _Checker) { _AchievementChecker[_Category][_Num] = _Checker; }
  /// The sheet row of a chain's current step.
  int GetAchievePermanentIDX(int _Category, int _Num) const;
  bool IsAchievementClaimable(int _Category, int _Num) const;
  /// Pays a goal's reward, reached or not.
  void AddAchievementChecker(int _Category, int _Num);
  void UpdateAchiveCheck();
  bool CheckAchieve() const;
  int GetQuest() const { return _Quest; }
  /// Advances the quest line by `_Num`.
  void SetQuest(int _Num, bool _Network);

  Array<bool, kAchieveTypeCount> _AchieveChecks{};  // something can be claimed

  // ---- Event missions (EventMissions.cpp) ----

  int GetEventDays() const { return _EventDays; }  // the running event's day; 0 or less without one
  void SetEventDays(int day) { _EventDays = day; }
  const DateTime& GetEventEndDate() const { return _EventEndDate; }
  void SetEventEndDate(const std::string& _DateText);
  int GetEventValueFromType(int _Type) const;
  int GetEventValueFromIDX(int _IDX) const;  // -1 for a negative row
  void SetEventValue(int _Type, double _Value) { _EventValues[_Type] = _Value; }
  /// Counts only while a mission of the days so far asks for this type.
  void AddEventValue(int _Type, double _Value, bool _Cover);
  bool GetEventCheck(int _IDX) const { return _IDX >= 0 && _EventChecks[_IDX]; }
  void SetEventCheck(int _IDX, bool _Value) { _EventChecks[_IDX] = _Value; }
  /// Pays a mission's reward, reached or not.
  void CompleteEventCheck(int _IDX);
  void UpdateEventCheckable();
  bool GetEventCheckable(int _Day) const;
  bool CheckEvent() const;

  // ---- Attendance, tutorials and connections (Records.cpp) ----

  int GetAttendance() const { return _Attendance; }
  void SetAttendance(int day) { _Attendance = day; }
  int GetFirstAccess() const { return _FirstAccess; }
  /// Given 1, also counts the day and mails what the daily packages owe.
  void SetFirstAccess(int _Data);
  bool IsDoneTutorial(const std::string& _TutorialName) const { return _Tutorial.contains(_TutorialName); }
  void AddTutorial(const std::string& _TutorialName, int _TutorialNum) {
    _Tutorial.emplace(_TutorialName, _TutorialNum);
  }
  /// Advances a recorded tutorial by one step.
  void SetTutorial(const std::string& _TutorialName);
  int GetTutorial(const std::string& _TutorialName) const;  // -1 when it is not recorded
  void SetCurTurorial(std::string _TutorialName) { _CurTutorial = std::move(_TutorialName); }
  int GetCurTutorialStep() const { return GetTutorial(_CurTutorial); }
  void AddConnection(int _IDX, bool _Network);
  bool CheckConnection(int _IDX) const;  // true while it is not recorded

  int _FirstAccess = 0;                  // 1 from the day's first login until the stage has greeted it
  std::map<std::string, int> _Tutorial;  // the step reached, by name
  std::string _CurTutorial;

  // ---- Purchase limits and daily packages (ShopLimits.cpp) ----

  int GetResetItem(int _RI_IDX) const { return _ResetItem[_RI_IDX]; }
  void SetResetItem(int _RI_IDX, int _RI_Value) { _ResetItem[_RI_IDX] = _RI_Value; }
  void AddResetItem(int _RI_IDX, int _RI_Change);
  void ResetResetItem(int _RI_IDX);
  void SetStoreDaily(int _PackageID, int _SD_Cnt, bool _Network);
  bool CheckStoreDaily(int _PackageID) const;  // true while it is not owned
  int GetStoreDailyCnt(int _PackageID) const;
  /// Mails today's share of every daily package.
  void GetStoreDaily();
  void ApplyLimitedNormalItemData(const List<LimitedNormalItemData>& data);
  void MakeResetItemsData();
  void RefreshResetItemsData();
  void UpdateLimitedNormalItemResetTime(int tabNum, int itemNum);
  DateTime GetLimitedNormalItemResetTime(PurchaseLimitType limitType) const;

  // ---- The exchanger (Exchanger.cpp) ----

  /// Rolls new offers.
  void ResetSecret_Store(int _Tab);
  void SetSecret_Store(int _Tab, int _Num, int _S_Num, int _S_Limit, int _S_Cnt);
  void UseSecret_StoreSCnt(int _Tab, int _Num);
  int GetSecret_StoreSNum(int _Tab, int _Num) const { return Offer(_Tab, _Num)._S_Num; }
  int GetSecret_StoreSLimit(int _Tab, int _Num) const { return Offer(_Tab, _Num)._S_Limit; }
  int GetSecret_StoreSCnt(int _Tab, int _Num) const { return Offer(_Tab, _Num)._S_Cnt; }
  std::string GetSecret_StoreName(int _Tab, int _Num) const;
  /// The sheet's name ignores the label.
  std::string GetSecret_StoreName(const Label* _Label, int _Tab, int _Num) const;
  int GetSecret_StoreProductSort(int _Tab, int _Num) const;
  int GetSecret_StoreProductType(int _Tab, int _Num) const;
  int GetSecret_StoreProductID(int _Tab, int _Num) const;
  int GetSecret_StoreProductCount(int _Tab, int _Num) const;
  int GetSecret_StorePriceIDX(int _Tab, int _Num) const;
  int GetSecret_StorePriceValue(int _Tab, int _Num) const;

  // ---- Expeditions (Expeditions.cpp) ----

  double GetExplorationTime(int _Num) const { return _ExplorationTime[_Num]; }  // its end; -1 while none runs
  void SetExplorationTime(int _Num, double _Time, bool _Network);
  int GetExplorationHeroCnt(int _Num) const { return _ExplorationHero[_Num].Count(); }
  int GetExplorationHero(int _Num, int _Cnt) const { return _ExplorationHero[_Num][_Cnt]; }
  void AddExplorationHero(int _Num, int _Hero, bool _Network);
  void RemoveExplorationHero(int _Num, int _Cnt);
  bool CheckExplorationHero(int _Hero) const;  // true while the hero is in no town
  void CheckExploration(double timeStamp);

  bool _ExplorationCheck = false;  // an expedition is back, or an open town has none

 private:
  friend class PlayerSnapshot;

  using Buffs = Array<float, AbilityType::Count>;

  struct Artifact {
    int _ArtifactIDX;
    int _ArtifactType;
    int _ArtifactEnchant;
    int _ArtifactAwaken;
    int _ArtifactEquip;
    bool _ArtifactAlarm;
  };

  struct DailyPackage {
    int _StoreDailyID;
    int _StoreDailyCnt;
  };

  void ResetAccount();
  void ResetCollections();

  Routine UpdateContents();
  void CountFirstHour();
  void RefillTickets(double now);
  void RegenerateTickets(int item, double now, double rate);

  bool HasBalance(int slot) const { return _Resource.HasIndex(slot); }
  void Deduct(int slot, double amount);
  void SpendDiamonds(double amount);
  void ShowShortage(int slot);
  void LogSpendCreditsEvent(const std::string& contentType, double totalValue);
  void LogUnlockAchievementEvent(const std::string& description);

  void AnnounceLevelUp();
  Routine AnnounceDungeonResult(bool success);
  int FindArtifact(int id) const;
  bool MeetsAlbumRequirement(int fairy) const;
  float FairyDiscount(AbilityType ability) const;
  std::optional<int> DerivedGoalValue(int type) const;
  /// Overwrites the achievement and the event record of a type, each unless it is higher.
  void RecordBest(int type, int value);
  /// The same, but a tie changes nothing, and `category` holds the achievement record to beat.
  void RecordIfBeaten(int category, int type, int value);
  void GrantEventReward(int mission);
  void ReopenStoreRow(int tab, int row);
  const Secret_Store& Offer(int tab, int slot) const { return _Secret_Store[tab][slot]; }

  static constexpr std::string_view _Speed_Player_Scene = "Stage Boss Raid Dungeon Tower";  // run at the bought speed
  static constexpr std::string_view _Speed_150_Scene = "Colosseum Prologue";

  bool followsScenes_ = false;
  int _IDX = 0;  // the account; -1 from a login's reset until its reply
  int _Lv = 0;
  int _Exp = 0;  // gathered within the current level
  int _Stage = 0;
  int _Resurrection = 0;

  List<double> _Resource;
  List<bool> _ResourceAlarm;
  List<int> _ChargedItem;
  List<double> _ChargedTime;

  int _PlaySpeed = 0;
  double _PlaySpeedTime = 0;
  double _AutoSkill = 0;
  int _Temple = 0;
  double _TempleCool = 0;

  int _Dungeon = 0;
  List<DungeonE> _DungeonE;
  int _Floor = 0;

  int _ColosseumNum = 0;
  int _C_Rank = 0;
  int _C_Win = 0;
  int _C_Cnt = 0;
  int _C_Score = 0;
  /// The last finished seasons. A rank below 1 leaves nothing to claim; "Last" is the number of ranked players.
  int _SaveRank = 0;
  int _SaveScore = 0;
  int _SaveLast = 0;
  int _SaveBattleRank = 0;
  int _SaveBattleScore = 0;
  int _SaveBattleLast = 0;

  List<Hero> _Hero;
  List<bool> _HeroUP;
  List<bool> _HeroNew;
  int _VoiceRotation = 0;
  LineUp _HeroSlot{};  // the login empties the three line-ups before it fills them
  LineUp _T_HeroSlot{};
  LineUp _C_HeroSlot{};
  List<int> _TeamColor;  // the party effects in force
  List<int> _T_TeamColor;
  List<int> _C_TeamColor;
  List<Artifact> artifacts_;

  int _FairyLv = 0;
  List<int> _FairyAlbum;
  Buffs _FairySkillBuff{};
  List<int> _PlayerSkills;
  Buffs _PlayerSkillBuff{};

  int _Quest = 0;
  Array<List<double>, kAchieveTypeCount> _AchievementValue;
  Array<List<int>, kAchieveTypeCount> _AchievementChecker;
  int _EventDays = 0;
  DateTime _EventEndDate;
  List<double> _EventValues;
  List<bool> _EventChecks;
  List<bool> _EventCheckables;
  int _Attendance = 0;
  List<int> _Connection;

  List<int> _ResetItem;
  List<DailyPackage> dailyPackages_;
  List<LimitedNormalItemData> _limitedNormalItemData;
  List<Array<Secret_Store, kSecretStoreSlots>> _Secret_Store;

  List<double> _ExplorationTime;
  List<List<int>> _ExplorationHero;
};

}  // namespace tenfold
