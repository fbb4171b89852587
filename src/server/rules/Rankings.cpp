/*
 * Answers a ranking request with one query that fetches both the top entries and the asker's own
 * row. R_Type picks a Board, whose column names fill in the SQL and later serve as keys into the
 * resulting JSON rows.
 */
#include "server/rules/Rankings.h"

#include <fmt/format.h>

namespace tenfold::server {
namespace {

constexpr int kListLength = 100;

// The names under which a leaderboard's entries carry their rank, score and party.
struct Board {
  const char *rank, *score, *party, *source;
};
// The position in this array is the R_Type of the request. Ties go to the lower IDX in the two
// boards ranked here; the third takes its ranks from Standings.
constexpr Board kBoards[] = {
    {"S_Rank", "A_Value", "HeroSlot",
     "SELECT *, row_number() OVER (ORDER BY A_Value DESC, IDX) AS S_Rank FROM Players WHERE Channel = ?1"},
    {"R_Rank", "Resurrection", "HeroSlot",
     "SELECT *, row_number() OVER (ORDER BY Resurrection DESC, IDX) AS R_Rank FROM Players WHERE Channel = ?1"},
    {"C_Rank", "C_Score", "C_HeroSlot", "SELECT * FROM Standings WHERE Channel = ?1"},
};

Json OwnRow(const Board& board, const Json& entry) {
  Json own = {
      {"MyRank", entry[board.rank]}, {"MyScore", entry[board.score]}, {"MyName", entry["Name"]}, {"MyLv", entry["Lv"]}};
  for (int slot = 0; slot < kPartySize; ++slot)
    own[fmt::format("MyHero{}", slot)] = entry[fmt::format("{}{}", board.party, slot)];
  return own;
}

}  // namespace

Json SelectRanking(Context& context, const Request& request) {
  const int type = request.Int("R_Type", Range::Rows(std::size(kBoards)));
  const Board& board = kBoards[type];
  // Ranks are computed inside the subquery, before the filter, so the asker's rank counts the
  // whole channel. The text names four party slots, which must agree with the kPartySize that
  // OwnRow loops over.
  const std::string sql = fmt::format(
      "SELECT IDX, Name, Lv, {0}, {1}, {2}0, {2}1, {2}2, {2}3 FROM ({3}) WHERE {0} <= ?2 OR IDX = ?3 ORDER BY {0}",
      board.rank, board.score, board.party, board.source);

  Json reply = {{"R_Type", type}, {"Ranking", Json::array()}};
  // An asker ranked 250 comes as an extra last row, which fills the My members but stays out of
  // Ranking; one ranked 40 appears in both. An asker without a row gets no My members.
  for (const Json& entry : context.db.Rows(sql, context.Channel(), kListLength, context.account)) {
    if (entry[board.rank] <= kListLength) reply["Ranking"].push_back(entry);
    if (entry["IDX"] == context.account) reply.update(OwnRow(board, entry));
  }
  return reply;
}

}  // namespace tenfold::server
