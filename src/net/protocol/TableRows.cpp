#include "core/device/ConfigMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

namespace {

const PlayerMgr& Player() { return *PlayerMgr::Instance(); }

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
  line.emplace_back("Log", 1);
  Insert(table, "", std::move(line));
}

}  // namespace

void NetworkMgr::UpdateTuto(const std::string& tutorial) {
  Upsert("T_Tutorial", "UpdateTutorial" + tutorial, {{"TutoName", tutorial}});
}

void NetworkMgr::UpdateConnection(int id) {
  Upsert("T_Connection", Format("UpdateConnection{0}", id), {{"C_IDX", id}});
}

void NetworkMgr::UpdateSecret_Store(int tab, int slot) {
  Upsert("T_SecretStore", Format("UpdateSecret_Store{0},{1}", tab, slot),
         {{"Num", slot},
          {"S_Tab", tab},
          {"S_Num", Player().GetSecret_StoreSNum(tab, slot)},
          {"S_Limit", Player().GetSecret_StoreSLimit(tab, slot)},
          {"S_Cnt", Player().GetSecret_StoreSCnt(tab, slot)}});
}

void NetworkMgr::UpdatePlayerDungeonE(int content) {
  Upsert("T_Dungeone", Format("UpdateDungeonE{0}", content),
         {{"D_ContentType", content},
          {"D_EntranceCount", Player().GetDungeonEEntranceCount(content)},
          {"D_BuyCount", Player().GetDungeonEBuyCount(content)}});
}

void NetworkMgr::UpdateResetItem(int counter) {
  Upsert("T_ResetItem", Format("UpdateResetItem{0}", counter),
         {{"RI_IDX", counter},
          {"RI_Value", Player().GetResetItem(counter)},
          {"RI_Reset", CSVMgr::Instance()->GetResetItemReset(counter)}});
}

void NetworkMgr::UpdateStoreDaily(int package, int payoutsLeft) {
  Upsert("T_StoreDaily", Format("UpdateStoreDaily{0}", package), {{"PackageID", package}, {"SD_Cnt", payoutsLeft}});
}

void NetworkMgr::UpdateChargedItem(int ticket) {
  Upsert(
      "T_ChargedItem", Format("UpdateChargedItem{0}", ticket),
      {{"CI_IDX", ticket}, {"CI_Cnt", Player().GetChargedItem(ticket)}, {"CI_Time", Player().GetChargedTime(ticket)}});
}

void NetworkMgr::UpdatePlayerSkill(int skill) {
  Upsert("T_PlayerSkill", Format("UpdatePlayerSkill{0}", skill),
         {{"S_IDX", skill}, {"S_Enchant", Player().GetPlayerSkillEnchant(skill)}});
}

void NetworkMgr::UpdateAchievementChecker(int category, int goal) {
  Upsert("T_AchievementChecker", Format("UpdateAchievementChecker{0},{1}", category, goal),
         {{"A_Category", category}, {"A_Num", goal}, {"A_Checker", Player().GetAchievementChecker(category, goal)}});
}

void NetworkMgr::UpdateAchievementValue(int category, int type) {
  Upsert("T_AchievementValue", Format("UpdateAchievementValue{0},{1}", category, type),
         {{"A_Category", category}, {"A_Type", type}, {"A_Value", Player().GetAchievementValue(category, type)}});
}

void NetworkMgr::UpdateEventValue(int type) {
  Upsert("T_EventValue", Format("UpdateEventValue{0}", type),
         {{"E_Type", type}, {"E_Value", Player().GetEventValueFromType(type)}});
}

void NetworkMgr::UpdateEventCheck(int mission) {
  Upsert("T_EventCheck", Format("UpdateEventCheck{0}", mission),
         {{"E_IDX", mission}, {"E_Check", Player().GetEventCheck(mission) ? 1 : 0}});
}

void NetworkMgr::UpdateExplorationTime(int town, double end) {
  Upsert("T_ExplorationTime", Format("UpdateExplorationTime{0}", town), {{"ET_IDX", town}, {"ET_Time", end}});
}

void NetworkMgr::UpdateResurrectionLog(int stage, int isAdsReward, int isDiamondReward, double stones) {
  AppendLog("T_ResurrectionLog",
            {{"R_Stage", stage}, {"R_AD", isAdsReward}, {"R_Diamond", isDiamondReward}, {"R_Item", stones}});
}

void NetworkMgr::UpdatePackageLog(int package, const std::string& productId) {
  AppendLog("T_PackageLog",
            {{"P_IDX", package}, {"P_MarketType", ConfigMgr::Instance()->GetMarketType()}, {"P_ProductID", productId}});
}

void NetworkMgr::InsertExplorationHero(int town, int hero) {
  Insert("T_ExplorationHero", Format("InsertExplorationHero{0},{1}", town, hero),
         {{"Log", 0}, {"EH_IDX", town}, {"EH_Hero", hero}});
}

void NetworkMgr::DeleteExplorationHero(int town, int hero) {
  Delete("T_ExplorationHero", Format("DeleteExplorationHero{0},{1}", town, hero),
         {{"EH_IDX", town}, {"EH_Hero", hero}});
}

void NetworkMgr::DeleteArtifact(int id) { Delete("T_Artifact", Format("DeleteArtifact{0}", id), {{"A_IDX", id}}); }

void NetworkMgr::DeleteMail(double id) { Delete("T_Mail", Format("DeleteMail{0}", id), {{"M_IDX", id}}); }

}  // namespace tenfold
