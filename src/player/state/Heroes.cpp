#include "player/state/PlayerMgr.h"

#include <algorithm>
#include "battle/field/UnitMgr.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "player/state/DuplicatePieces.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

bool PlayerMgr::AddHero(int hero, int _Log, bool _Network) {
  const int awaken = Csv().GetAwaken(hero);
  if (_Hero[hero].IsOwned()) {
    if (const int pieces = DuplicatePieces(awaken); pieces > 0) AddResource(Csv().GetAwakenItem(hero), pieces, true);
    return false;
  }

  SetHero(hero, 0, Csv().GetGrade(hero), awaken);
  _HeroNew[hero] = true;
  CheckHeroUP();
  if (_Network) Network().UpdateHero(hero, _Log);
  return true;
}

void PlayerMgr::SetHeroLv(int hero, int _Up) {
  _Hero[hero]._Lv += _Up;
  RecordBest(GoalType::BestHeroLevel, GetHeroLv(hero));
  Network().UpdateHero(hero, HeroSource::Growth);
}

void PlayerMgr::AddHeroGrade(int hero) {
  ++_Hero[hero]._Grade;
  Network().UpdateHero(hero, HeroSource::Growth);
  AddGoalProgress(GoalType::Promotions, 1);
}

void PlayerMgr::AddHeroAwaken(int hero) {
  ++_Hero[hero]._Awaken;
  CheckHeroUP();  // the next step costs more
  Network().UpdateHero(hero, HeroSource::Growth);
}

void PlayerMgr::MaxHeroGrade(int hero) {
  constexpr int kTopGrade = 4;
  _Hero[hero]._Grade = kTopGrade;
}

void PlayerMgr::MaxHeroAwaken(int hero) {
  constexpr int kTopAwakening = 5;
  _Hero[hero]._Awaken = kTopAwakening;
}

void PlayerMgr::ResetAllHeroLv() {
  for (Hero& hero : _Hero) {
    if (hero.IsOwned()) hero._Lv = 0;
  }
  Network().ResetHero();
}

double PlayerMgr::GetHeroAwakenItem(int hero) const { return GetResource(Csv().GetAwakenItem(hero)); }

double PlayerMgr::GetHeroUpgradeItem(int hero) const { return GetResource(Csv().GetUpgradeItem(hero)); }

int PlayerMgr::GetHeroSkillCount(int hero) const {
  constexpr int kSkillSlots = 6;
  return std::clamp(GetHeroAwaken(hero) + 1, 0, kSkillSlots);
}

List<int> PlayerMgr::GetHeroSkills(int hero) const {
  List<int> skills;
  for (int slot = 0; slot < GetHeroSkillCount(hero); ++slot) skills.push_back(Csv().GetSkillID(hero, slot));
  return skills;
}

int PlayerMgr::HeroCnt(int awaken, int race, int heroClass) const {
  const auto matches = [](int wanted, int actual) { return wanted == -1 || wanted == actual; };
  CSVMgr& sheets = Csv();
  int count = 0;
  for (int hero = 0; hero < _Hero.Count(); ++hero) {
    count += _Hero[hero].IsOwned() && matches(awaken, sheets.GetAwaken(hero)) && matches(race, sheets.GetRace(hero)) &&
             matches(heroClass, sheets.GetType(hero));
  }
  return count;
}

int PlayerMgr::HeroAwakenCnt(int atLeast) const {
  return static_cast<int>(std::ranges::count_if(_Hero, [&](const Hero& hero) { return hero._Awaken >= atLeast; }));
}

int PlayerMgr::HeroGradeCnt(int grade) const {
  return static_cast<int>(std::ranges::count(_Hero, grade, &Hero::_Grade));
}

int PlayerMgr::HeroMaxLv() const {
  int best = 0;
  for (const Hero& hero : _Hero) best = std::max(best, hero._Lv);
  return best;
}

int PlayerMgr::SumHeroGrade() const {
  int sum = 0;
  for (const Hero& hero : _Hero) sum += std::max(hero._Grade, 0);
  return sum;
}

float PlayerMgr::GetHeroGradeBuff() const { return static_cast<float>(SumHeroGrade()); }

float PlayerMgr::GetHeroCollectionBuff() const {
  constexpr int kBuffPerStar = 50;
  int stars = 0;
  for (const Hero& hero : _Hero) {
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

bool PlayerMgr::GetHeroUP(int hero) const { return hero < 0 ? _HeroUP.Contains(true) : _HeroUP[hero]; }

void PlayerMgr::CheckHeroClear() { _HeroNew.assign(_HeroNew.size(), false); }

int PlayerMgr::GetVoiceRotation() {
  if (_VoiceRotation >= UnitMgr::Instance()->GetHeroListCnt()) _VoiceRotation = 0;
  return _VoiceRotation;
}

void PlayerMgr::SetVoiceRotation() {
  if (++_VoiceRotation >= UnitMgr::Instance()->GetHeroListCnt()) _VoiceRotation = 0;
}

}  // namespace tenfold
