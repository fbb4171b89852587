/*
 * Writes the player's own values to the server, one "UpdateTable.php" request for each call.
 * Values are read from PlayerMgr at the moment of the call, so the caller has to change the player
 * first. The keyed requests carry whole values, and a newer one may replace a queued one; the two
 * point operations send amounts to add and have no key.
 */
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

namespace {

const PlayerMgr& Player() { return *PlayerMgr::Instance(); }

// A newer request drops the older one with its key whole, so requests that share a key must write
// the same columns. An empty key keeps every request.
void WriteColumns(std::string key, Members columns, const char* table = "T_Player") {
  columns.emplace_back("Table", table);
  Send({"UpdateTable.php", std::move(columns), std::move(key)});
}

// The server adds these to its totals, so none may replace another.
void AddToColumn(const char* column, int amount) { WriteColumns("", {{column, amount}}); }

}  // namespace

// The channel is kept in the login table, unlike the other values here.
void NetworkMgr::UpdateChannel() { WriteColumns("UpdateChannel", {{"Channel", Player().GetChannel()}}, "T_Login"); }

void NetworkMgr::UpdatePlayerQuest() { WriteColumns("UpdatePlayerQuest", {{"Quest", Player().GetQuest()}}); }

void NetworkMgr::UpdatePlayerTemple() { WriteColumns("UpdatePlayerTemple", {{"Temple", Player().GetTemple()}}); }

void NetworkMgr::UpdatePlayerAutoSkill() {
  WriteColumns("UpdatePlayerAutoSkill", {{"AutoSkill", Player().GetAutoSkill()}});
}

void NetworkMgr::UpdatePlayerCRank() { WriteColumns("UpdatePlayerCRank", {{"C_Rank", 0}}); }

void NetworkMgr::UpdatePlayerBRank() { WriteColumns("UpdatePlayerBattleRanking", {{"B_Rank", 0}}); }

void NetworkMgr::UpdatePlayerDungeon() { WriteColumns("UpdatePlayerDungeon", {{"Dungeon", Player().GetDungeon()}}); }

void NetworkMgr::UpdatePlayerTower() { WriteColumns("UpdatePlayerTower", {{"Tower", Player().GetTower()}}); }

void NetworkMgr::UpdatePlayerResurrection() {
  WriteColumns("UpdatePlayerResurrection", {{"Resurrection", Player().GetResurrection()}});
}

void NetworkMgr::UpdatePlayerName() { WriteColumns("UpdatePlayerName", {{"Name", Player().GetName()}}); }

void NetworkMgr::UpdatePlayerStage() { WriteColumns("UpdatePlayerStage", {{"Stage", Player().GetStageFull()}}); }

void NetworkMgr::UpdatePlayerFloor() { WriteColumns("UpdatePlayerFloor", {{"Floor", Player().GetFloor()}}); }

// Level and experience travel together, so a level-up cannot reach the server with the experience
// of the old level.
void NetworkMgr::UpdatePlayerExp() {
  WriteColumns("UpdatePlayerExp", {{"Lv", Player().GetLv()}, {"Exp", Player().GetExp()}});
}

void NetworkMgr::UpdatePlayerGuildPoint(int _Point) { AddToColumn("GuildPoint", _Point); }

void NetworkMgr::UpdatePlayerBattlePoint(int _Point) { AddToColumn("BattlePoint", _Point); }

void NetworkMgr::UpdatePlayerFairy() { WriteColumns("UpdatePlayerFairy", {{"Fairy", Player().GetFairy()}}); }

void NetworkMgr::UpdatePlayerFairyLv() { WriteColumns("UpdatePlayerFairyLv", {{"FairyLv", Player().GetFairyLv()}}); }

void NetworkMgr::UpdatePlayerFairyWork() {
  WriteColumns("UpdatePlayerFairyWork", {{"FairyWorkTime", Player().GetFairyWorkTime()}});
}

// The speed comes from the caller but its time from the player, so the time must be set before
// this call.
void NetworkMgr::UpdatePlayerPlaySpeed(int _Speed) {
  WriteColumns("UpdatePlayerPlaySpeed", {{"PlaySpeed", _Speed}, {"PlaySpeedTime", Player().GetPlaySpeedTime()}});
}

// Sends the whole line-up at once: a swap changes two slots, and both have to arrive together.
void NetworkMgr::UpdatePlayerHeroSlot() {
  Members slots;
  AddLineUp(slots, "HeroSlot", [](int slot) { return Player().GetHeroSlot(slot); });
  WriteColumns("UpdatePlayerHeroSlot", std::move(slots));
}

void NetworkMgr::UpdatePlayerTowerHeroSlot() {
  Members slots;
  // The separate prefix keeps the tower's line-up in columns of its own, so neither line-up
  // overwrites the other.
  AddLineUp(slots, "T_HeroSlot", [](int slot) { return Player().GetTowerHeroSlot(slot); });
  WriteColumns("UpdatePlayerTowerHeroSlot", std::move(slots));
}

void NetworkMgr::UpdatePlayerGuildReward() {
  WriteColumns("UpdatePlayerGuildReward", {{"GuildReward", Player().GetGuildReward()}});
}

}  // namespace tenfold
