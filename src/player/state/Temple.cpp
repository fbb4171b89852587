/*
 * Stores the player's chosen god, grades a god from 0 to 5 by its tokens, and keeps a 50-second
 * cooldown as an absolute end time.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

constexpr double kTempleCoolSeconds = 50;

}  // namespace

void PlayerMgr::SetTemple(int _Num, bool _Network) {
  _Temple = _Num;
  if (_Network) Network().UpdatePlayerTemple();
}

int PlayerMgr::GetTempleGrade() const { return _Temple == TempleType::None ? 0 : GetTempleGrade(_Temple); }

int PlayerMgr::GetTempleGrade(int god) const {
  // These are running totals: 21 tokens meet 12 and 21 and give grade 2, while 11 give 0.
  constexpr std::array kTokensPerGrade{12, 21, 29, 35, 38};
  const double tokens = GetResource(Csv().GetTempleResource(god));
  return static_cast<int>(std::ranges::count_if(kTokensPerGrade, [&](int needed) { return tokens >= needed; }));
}

void PlayerMgr::SetTempleCool() { _TempleCool = Now() + kTempleCoolSeconds; }

double PlayerMgr::GetTempleCoolPer() const { return (_TempleCool - Now()) / kTempleCoolSeconds; }

}  // namespace tenfold
