/*
 * Reads the server's account document into PlayerMgr, with one helper for each group of members.
 * ApplySnapshot runs the whole series for a login, while ApplyNewSeason reuses the arena and
 * ticket helpers. The helpers share no state but the player, and each resets or fills its own part
 * of it. Values that name a sheet row are range-checked on the way, and a bad one throws out of
 * the whole read. Setters that take a flag are given kLocal.
 */
#include "net/protocol/Snapshot.h"

#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold::protocol {
namespace {

// What the server has sent is not sent back to it.
constexpr bool kLocal = false;

// Reads a number that may arrive either as a JSON number or as text: 7 and "7" both give 7. Text
// that does not parse gives 0, as does a value of another kind, such as null. A JSON number is
// dumped to text first, so both forms go through the same TryParse.
template <class Number>
Number OrZero(const Json& data, std::string_view member) {
  const Json& value = data[member];
  if (value.IsString()) return TryParse<Number>(value.AsString()).value_or(0);
  return value.IsNumber() ? TryParse<Number>(value.Dump()).value_or(0) : 0;
}

// The defaults describe a season without a result: -1 for rank and players, 0 for the score.
struct SeasonResult {
  int rank = -1;
  int score = 0;
  int players = -1;
};

// The prefix picks one of two sets of members: "Save" reads "SaveRank", "SaveScore" and
// "SaveLast", and "SaveBattle" reads "SaveBattleRank" and its companions. When the rank is absent
// or reads "null", the defaults are returned before the other two are touched, so a reply may omit
// them.
SeasonResult ReadSeasonResult(const Json& data, const std::string& prefix) {
  const std::string rank = prefix + "Rank";
  if (!data.Has(rank) || data.String(rank) == "null") return {};
  return {data.Int(rank), data.Int(prefix + "Score"), data.Int(prefix + "Last")};
}

void ApplyLastArenaSeason(PlayerMgr& player, const Json& data) {
  const SeasonResult result = ReadSeasonResult(data, "Save");
  player.SetSaveRank(result.rank, result.score, result.players);
}

// The presence of "C_Win" decides whether there is a standing to read. Without it the three
// counters become 0; with it "C_Cnt", "C_Score" and an entry of "C_HeroSlot" for each slot are
// read too. The rank is handled apart from this and falls back to 0 by itself.
void ApplyArenaStanding(PlayerMgr& player, const Json& data) {
  player.SetColosseumRank(data.Has("C_Rank") ? data.Int("C_Rank") : 0);
  // Stands before the early return, so that an earlier line-up does not survive a reply without
  // "C_Win".
  player.ResetColosseumHeroSlot();
  if (!data.Has("C_Win")) {
    player.SetColosseumWin(0);
    player.SetColosseumCnt(0);
    player.SetColosseumScore(0);
    return;
  }
  player.SetColosseumWin(data.Int("C_Win"));
  player.SetColosseumCnt(data.Int("C_Cnt"));
  player.SetColosseumScore(data.Int("C_Score"));
  for (int slot = 0; slot < kPartySize; ++slot) player.SetColosseumHeroSlot(slot, HeroOrNone(data["C_HeroSlot"][slot]));
}

void ApplyTickets(PlayerMgr& player, const Json& data) {
  for (const Json& row : data["ChargedItem"].Items()) {
    player.SetChargedItem(row.Int("CI_IDX"), row.Int("CI_Cnt"), row.Double("CI_Time"));
  }
}

void ApplyAccountRow(PlayerMgr& player, const Json& data) {
  constexpr int kGods = 4;
  player.SetIDX(data.Int("IDX"));
  player.SetChannel(data.Int("Channel"));
  player.SetColosseumNum(data["Version"][0].Int("ColosseumNum"));
  player.SetName(TextOrEmpty(data, "Name"));
  player.SetLv(data.Int("Lv"));
  player.SetExp(data.Int("Exp"));
  player.SetQuest(data.Int("Quest"), kLocal);
  // -1 is accepted for no temple, and 0 to 3 for one of the four.
  player.SetTemple(SheetRowOf(data["Temple"], kGods, true), kLocal);
  player.SetAutoSkill(data.Double("AutoSkill"), kLocal);
  player.SetStage(data.Int("Stage"), kLocal);
  player.SetFloor(data.Int("Floor"));
  player.SetFairyWorkTime(OrZero<double>(data, "FairyWorkTime"));
  player.SetAttendance(data.Int("Attendance"));
  player.SetDungeon(data.Int("Dungeon"));
  player.SetTower(data.Int("Tower"));
  player.SetGuild(data.Int("Guild"));
  player.SetMember(data.Int("Member"));
  player.SetGuildReward(data.Int("GuildReward"), kLocal);
  for (const Json& row : data["DungeonE"].Items()) {
    player.SetDungeonE(row.Int("D_ContentType"), row.Int("D_EntranceCount"), row.Int("D_BuyCount"));
  }
  for (const Json& row : data["Connection"].Items()) player.AddConnection(row.Int("C_IDX"), kLocal);
  ApplyLastArenaSeason(player, data);
  const SeasonResult battle = ReadSeasonResult(data, "SaveBattle");
  player.SetSaveBattleRank(battle.rank, battle.score, battle.players);
  player.SetResurrection(data.Int("Resurrection"));
  player.SetPlaySpeed(data.Int("PlaySpeed"));
  player.SetPlaySpeedTime(data.Double("PlaySpeedTime"));
}

// Both line-ups take the same three steps: reset, fill the slots, check the team colour. The check
// follows the loop because the colour depends on the complete line-up. An empty slot arrives as
// -1, which HeroOrNone lets through.
void ApplyLineUps(PlayerMgr& player, const Json& data) {
  player.ResetHeroSlot();
  for (int slot = 0; slot < kPartySize; ++slot) player.SetHeroSlot(slot, HeroOrNone(data[Format("HeroSlot{0}", slot)]));
  player.CheckTeamColor();
  player.ResetTowerHeroSlot();
  for (int slot = 0; slot < kPartySize; ++slot) {
    player.SetTowerHeroSlot(slot, HeroOrNone(data[Format("T_HeroSlot{0}", slot)]));
  }
  player.CheckTowerTeamColor();
}

void ApplyBalances(PlayerMgr& player, const Json& data) {
  for (const Json& row : data["Resource"].Items()) player.SetResource(row.Int("R_IDX"), row.Double("R_Cnt"));
}

void ApplyExpeditions(PlayerMgr& player, const Json& data) {
  for (const Json& row : data["ExplorationTime"].Items()) {
    player.SetExplorationTime(OrZero<int>(row, "ET_IDX"), OrZero<double>(row, "ET_Time"), kLocal);
  }
  for (const Json& row : data["ExplorationHero"].Items()) {
    // OrZero turns the hero into an int first, so a number sent as text passes the same range
    // check as a plain one.
    player.AddExplorationHero(OrZero<int>(row, "EH_IDX"), HeroOrNone(OrZero<int>(row, "EH_Hero")), kLocal);
  }
}

void ApplyFairy(PlayerMgr& player, const Json& data) {
  const int fairies = CSVMgr::Instance()->GetFairyAlbumCount();
  // Unlike a hero, a fairy cannot be none: -1 is refused, and so is a number equal to the album's
  // count.
  player.SetFairy(SheetRowOf(OrZero<int>(data, "Fairy"), fairies));
  player.SetFairyLv(OrZero<int>(data, "FairyLv"));
  for (const Json& row : data["FairyAlbum"].Items())
    player.SetFairyAlbum(SheetRowOf(OrZero<int>(row, "F_IDX"), fairies));
}

void ApplyAchievements(PlayerMgr& player, const Json& data) {
  for (const Json& row : data["AchievementChecker"].Items()) {
    player.SetAchievementChecker(row.Int("A_Category"), row.Int("A_Num"), row.Int("A_Checker"));
  }
  for (const Json& row : data["AchievementValue"].Items()) {
    player.SetAchievementValue(row.Int("A_Category"), row.Int("A_Type"), row.Double("A_Value"));
  }
  // Runs after both loops, so it sees checkers and values from the same snapshot.
  player.UpdateAchiveCheck();
}

void ApplyCollections(PlayerMgr& player, const Json& data) {
  for (const Json& row : data["Hero"].Items()) {
    player.SetHero(row.Int("H_IDX"), row.Int("H_Lv"), row.Int("H_Grade"), row.Int("H_Awaken"));
  }
  // Runs once after the last hero rather than for each row, when the levels, grades and awakenings
  // are all in place.
  player.CheckHeroUP();
  for (const Json& row : data["Artifact"].Items()) {
    const int type = SheetRowOf(row["A_Type"], CSVMgr::Instance()->GetArtifactCount());
    player.AddArtifact(row.Int("A_IDX"), type, row.Int("A_Enchant"), row.Int("A_Awaken"), row.Int("A_Equip"));
  }
  for (const Json& row : data["PlayerSkill"].Items())
    player.SetPlayerSkillEnchant(row.Int("S_IDX"), row.Int("S_Enchant"));
}

void ApplyStore(PlayerMgr& player, const Json& data) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  for (const Json& row : data["Secret_Store"].Items()) {
    const int tab = row.Int("S_Tab");
    const int list = row.Int("S_Limit");
    // "S_Limit" chooses the list that "S_Num" points into: 0 means the tab's store list, another
    // value its candidates. The bound has to come from the same list, or a row that is valid in
    // the longer one would be refused.
    const int entries = list == 0 ? sheets.GetSecret_StoreCnt(tab) : sheets.GetSecret_StoreCandidateCnt(tab);
    player.SetSecret_Store(tab, row.Int("Num"), SheetRowOf(row["S_Num"], entries), list, row.Int("S_Cnt"));
  }
  // Happens just when the reply holds no store rows; run after the loop without this test, it
  // would reset the rows just applied.
  if (data["Secret_Store"].Items().empty()) player.ResetSecret_Store(0);
  for (const Json& row : data["ResetItem"].Items()) player.SetResetItem(row.Int("RI_IDX"), row.Int("RI_Value"));
  ApplyTickets(player, data);
  for (const Json& row : data["StoreDaily"].Items()) {
    player.SetStoreDaily(SheetRowOf(row["PackageID"], sheets.GetPackageRowCnt()), row.Int("SD_Cnt"), kLocal);
  }
}

