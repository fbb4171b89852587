#include "modes/arena/OpponentMgr.h"

#include <algorithm>

#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {
const LayoutClass<OpponentMgr> kOpponentMgr("OpponentMgr");
}  // namespace

Opponent* OpponentMgr::Find(int player) {
  const auto found = std::ranges::find(_Opponents, player, &Opponent::_PlayerIDX);
  return found == _Opponents.end() ? nullptr : &*found;
}

void OpponentMgr::Clear() {
  _Opponents.clear();
  _Selected = -1;
}

void OpponentMgr::Add(int player, const std::string& name, int level) {
  Opponent* opponent = Find(player);
  if (!opponent) opponent = &_Opponents.emplace_back();
  opponent->_PlayerIDX = player;
  opponent->_PlayerName = name;
  opponent->_PlayerLv = level;
}

void OpponentMgr::SetPlayerScore(int player, int score) {
  if (Opponent* opponent = Find(player)) opponent->_Score = score;
}

void OpponentMgr::SetPlayerRank(int player, int rank) {
  if (Opponent* opponent = Find(player)) opponent->_Rank = rank;
}

void OpponentMgr::SetFairyAlbum(int player, int fairy) {
  if (Opponent* opponent = Find(player)) opponent->_FairyAlbum = fairy;
}

void OpponentMgr::SetHero(int player, int slot, int hero, int grade, int awaken) {
  if (Opponent* opponent = Find(player)) opponent->_Heros[slot] = {hero, grade, awaken};
}

void OpponentMgr::AddEquip(int player, int type, int enchant, int awaken) {
  if (Opponent* opponent = Find(player)) opponent->_Equips.push_back({type, enchant, awaken});
}

void OpponentMgr::SetPartyBuff(int player) {
  Opponent* opponent = Find(player);
  if (!opponent) return;
  std::array<int, kPartySize> lineUp{};
  std::ranges::transform(opponent->_Heros, lineUp.begin(), &Opponent::Hero::_IDX);
  opponent->_PartyBuff = CSVMgr::Instance()->CalcPartyEffectBuffs(lineUp);
}

int OpponentMgr::GetWinPoint(int position) {
  constexpr Array<int, kPlaces> kPoints{{11, 13, 17}};
  return position >= 0 && position < kPlaces ? kPoints[position] : 0;
}

}  // namespace tenfold
