/*
 * Keeps level, grade and awakening of each hero by sheet row, and derives counts, buffs and skills
 * from them. Ownership is not stored apart: a level of 0 or more is what makes a hero owned, so
 * code that writes levels also decides ownership. Changes are stored first and then sent to the
 * server, and some feed the goal counters as well. Which heroes can awaken is cached by
 * CheckHeroUP and only read by GetHeroUP.
 */
#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "battle/field/UnitMgr.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "player/state/DuplicatePieces.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

bool PlayerMgr::AddHero(int _IDX, int _Log, bool _Network) {
  const int awaken = Csv().GetAwaken(_IDX);
  if (_Hero[_IDX].IsOwned()) {
    // The pieces depend on the awakening in the sheet, not on the one the owned hero has reached.
    if (const int pieces = DuplicatePieces(awaken); pieces > 0) AddResource(Csv().GetAwakenItem(_IDX), pieces, true);
    return false;
  }

  SetHero(_IDX, 0, Csv().GetGrade(_IDX), awaken);
  _HeroNew[_IDX] = true;
  // Comes after SetHero, because the check reads the new hero's awakening.
  CheckHeroUP();
  if (_Network) Network().UpdateHero(_IDX, _Log);
  return true;
}

void PlayerMgr::SetHeroLv(int _IDX, int _Up) {
  // The hero must be owned: adding 1 to the -1 of an unowned one would make it count as owned,
  // with its grade and awakening still at -1.
  _Hero[_IDX]._Lv += _Up;
  RecordBest(GoalType::BestHeroLevel, GetHeroLv(_IDX));
  Network().UpdateHero(_IDX, HeroSource::Growth);
}

void PlayerMgr::AddHeroGrade(int _IDX) {
  ++_Hero[_IDX]._Grade;
  Network().UpdateHero(_IDX, HeroSource::Growth);
  AddGoalProgress(GoalType::Promotions, 1);
}

void PlayerMgr::AddHeroAwaken(int _IDX) {
  ++_Hero[_IDX]._Awaken;
  CheckHeroUP();  // the next step costs more
  Network().UpdateHero(_IDX, HeroSource::Growth);
}

void PlayerMgr::MaxHeroGrade(int _IDX) {
  constexpr int kTopGrade = 4;
  _Hero[_IDX]._Grade = kTopGrade;
}

void PlayerMgr::MaxHeroAwaken(int _IDX) {
  constexpr int kTopAwakening = 5;
  _Hero[_IDX]._Awaken = kTopAwakening;
}

void PlayerMgr::ResetAllHeroLv() {
  for (Hero& hero : _Hero) {
    // Without this test the 0 would turn the unowned heroes into owned ones.
    if (hero.IsOwned()) hero._Lv = 0;
  }
  Network().ResetHero();
}

double PlayerMgr::GetHeroAwakenItem(int _IDX) const { return GetResource(Csv().GetAwakenItem(_IDX)); }

double PlayerMgr::GetHeroUpgradeItem(int _IDX) const { return GetResource(Csv().GetUpgradeItem(_IDX)); }

int PlayerMgr::GetHeroSkillCount(int _IDX) const {
  constexpr int kSkillSlots = 6;
  // Awakening 0 opens one skill and awakening 5 all six; an unowned hero, at -1, gets none.
  return std::clamp(GetHeroAwaken(_IDX) + 1, 0, kSkillSlots);
}

List<int> PlayerMgr::GetHeroSkills(int _IDX) const {
  List<int> skills;
  for (int slot = 0; slot < GetHeroSkillCount(_IDX); ++slot) skills.push_back(Csv().GetSkillID(_IDX, slot));
  return skills;
}

int PlayerMgr::HeroCnt(int _Awaken, int _Race, int _Class) const {
  const auto matches = [](int wanted, int actual) { return wanted == -1 || wanted == actual; };
  CSVMgr& sheets = Csv();
  int count = 0;
  for (int hero = 0; hero < _Hero.Count(); ++hero) {
    count += _Hero[hero].IsOwned() && matches(_Awaken, sheets.GetAwaken(hero)) &&
             matches(_Race, sheets.GetRace(hero)) && matches(_Class, sheets.GetType(hero));
  }
  return count;
}

int PlayerMgr::HeroAwakenCnt(int _Awaken) const {
  // Counts by the awakening reached, at least the one asked for, whereas HeroCnt compares the
  // sheet's for an exact match.
  return static_cast<int>(std::ranges::count_if(_Hero, [&](const Hero& hero) { return hero._Awaken >= _Awaken; }));
}

int PlayerMgr::HeroGradeCnt(int _Grade) const {
  return static_cast<int>(std::ranges::count(_Hero, _Grade, &Hero::_Grade));
}

int PlayerMgr::HeroMaxLv() const {
  int best = 0;
  for (const Hero& hero : _Hero) best = std::max(best, hero._Lv);
  return best;
}

int PlayerMgr::SumHeroGrade() const {
  int sum = 0;
  // An unowned hero's -1 is raised to 0, so grades 3, 2 and -1 sum to 5.
  for (const Hero& hero : _Hero) sum += std::max(hero._Grade, 0);
  return sum;
}

float PlayerMgr::GetHeroGradeBuff() const { return static_cast<float>(SumHeroGrade()); }

float PlayerMgr::GetHeroCollectionBuff() const {
  constexpr int kBuffPerStar = 50;
  int stars = 0;
  for (const Hero& hero : _Hero) {
    // Awakening 0 is worth one star: two heroes at 0 and 2 have 1 + 3 = 4 stars, a buff of 200.
    if (hero.IsOwned()) stars += hero._Awaken + 1;
  }
  return static_cast<float>(kBuffPerStar * stars);
}

// A hero without a piece item has a balance of -1, and so never qualifies.
void PlayerMgr::CheckHeroUP() {
  for (int hero = 0; hero < _Hero.Count(); ++hero) {
    _HeroUP[hero] = GetHeroAwakenItem(hero) >= HeroInfoMgr::GetHeroAwakenItem(hero) &&
                    GetHeroAwaken(hero) < Csv().GetHeroMaxAwaken(hero);
  }
}

bool PlayerMgr::GetHeroUP(int _IDX) const { return _IDX < 0 ? _HeroUP.Contains(true) : _HeroUP[_IDX]; }

void PlayerMgr::CheckHeroClear() { _HeroNew.assign(_HeroNew.size(), false); }

int PlayerMgr::GetVoiceRotation() {
  // The hero list may have become shorter since the last advance, so the stored place is checked
  // again before use.
  if (_VoiceRotation >= UnitMgr::Instance()->GetHeroListCnt()) _VoiceRotation = 0;
  return _VoiceRotation;
}

void PlayerMgr::SetVoiceRotation() {
  if (++_VoiceRotation >= UnitMgr::Instance()->GetHeroListCnt()) _VoiceRotation = 0;
}

}  // namespace tenfold
