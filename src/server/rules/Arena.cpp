/*
 * Keeps an account's arena party and score, and picks the opponents it may fight. A check or an
 * update first compares the game's season number with the current one, and a new season is
 * answered with "Reset" and fresh members instead of the usual reply. Opponents come from a query
 * over the asker's channel, and the ones drawn are stored in T_Opponent, so the same offer stands
 * until a redraw.
 */
#include "server/rules/Arena.h"

#include <algorithm>

#include "server/AccountStore.h"
#include "server/rules/Seasons.h"

namespace tenfold::server {
namespace {

constexpr size_t kOpponentCount = 3;
constexpr int kArtifactCells = 5;  // no honest game equips more

std::string SlotName(int slot) { return "C_HeroSlot" + std::to_string(slot); }

Json Standing(Context& context, int account) {
  return context.db.Row("SELECT * FROM Standings WHERE Channel = ? AND IDX = ?", context.Channel(), account);
}

// The game keeps its login's season number until it logs in again, so it is told of a new season only once.
bool AnnounceNewSeason(Context& context, const Request& request) {
  // The update returns a row only if the stored season differs, which makes the answer true once.
  // With season 8 current and both game and login at 7, the first request stores 8 and is told;
  // the next one still sends 7, finds 8 stored and proceeds normally.
  const int season = CurrentSeason(context);
  return request.Int("ColosseumNum") != season &&
         context.db.Int("UPDATE T_Login SET ResetSeason = ?1 WHERE IDX = ?2 AND ResetSeason != ?1 RETURNING IDX",
                        season, context.account);
}

// Everybody else in the channel whose party has a hero, those nearest to the asker's score first.
Json Candidates(Context& context) {
  // An account without an arena row is matched as if its score were 0. The final order by IDX
  // settles equal distances, so the list is the same for the same data.
  const int score = context.db.Int("SELECT C_Score FROM T_Colosseum WHERE IDX = ?", context.account).value_or(0);
  return context.db.Rows(R"(
      SELECT IDX, Rival, IDX IN (SELECT Opponent FROM T_Opponent WHERE IDX = ?1) AS Offered
      FROM T_Colosseum AS party JOIN T_Login USING (IDX)
      WHERE Channel = ?2 AND IDX != ?1 AND EXISTS (
        SELECT 1 FROM T_Hero WHERE IDX = party.IDX AND H_IDX IN (C_HeroSlot0, C_HeroSlot1, C_HeroSlot2, C_HeroSlot3))
      ORDER BY abs(C_Score - ?3), IDX)",
                         context.account, context.Channel(), score);
}

// A random few of the nearest candidates, new faces first; if there is a person among those, one is always offered.
std::vector<int> DrawOpponents(Context& context, std::vector<Json> candidates) {
  constexpr size_t kNearest = 8;
  // The cut must come before the shuffle: the list arrives sorted by distance, and shuffling first
  // would draw from the whole channel.
  candidates.resize(std::min(candidates.size(), kNearest));
  std::ranges::shuffle(candidates, context.random);
  // Being stable, the partition keeps the shuffled order within both groups. The search after it
  // therefore meets a person who was not offered last time before one who was, and the swap puts
  // that person in front, where the cut to three cannot drop them. With 2 of 8 already offered,
  // six new faces lead the list.
  std::ranges::stable_partition(candidates, [](const Json& row) { return row["Offered"] != 1; });
  const auto person = std::ranges::find_if(candidates, [](const Json& row) { return row["Rival"].is_null(); });
  if (person != candidates.end()) std::iter_swap(candidates.begin(), person);
  candidates.resize(std::min(candidates.size(), kOpponentCount));

  std::vector<int> drawn;
  // The old offer is replaced as a whole. The "Offered" marks used above were read before this, so
  // deleting the rows does not disturb the draw.
  context.db.Run("DELETE FROM T_Opponent WHERE IDX = ?", context.account);
  for (const Json& candidate : candidates) {
    drawn.push_back(candidate["IDX"]);
    context.db.Run("INSERT INTO T_Opponent VALUES (?, ?)", context.account, drawn.back());
  }
  return drawn;
}

Json DescribeOpponent(Context& context, int account) {
  const Json standing = Standing(context, account);
  Json opponent;
  for (const char* member : {"IDX", "Name", "Lv", "C_Score", "C_Rank", "Fairy"}) opponent[member] = standing[member];
  for (int slot = 0; slot < kPartySize; ++slot) {
    // A slot whose hero the account does not own still gets an entry, filled with kNone, so that
    // an entry's position remains its slot number.
    const Json hero = context.db.Row("SELECT H_IDX, H_Grade, H_Awaken FROM T_Hero WHERE IDX = ? AND H_IDX = ?", account,
                                     standing[SlotName(slot)]);
    opponent["C_HeroSlot"].push_back(hero.is_null() ? Json{{"H_IDX", kNone}, {"H_Grade", kNone}, {"H_Awaken", kNone}}
                                                    : hero);
  }
  opponent["Artifact"] = context.db.Rows(
      "SELECT A_Type, A_Enchant, A_Awaken FROM T_Artifact WHERE IDX = ? AND A_Equip > 0 ORDER BY rowid LIMIT ?",
      account, kArtifactCells);
  return opponent;
}

}  // namespace

