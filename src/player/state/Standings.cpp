/*
 * Keeps the arena record and pays out finished seasons. SetSaveRank and SetSaveBattleRank hold a
 * season's result until the matching GetSave method mails the diamonds and clears the rank.
 */
#include "player/state/PlayerMgr.h"

#include "core/popups/Notices.h"
#include "player/state/SeasonReward.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr int kNothingToClaimText = 1645;

}  // namespace

void MailSeasonReward(int diamonds) {
  constexpr int kMailTitleText = 108;
  constexpr int kMailBodyText = 109;
  Network().InsertMail(kMailTitleText, kMailBodyText, ItemType::Goods, PaymentType::FreeCash, diamonds);
}

float PlayerMgr::GetColosseumWinRate() const {
  // With no fights counted the rate is 0, which also avoids dividing by zero.
  return _C_Cnt <= 0 ? 0 : static_cast<float>(_C_Win) / static_cast<float>(_C_Cnt);
}

void PlayerMgr::AddColosseumCnt() {
  ++_C_Cnt;
  Network().UpdateColosseum();
}

void PlayerMgr::AddColosseumWin(int _Score) {
  ++_C_Win;
  _C_Score += _Score;
  Network().UpdateColosseum();
  // Seasons are weekly, so it is the weekly record that the score has to beat.
  RecordIfBeaten(AchieveType::Weekly, GoalType::ArenaScore, _C_Score);
}

// Undoes one counted fight and returns its ticket.
void PlayerMgr::CancelColosseum() {
  constexpr int kTicket = ChargedItemType::ColosseumTicket;
  --_C_Cnt;
  Network().UpdateColosseum();
  // Worked out before the ticket is added. With a maximum of 5, holding 4 fills the stock and sets
  // the charge time to now; holding 2 keeps the running charge time.
  const bool refills = GetChargedItem(kTicket) + 1 >= Csv().GetChargedItemMax(kTicket);
  AddChargedItem(kTicket, 1, refills ? Now() : GetChargedTime(kTicket));
}

void PlayerMgr::SetSaveRank(int rank, int score, int players) {
  _SaveRank = rank;
  _SaveScore = score;
  _SaveLast = players;
}

void PlayerMgr::SetSaveBattleRank(int rank, int score, int players) {
  _SaveBattleRank = rank;
  _SaveBattleScore = score;
  _SaveBattleLast = players;
}

void PlayerMgr::GetSaveRank() {
  // A rank of 0 or less means nothing is waiting; the reward tables expect 1 or more.
  if (_SaveRank <= 0) return ShowNotice(kNothingToClaimText);
  MailSeasonReward(ArenaSeasonReward(_SaveRank, _SaveScore, _SaveLast));
  Network().UpdatePlayerCRank();
  // Without this a second call would mail the same season again.
  _SaveRank = 0;
  ShowNotice(kSentToMailboxText);
}

void PlayerMgr::GetSaveBattleRank() {
  constexpr int kRankingRewardSentText = 2289;
  if (_SaveBattleRank <= 0) return ShowNotice(kNothingToClaimText);
  MailSeasonReward(BattleSeasonReward(_SaveBattleRank, _SaveBattleScore, _SaveBattleLast));
  Network().UpdatePlayerBRank();
  // Only the rank is cleared, as it alone decides whether a claim is open.
  _SaveBattleRank = 0;
  ShowNotice(kRankingRewardSentText);
}

void PlayerMgr::SetGuildReward(int _Data, bool _Network) {
  _GuildReward = _Data;
  // Passing false changes the local value without telling the server.
  if (_Network) Network().UpdatePlayerGuildReward();
}

}  // namespace tenfold
