/*
 * Keeps the lists of living heroes and enemies, and works out from them who is the next target,
 * where the camera looks and where fighters stand. A search sorts the living list itself, so an
 * index into it holds only until the next search. Places are laid out by a Set method and mostly
 * used up by the matching Get. The enemy rows go by the direction that SetHeroBackPosition stored,
 * so the party has to be placed first.
 */
#include "battle/field/UnitMgr.h"

#include <algorithm>

#include "battle/field/Formation.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

const LayoutClass<UnitMgr> kUnitMgr("UnitMgr");

// A provoker at distance 9 goes before a non-provoker at 2; distance decides only between two of
// the same kind.
bool ComesFirst(const Unit& a, const Unit& b, const Unit& seeker) {
  const bool aProvokes = a.GetApplyBuff(AbilityType::Provocation);
  if (aProvokes != b.GetApplyBuff(AbilityType::Provocation)) return aProvokes;
  return glm::distance(a.Position(), seeker.Position()) < glm::distance(b.Position(), seeker.Position());
}

// The list keeps the order of its last search.
template <class T, class Compare>
Ref<T> ChooseTarget(List<Ref<T>>& candidates, Compare compare) {
  // Stable, so that candidates who rank equal keep the order of the search before.
  std::ranges::stable_sort(candidates, compare);
  return candidates.empty() ? nullptr : candidates[0];
}

glm::vec3 Take(List<glm::vec3>& places, int index) {
  const glm::vec3 place = places[index];
  places.RemoveAt(index);
  return place;
}

// A place is removed as it is handed out, so no two fighters share one; the list must still hold a
// place when this is called.
glm::vec3 TakeAny(List<glm::vec3>& places) { return Take(places, Service<Random>().Int(0, places.Count())); }

}  // namespace

void UnitMgr::Bind(Binder& layout) {
  layout.Field("_HeroMgr", _HeroMgr);
  layout.Field("_EnemyMgr", _EnemyMgr);
}

List<Ref<Fighter>> UnitMgr::Heroes() const { return {_HeroList.begin(), _HeroList.end()}; }

List<Ref<Fighter>> UnitMgr::Enemies() const { return {_EnemyList.begin(), _EnemyList.end()}; }

void UnitMgr::AddHeroList(HeroMgr* hero) {
  if (!_HeroList.Contains(hero)) _HeroList.push_back(hero);
}

void UnitMgr::AddEnemyList(EnemyMgr* enemy) {
  if (!_EnemyList.Contains(enemy)) _EnemyList.push_back(enemy);
}

void UnitMgr::RemoveHeroList(HeroMgr* hero) { _HeroList.Remove(hero); }

void UnitMgr::RemoveEnemyList(EnemyMgr* enemy) { _EnemyList.Remove(enemy); }

void UnitMgr::SetStatus(int heroRow) {
  for (const auto& hero : _HeroList) {
    if (hero->_TableNum != heroRow) continue;
    hero->SetStatus();
    hero->InitHP(false);
  }
}

Ref<HeroMgr> UnitMgr::FindHero(int partySlot) const {
  const auto found = std::ranges::find(_HeroList, partySlot, [](const auto& hero) { return hero->_SlotNum; });
  return found == _HeroList.end() ? nullptr : *found;
}

bool UnitMgr::HeroListCompare::operator()(const Ref<HeroMgr>& a, const Ref<HeroMgr>& b) const {
  return ComesFirst(*a, *b, *_Enemy);
}

bool UnitMgr::EnemyListCompare::operator()(const Ref<EnemyMgr>& a, const Ref<EnemyMgr>& b) const {
  return ComesFirst(*a, *b, *_Hero);
}

Ref<HeroMgr> UnitMgr::FindHero(const EnemyMgr* seeker) { return ChooseTarget(_HeroList, HeroListCompare{seeker}); }

Ref<EnemyMgr> UnitMgr::FindEnemy(const HeroMgr* seeker) { return ChooseTarget(_EnemyList, EnemyListCompare{seeker}); }

glm::vec3 UnitMgr::GetCameraPosition(glm::vec3 fallback) const {
  if (_HeroList.empty()) return fallback;
  glm::vec3 sum(0);
  for (const auto& hero : _HeroList) sum += hero->Position();
  return sum / static_cast<float>(_HeroList.Count());
}

float UnitMgr::GetCameraDistance() const {
  float widest = 0;
  for (const auto& one : _HeroList) {
    for (const auto& other : _HeroList) widest = std::max(widest, glm::distance(one->Position(), other->Position()));
  }
  return widest;
}

void UnitMgr::SetHeroCenterPosition() {
  _HeroPosition = {{-0.3f, 0, -0.3f}, {0.3f, 0, 0.3f}, {-0.3f, 0, 0.3f}, {0.3f, 0, -0.3f}};
}

glm::vec3 UnitMgr::GetHeroRandomPosition() { return TakeAny(_HeroPosition); }

void UnitMgr::SetHeroBackPosition(int x, int z) {
  glm::ivec2 side(x, z);
  if (x == 0 && z == 0) side = SideOf(static_cast<StageDirection>(Service<Random>().Int(0, 4)));
  // A diagonal has no direction, so the last one stays and the enemy rows go by it.
  if (DirectionOf(side) != StageDirection::None) direction = DirectionOf(side);

  // The spacing is the first hero's; with nobody left standing there is nobody to place.
  const float spacing = _HeroList.empty() ? 0 : _HeroList[0]->GetHeroBetweenSpace();
  _HeroPosition = LineUpInRows(RangesOf(_HeroList), side, spacing);
  _FixHeroPosition.clear();
  // Kept by name because a search reorders _HeroList, after which the indices of _HeroPosition no
  // longer match. GetHeroPosition throws for a hero who was not in the list at this point.
  for (int i = 0; i < _HeroList.Count(); ++i) _FixHeroPosition[_HeroList[i]->Owner().name] = _HeroPosition[i];
}

void UnitMgr::SetEnemyPosition(int type) {
  // Type 0 puts the corners at about 1.41 from the centre and the others at 1.5, which is close to
  // a circle; the narrow ring has 0.71 and 1.
  const float corner = type == 0 ? 1 : 0.5f;
  const float axis = type == 0 ? 1.5f : 1;
  _EnemyPosition = {{0, 0, -axis},         {0, 0, axis},         {-axis, 0, 0},       {axis, 0, 0},
                    {-corner, 0, -corner}, {corner, 0, -corner}, {corner, 0, corner}, {-corner, 0, corner}};
}

glm::vec3 UnitMgr::GetEnemyRandomPosition() { return TakeAny(_EnemyPosition); }

void UnitMgr::SetEnemyFrontPosition() {
  const float spacing = _EnemyList.empty() ? 0 : _EnemyList[0]->GetEnemyBetweenSpace();
  // Opposite the party's side: heroes lined up towards (1, 0) give enemy rows towards (-1, 0).
  _EnemyPosition = LineUpInRows(RangesOf(_EnemyList), -SideOf(direction), spacing);
}

// Taken from the front, so that places go out in the order that _EnemyList had when they were laid
// out.
glm::vec3 UnitMgr::GetEnemyPosition() { return Take(_EnemyPosition, 0); }

}  // namespace tenfold