Json ArenaMembers(Context& context) {
  Json members = context.db.Row("SELECT SaveRank, SaveScore, SaveLast FROM T_Player WHERE IDX = ?", context.account);
  members["ChargedItem"] =
      context.db.Rows("SELECT CI_IDX, CI_Cnt, CI_Time FROM T_ChargedItem WHERE IDX = ?", context.account);
  // Without a standing the arena members are left out altogether; the saved result and the tickets
  // are still sent.
  if (const Json standing = Standing(context, context.account); !standing.is_null()) {
    for (const char* member : {"C_Rank", "C_Win", "C_Cnt", "C_Score"}) members[member] = standing[member];
    for (int slot = 0; slot < kPartySize; ++slot) members["C_HeroSlot"].push_back(standing[SlotName(slot)]);
  }
  return members;
}

Json CheckColosseum(Context& context, const Request& request) {
  return AnnounceNewSeason(context, request) ? Result("Reset", ArenaMembers(context)) : Result("OK");
}

Json UpdateColosseum(Context& context, const Request& request) {
  // Leaves before anything is stored, so a result reported under the old season's number does not
  // enter the new season on the request that announces it.
  if (AnnounceNewSeason(context, request)) return Result("Reset", ArenaMembers(context));

  std::array<int, kPartySize> party{};
  for (int slot = 0; slot < kPartySize; ++slot) party[slot] = request.Int(SlotName(slot));
  const int fights = std::max(0, request.Int("C_Cnt"));  // a fight cancelled just after a reset counts down from 0
  AccountStore(context).SetArenaStanding(context.account, party, request.Int("C_Score"), request.Int("C_Win"), fights);
  // The rank is read after the new score has been stored, so the reply shows the place that this
  // very update led to.
  return Result("OK", {{"Rank", Standing(context, context.account)["C_Rank"]}});
}

Json SelectOpponent(Context& context, const Request& request) {
  const Json candidates = Candidates(context);
  std::vector<int> offered;
  // Earlier offers count only while they are still candidates. An opponent who has changed channel
  // or has no hero left in the party drops out here.
  for (const Json& candidate : candidates) {
    if (candidate["Offered"] == 1) offered.push_back(candidate["IDX"]);
  }
  // Redraws on request or when the offer has shrunk. With ten candidates, two remaining offers are
  // fewer than 3 and cause a draw; with only two candidates in the channel, two are enough and the
  // offer stands.
  if (request.Int("Reset", kFlag) == 1 || offered.size() < std::min(kOpponentCount, candidates.size())) {
    offered = DrawOpponents(context, candidates.get<std::vector<Json>>());
  }

  std::vector<Json> opponents;
  for (const int account : offered) opponents.push_back(DescribeOpponent(context, account));
  // Sorts by descending rank number, so rank 1 would come last. Padding follows the sort, because
  // the filler has no "C_Rank" to compare; it brings the list to exactly three entries.
  std::ranges::sort(opponents, std::greater(), [](const Json& opponent) { return opponent["C_Rank"].get<int>(); });
  opponents.resize(kOpponentCount, Json{{"IDX", kNone}});
  return Result("OK", {{"Opponent", opponents}});
}

}  // namespace tenfold::server
