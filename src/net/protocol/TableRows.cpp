/*
 * Writes single rows of the player's data to the server's tables by upsert, insert or delete. Each
 * NetworkMgr method names a table, builds a key and a list of members, and passes them through a
 * small helper to SendRow, which adds the table's name and calls Send. Values that are not
 * parameters are mostly read from PlayerMgr during the call, so the state has to be changed before
 * the method is called. The requests carry the full account header and have no reply handler.
 */
#include "core/device/ConfigMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

namespace {

const PlayerMgr& Player() { return *PlayerMgr::Instance(); }

// A key is made of the operation and the numbers or name that identify the row. A newer write of
// the same row thus replaces the queued one, while writes of other rows stay beside it. Two
// methods must not build the same key, or one would drop the other's row.
void SendRow(const char* endpoint, const char* table, std::string key, Members row) {
  row.emplace_back("Table", table);
  Send({endpoint, std::move(row), std::move(key)});
}

void Upsert(const char* table, std::string key, Members row) {
  SendRow("UpsertTable.php", table, std::move(key), std::move(row));
}

void Insert(const char* table, std::string key, Members row) {
  SendRow("InsertTable.php", table, std::move(key), std::move(row));
}

void Delete(const char* table, std::string key, Members row) {
  SendRow("DeleteTable.php", table, std::move(key), std::move(row));
}

// Every line of a log counts, so none has a key.
void AppendLog(const char* table, Members line) {
  // "Log" is 1 for these lines; InsertExplorationHero, the insert that does have a key, sends 0.
  line.emplace_back("Log", 1);
  Insert(table, "", std::move(line));
}

}  // namespace

void NetworkMgr::UpdateTuto(const std::string& _Tutorial) {
  Upsert("T_Tutorial", "UpdateTutorial" + _Tutorial, {{"TutoName", _Tutorial}});
}

void NetworkMgr::UpdateConnection(int _IDX) {
  Upsert("T_Connection", Format("UpdateConnection{0}", _IDX), {{"C_IDX", _IDX}});
}

// The comma in the key keeps the two numbers apart. Tab 1 with number 12 ends in "1,12" and tab 11
// with number 2 in "11,2"; without it both would end in "112" and one row would replace the other.
void NetworkMgr::UpdateSecret_Store(int _Tab, int _Num) {
  Upsert("T_SecretStore", Format("UpdateSecret_Store{0},{1}", _Tab, _Num),
         {{"Num", _Num},
          {"S_Tab", _Tab},
          {"S_Num", Player().GetSecret_StoreSNum(_Tab, _Num)},
          {"S_Limit", Player().GetSecret_StoreSLimit(_Tab, _Num)},
          {"S_Cnt", Player().GetSecret_StoreSCnt(_Tab, _Num)}});
}

void NetworkMgr::UpdatePlayerDungeonE(int _Num) {
  Upsert("T_Dungeone", Format("UpdateDungeonE{0}", _Num),
         {{"D_ContentType", _Num},
          {"D_EntranceCount", Player().GetDungeonEEntranceCount(_Num)},
          {"D_BuyCount", Player().GetDungeonEBuyCount(_Num)}});
}

// The value is the player's, but "RI_Reset" is looked up in the sheet for the same index.
void NetworkMgr::UpdateResetItem(int _RI_IDX) {
  Upsert("T_ResetItem", Format("UpdateResetItem{0}", _RI_IDX),
         {{"RI_IDX", _RI_IDX},
          {"RI_Value", Player().GetResetItem(_RI_IDX)},
          {"RI_Reset", CSVMgr::Instance()->GetResetItemReset(_RI_IDX)}});
}

// The count comes from the caller, not from the player state, so the two agree only if the caller
// passes the current one.
void NetworkMgr::UpdateStoreDaily(int _PackageID, int _SD_Cnt) {
  Upsert("T_StoreDaily", Format("UpdateStoreDaily{0}", _PackageID), {{"PackageID", _PackageID}, {"SD_Cnt", _SD_Cnt}});
}

