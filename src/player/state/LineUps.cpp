/*
 * Works out the party effects of the three line-ups and sums up the levels and strength of the
 * main one. Each line-up has its own effect list and buff table, which change only when its check
 * method runs.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

void MatchPartyEffects(const PlayerMgr::LineUp& lineUp, List<int>& effects, PlayerMgr::PartyBuffs& buffs) {
  effects = Csv().CheckPartyEffect(lineUp);
  buffs = Csv().CalcPartyEffectBuffs(lineUp);
}

}  // namespace

void PlayerMgr::CheckTeamColor() { MatchPartyEffects(_HeroSlot, _TeamColor, _PartyBuff); }

void PlayerMgr::CheckTowerTeamColor() { MatchPartyEffects(_T_HeroSlot, _T_TeamColor, _T_PartyBuff); }

void PlayerMgr::CheckColosseumTeamColor() { MatchPartyEffects(_C_HeroSlot, _C_TeamColor, _C_PartyBuff); }

List<int> PlayerMgr::GetTeamColor() {
  // Slot setters leave the effects alone, so they are matched anew first; this also refreshes
  // _PartyBuff.
  CheckTeamColor();
  return _TeamColor;
}

std::string PlayerMgr::GetHeroNameInSlot(const Label* /*_Label*/, int _Num) const {
  return _Num < 0 ? "" : Csv().GetHeroName(_HeroSlot[_Num]);
}

int PlayerMgr::GetBestHeroLvInParty() const {
  int best = -1;
  for (int hero : _HeroSlot) {
    // GetHeroLv reads 0 for an empty slot, which would hide that the party is empty.
    if (hero >= 0) best = std::max(best, GetHeroLv(hero));
  }
  return best;
}

int PlayerMgr::GetHeroLvSum() const {
  int sum = 0;
  for (int hero : _HeroSlot) sum += GetHeroLv(hero);
  return sum;
}

double PlayerMgr::GetCombatPower() const {
  constexpr double kHpPerPoint = 10;
  double attack = 0, defence = 0, hp = 0;
  for (int hero : _HeroSlot) {
    if (hero < 0) continue;
    attack += Csv().GetTotalATK(hero, GetHeroLv(hero));
    defence += Csv().GetTotalDEF(hero, GetHeroLv(hero));
    hp += Csv().GetTotalHP(hero, GetHeroLv(hero));
  }
  // Attack 100, defence 50 and 1000 HP give 100 + 50 + 100 = 250.
  return attack + defence + hp / kHpPerPoint;
}

}  // namespace tenfold
