#include "features/ranking/RankingMgr.h"
#include "host/platform/Format.h"
#include "net/protocol/Request.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

using namespace protocol;

namespace {

// The members in which a leaderboard's entries keep their values.
struct Board {
  const char* rank;
  const char* score;
  const char* heroPrefix;
  int scoreOffset;  // stages are stored from 0 and shown from 1
};

constexpr Array<Board, 3> kBoards{{{
    {"S_Rank", "A_Value", "HeroSlot", 1},
    {"R_Rank", "Resurrection", "HeroSlot", 0},
    {"C_Rank", "C_Score", "C_HeroSlot", 0},
}}};

PlayerMgr::LineUp ReadLineUp(const Json& data, std::string_view prefix) {
  PlayerMgr::LineUp heroes;
  for (int slot = 0; slot < kPartySize; ++slot) heroes[slot] = HeroOrNone(data[Format("{0}{1}", prefix, slot)]);
  return heroes;
}

}  // namespace

void NetworkMgr::SelectRanking(int _Type) {
  Send({"SelectRanking.php",
        {{"R_Type", _Type}, {"Channel", PlayerMgr::Instance()->GetChannel()}},
        "SelectRanking",
        &NetworkMgr::SelectRankingReceive});
}

void NetworkMgr::SelectRankingReceive(const Json& _Data) {
  RankingMgr& screen = *RankingMgr::Instance();
  if (_Data.IsNull() || IsSuperseded() || !screen.IsShowing() || _Data.Int("R_Type") != screen.GetSelectTab()) return;
  const Board& board = kBoards[screen.GetSelectTab()];
  for (const Json& entry : _Data["Ranking"].Items()) {
    const PlayerMgr::LineUp heroes = ReadLineUp(entry, board.heroPrefix);
    screen.SetRanking(entry.Int(board.rank), entry.Int(board.score) + board.scoreOffset, entry.Int("Lv"),
                      entry.String("Name"), heroes[0], heroes[1], heroes[2], heroes[3]);
  }
  if (_Data.Has("MyRank")) {
    // Only the stage's count is shifted; the other boards show the player's score as the server wrote it.
    const std::string score =
        board.scoreOffset == 0 ? _Data.String("MyScore") : ToText(_Data.Int("MyScore") + board.scoreOffset);
    screen.SetMyRanking(_Data.Int("MyRank"), score, _Data.Int("MyLv"), _Data.String("MyName"),
                        ReadLineUp(_Data, "MyHero"));
  }
  screen.SetScroll();
}

}  // namespace tenfold