// Count and time travel in one row, so the server does not combine a count from one moment with a
// time from another.
void NetworkMgr::UpdateChargedItem(int _Num) {
  Upsert("T_ChargedItem", Format("UpdateChargedItem{0}", _Num),
         {{"CI_IDX", _Num}, {"CI_Cnt", Player().GetChargedItem(_Num)}, {"CI_Time", Player().GetChargedTime(_Num)}});
}

void NetworkMgr::UpdatePlayerSkill(int _Num) {
  Upsert("T_PlayerSkill", Format("UpdatePlayerSkill{0}", _Num),
         {{"S_IDX", _Num}, {"S_Enchant", Player().GetPlayerSkillEnchant(_Num)}});
}

void NetworkMgr::UpdateAchievementChecker(int _Category, int _Num) {
  Upsert("T_AchievementChecker", Format("UpdateAchievementChecker{0},{1}", _Category, _Num),
         {{"A_Category", _Category}, {"A_Num", _Num}, {"A_Checker", Player().GetAchievementChecker(_Category, _Num)}});
}

void NetworkMgr::UpdateAchievementValue(int _Category, int _Type) {
  Upsert("T_AchievementValue", Format("UpdateAchievementValue{0},{1}", _Category, _Type),
         {{"A_Category", _Category}, {"A_Type", _Type}, {"A_Value", Player().GetAchievementValue(_Category, _Type)}});
}

void NetworkMgr::UpdateEventValue(int _Type) {
  Upsert("T_EventValue", Format("UpdateEventValue{0}", _Type),
         {{"E_Type", _Type}, {"E_Value", Player().GetEventValueFromType(_Type)}});
}

void NetworkMgr::UpdateEventCheck(int _IDX) {
  Upsert("T_EventCheck", Format("UpdateEventCheck{0}", _IDX),
         {{"E_IDX", _IDX}, {"E_Check", Player().GetEventCheck(_IDX) ? 1 : 0}});
}

// The time is a parameter here too. ApplyExpeditions reads the pair back under the same member
// names at the next login.
void NetworkMgr::UpdateExplorationTime(int _ET_IDX, double _ET_Time) {
  Upsert("T_ExplorationTime", Format("UpdateExplorationTime{0}", _ET_IDX),
         {{"ET_IDX", _ET_IDX}, {"ET_Time", _ET_Time}});
}

void NetworkMgr::UpdateResurrectionLog(int _Stage, int _IsAdsReward, int _IsDiamondReward, double _Item) {
  AppendLog("T_ResurrectionLog",
            {{"R_Stage", _Stage}, {"R_AD", _IsAdsReward}, {"R_Diamond", _IsDiamondReward}, {"R_Item", _Item}});
}

void NetworkMgr::UpdatePackageLog(int _P_IDX, const std::string& _Sku) {
  AppendLog("T_PackageLog",
            {{"P_IDX", _P_IDX}, {"P_MarketType", ConfigMgr::Instance()->GetMarketType()}, {"P_ProductID", _Sku}});
}

// Insert and delete of the same hero have different keys, so neither replaces the other: both
// requests are queued. The key names the hero as well as the expedition, because one expedition
// can have several heroes.
void NetworkMgr::InsertExplorationHero(int _EH_IDX, int _EH_Hero) {
  Insert("T_ExplorationHero", Format("InsertExplorationHero{0},{1}", _EH_IDX, _EH_Hero),
         {{"Log", 0}, {"EH_IDX", _EH_IDX}, {"EH_Hero", _EH_Hero}});
}

void NetworkMgr::DeleteExplorationHero(int _EH_IDX, int _EH_Hero) {
  Delete("T_ExplorationHero", Format("DeleteExplorationHero{0},{1}", _EH_IDX, _EH_Hero),
         {{"EH_IDX", _EH_IDX}, {"EH_Hero", _EH_Hero}});
}

void NetworkMgr::DeleteArtifact(int _A_IDX) {
  Delete("T_Artifact", Format("DeleteArtifact{0}", _A_IDX), {{"A_IDX", _A_IDX}});
}

// A double holds whole numbers exactly up to 2^53, so the mail's number may exceed the range of an
// int.
void NetworkMgr::DeleteMail(double _IDX) { Delete("T_Mail", Format("DeleteMail{0}", _IDX), {{"M_IDX", _IDX}}); }

}  // namespace tenfold
