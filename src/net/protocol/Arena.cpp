/*
 * Exchanges the arena's season, standing and rivals with the server. Each request names the
 * handler for its reply, which passes the outcome on to PlayerMgr, the rival roster or the
 * screens. CheckColosseum asks before the arena is entered, and UpdateColosseum reports the
 * player's results; a "Reset" in reply to either one leads to BeginSeason.
 */
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/arena/OpponentListMgr.h"
#include "modes/arena/OpponentMgr.h"
#include "net/protocol/Request.h"
#include "net/protocol/Snapshot.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

namespace {

// UpdateColosseum queues under this key and BeginSeason drops by it, so both must use the same
// one.
constexpr const char* kStandingKey = "UpdateColosseum";
constexpr int kNoRivalsText = 1634;
constexpr int kNewSeasonText = 1641;

void AddOpponent(OpponentMgr& roster, const Json& entry) {
  // An entry without a score or with a negative index is left out of the roster altogether.
  if (!entry.Has("C_Score") || entry.Int("IDX") < 0) return;
  const int id = entry.Int("IDX");
  roster.Add(id, entry.String("Name"), entry.Int("Lv"));
  roster.SetPlayerScore(id, entry.Int("C_Score"));
  roster.SetPlayerRank(id, entry.Int("C_Rank"));
  for (int slot = 0; slot < kPartySize; ++slot) {
    const Json& hero = entry["C_HeroSlot"][slot];
    roster.SetHero(id, slot, HeroOrNone(hero["H_IDX"]), hero.Int("H_Grade"), hero.Int("H_Awaken"));
  }
  roster.SetFairyAlbum(id, entry.Int("Fairy"));
  for (const Json& artifact : entry["Artifact"].Items()) {
    const int type = SheetRowOf(artifact["A_Type"], CSVMgr::Instance()->GetArtifactCount());
    roster.AddEquip(id, type, artifact.Int("A_Enchant"), artifact.Int("A_Awaken"));
  }
  // This call is given only the id, so it comes after the rival's heroes, fairies and artifacts
  // have been entered.
  roster.SetPartyBuff(id);
}

}  // namespace

// The server announces a season only once, and would take a standing of the old one that is still queued for the new.
void NetworkMgr::BeginSeason(const Json& data) {
  DropQueued(kStandingKey);
  ApplyNewSeason(data);
  ShowNotice(kNewSeasonText);
}

void NetworkMgr::CheckColosseum() {
  SendAndWait({"CheckColosseum.php",
               {{"ColosseumNum", PlayerMgr::Instance()->GetColosseumNum()}},
               "CheckColosseum",
               &NetworkMgr::CheckColosseumReceive});
}

void NetworkMgr::CheckColosseumReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "OK") {
    OpponentListMgr::Instance()->EnterChallenge();  // The arena's scene closes the busy indicator.
    return;
  }
  // Every result but "OK" ends here. One that is not "Reset" either just closes the indicator and
  // leaves the player where they were.
  CloseBusy();
  if (result == "Reset") BeginSeason(_Data);
}

void NetworkMgr::UpdateColosseum() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // The values are read at the time of the call, so a request that waits in the queue does not
  // pick up later changes.
  Members standing{{"ColosseumNum", player.GetColosseumNum()},
                   {"C_Win", player.GetColosseumWin()},
                   {"C_Cnt", player.GetColosseumCnt()},
                   {"C_Score", player.GetColosseumScore()},
                   {"Channel", player.GetChannel()}};
  AddLineUp(standing, "C_HeroSlot", [&](int slot) { return player.GetColosseumHeroSlot(slot); });
  Send({"UpdateColosseum.php", std::move(standing), kStandingKey, &NetworkMgr::UpdateColosseumReceive});
}

void NetworkMgr::UpdateColosseumReceive(const Json& _Data) {
  const std::string result = TextOrEmpty(_Data, "Result");
  // An "OK" without a rank leaves the known rank as it is.
  if (result == "OK" && _Data.Has("Rank")) {
    PlayerMgr::Instance()->SetColosseumRank(_Data.Int("Rank"));
  } else if (result == "Reset") {
    BeginSeason(_Data);
    // The panel may still show the old season, so it is closed here.
    BottomUIMgr::Instance()->Click_Close();
  }
}

void NetworkMgr::SelectOpponent(int _Reset) {
  Send({"SelectOpponent.php",
        {{"Reset", _Reset}, {"Channel", PlayerMgr::Instance()->GetChannel()}},
        "SelectOpponent",
        &NetworkMgr::SelectOpponentReceive});
}

void NetworkMgr::SelectOpponentReceive(const Json& _Data) {
  OpponentMgr& roster = *OpponentMgr::Instance();
  // Cleared before the result is looked at, so a failed reply leaves an empty list and not the
  // previous rivals.
  roster.Clear();
  CloseBusy();
  const std::string result = TextOrEmpty(_Data, "Result");
  if (result == "Check") {
    ShowNotice(kNoRivalsText);
    // Leaves without the refresh below, since the list is being closed.
    return OpponentListMgr::Instance()->Click_Close();
  }
  if (result == "OK") {
    const Json& opponents = _Data["Opponent"];
    // Opponents beyond kPlaces are ignored. An entry that AddOpponent turns down still uses up its
    // place, so the list may come out shorter.
    for (int place = 0; place < std::min(OpponentMgr::kPlaces, opponents.Size()); ++place)
      AddOpponent(roster, opponents[place]);
  }
  OpponentListMgr::Instance()->SetScreen();
}

}  // namespace tenfold