void ApplyEvent(PlayerMgr& player, const Json& data) {
  player.SetEventDays(OrZero<int>(data, "EventDays"));
  // The member goes back to its JSON text with the quotes taken out, so a date string arrives as it stands.
  std::string end = data.Has("EventEnd") ? data["EventEnd"].Dump() : "";
  std::erase(end, '"');
  player.SetEventEndDate(end);
  for (const Json& row : data["EventValue"].Items()) player.SetEventValue(row.Int("E_Type"), row.Double("E_Value"));
  // A number other than 0 counts as checked; UpdateEventCheck sends the flag as 1 or 0.
  for (const Json& row : data["EventCheck"].Items()) player.SetEventCheck(row.Int("E_IDX"), row.Int("E_Check") != 0);
}

}  // namespace

// Writes straight into the live player state, with no rollback: if a helper throws, the groups
// before it stay applied and those after it are not read.
void ApplySnapshot(const Json& account) {
  PlayerMgr& player = *PlayerMgr::Instance();
  ApplyAccountRow(player, account);
  ApplyLineUps(player, account);
  ApplyBalances(player, account);
  ApplyExpeditions(player, account);
  ApplyFairy(player, account);
  ApplyAchievements(player, account);
  ApplyCollections(player, account);
  ApplyStore(player, account);
  for (const Json& row : account["Tuto"].Items()) player.AddTutorial(TextOrEmpty(row, "TutoName"), 0);
  ApplyArenaStanding(player, account);
  ApplyEvent(player, account);
  // ApplyArenaStanding fills the arena slots but leaves the colour to its callers, so this has to
  // follow it here and in ApplyNewSeason.
  player.CheckColosseumTeamColor();
  SystemMgr::Instance()->_ServerWeek = account.Int("Week");
  player.SetFirstAccess(account.Int("FirstAccess"));
}

// Leaves the rest of the account as it is. The document needs "ChargedItem" rows besides the arena
// members, since the tickets are read again as well.
void ApplyNewSeason(const Json& season) {
  PlayerMgr& player = *PlayerMgr::Instance();
  ApplyLastArenaSeason(player, season);
  ApplyArenaStanding(player, season);
  player.CheckColosseumTeamColor();
  ApplyTickets(player, season);
}

}  // namespace tenfold::protocol
