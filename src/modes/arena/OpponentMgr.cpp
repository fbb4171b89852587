/*
 * Keeps the arena opponents in the order they were added and fills them in piece by piece. Add
 * opens an entry; the setters then look it up by player index through Find and drop their value
 * when nobody matches, so Add has to come first. The party effects are worked out once and stored,
 * which is why the heroes have to be set before SetPartyBuff. Skill and artifact figures are not
 * stored: each question goes to the sheets with the ids held here.
 */
#include "modes/arena/OpponentMgr.h"

#include <algorithm>
#include <utility>

#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {
const LayoutClass<OpponentMgr> kOpponentMgr("OpponentMgr");
}  // namespace

Opponent::Opponent(int _PlayerIDX, std::string _PlayerName, int _PlayerLv)
    : _PlayerIDX(_PlayerIDX), _PlayerName(std::move(_PlayerName)), _PlayerLv(_PlayerLv) {}

void Opponent::SetHero(int _SlotNum, int _HeroIDX, int _HeroGrade, int _HeroAwaken) {
  _Heros[_SlotNum] = {_HeroIDX, _HeroGrade, _HeroAwaken};
}

void Opponent::AddEquip(int _Type, int _Enchant, int _Awaken) { _Equips.push_back({_Type, _Enchant, _Awaken}); }

// An empty slot goes into the line-up as -1. A later SetHero does not touch the stored result, so
// this has to run again after one.
void Opponent::SetPartyBuff() {
  std::array<int, kPartySize> lineUp{};
  std::ranges::transform(_Heros, lineUp.begin(), &Hero::_IDX);
  _PartyBuff = CSVMgr::Instance()->CalcPartyEffectBuffs(lineUp);
}

int Opponent::GetHeroSkillIDX(int slot, int skill) const {
  const int hero = _Heros[slot]._IDX;
  // The sheet is not asked about an empty slot. `skill` is not checked here, so callers stay below
  // GetHeroSkillCount: a hero of awakening 2 has three skills, 0 to 2.
  return hero < 0 ? -1 : CSVMgr::Instance()->GetSkillID(hero, skill);
}

int Opponent::GetArtifactTargetType(int artifact) const {
  return CSVMgr::Instance()->GetTargetType(_Equips[artifact]._Type);
}

int Opponent::GetArtifactTargetValue(int artifact) const {
  return CSVMgr::Instance()->GetTargetValue(_Equips[artifact]._Type);
}

AbilityType Opponent::GetArtifactAbilityType(int artifact, int ability) const {
  return CSVMgr::Instance()->GetArtifactAbilityType(_Equips[artifact]._Type, ability);
}

float Opponent::GetArtifactAbilityValue(int artifact, int ability) const {
  const Artifact& equip = _Equips[artifact];
  return CSVMgr::Instance()->GetArtifactAbilityValue(equip._Type, ability, equip._Awaken);
}

float Opponent::GetArtifactAbilityAddValue(int artifact, int ability) const {
  const Artifact& equip = _Equips[artifact];
  return CSVMgr::Instance()->GetArtifactAbilityAddValue(equip._Type, ability, equip._Awaken);
}

float Opponent::GetArtifactAbilityTotalValue(int artifact, int ability) const {
  const Artifact& equip = _Equips[artifact];
  return CSVMgr::Instance()->GetArtifactAbilityTotalValue(equip._Type, equip._Enchant, ability, equip._Awaken);
}

// The pointer leads into the list itself, so it is for use at once, before an Add, Remove or Clear
// changes the list.
Opponent* OpponentMgr::Find(int player) {
  const auto found = std::ranges::find(_Opponents, player, &Opponent::_PlayerIDX);
  return found == _Opponents.end() ? nullptr : &*found;
}

void OpponentMgr::Clear() {
  _Opponents.clear();
  // A position chosen in the old list would point at somebody else in the next one.
  _Selected = -1;
}

void OpponentMgr::Add(int _PlayerIDX, const std::string& _PlayerName, int _PlayerLv) {
  Opponent* opponent = Find(_PlayerIDX);
  if (!opponent) {
    _Opponents.emplace_back(_PlayerIDX, _PlayerName, _PlayerLv);
    return;
  }
  opponent->_PlayerName = _PlayerName;
  opponent->_PlayerLv = _PlayerLv;
}

void OpponentMgr::SetPlayerScore(int _PlayerIDX, int _Score) {
  if (Opponent* opponent = Find(_PlayerIDX)) opponent->_Score = _Score;
}

void OpponentMgr::SetPlayerRank(int _PlayerIDX, int _Rank) {
  if (Opponent* opponent = Find(_PlayerIDX)) opponent->_Rank = _Rank;
}

void OpponentMgr::SetFairyAlbum(int _PlayerIDX, int _Fairy) {
  if (Opponent* opponent = Find(_PlayerIDX)) opponent->_FairyAlbum = _Fairy;
}

void OpponentMgr::SetHero(int _PlayerIDX, int _SlotNum, int _HeroIDX, int _HeroGrade, int _HeroAwaken) {
  if (Opponent* opponent = Find(_PlayerIDX)) opponent->SetHero(_SlotNum, _HeroIDX, _HeroGrade, _HeroAwaken);
}

void OpponentMgr::AddEquip(int _PlayerIDX, int _Type, int _Enchant, int _Awaken) {
  // This appends, so sending the artifacts of a listed player again would double them unless
  // ResetEquipt runs first.
  if (Opponent* opponent = Find(_PlayerIDX)) opponent->AddEquip(_Type, _Enchant, _Awaken);
}

void OpponentMgr::ResetEquipt(int _PlayerIDX) {
  if (Opponent* opponent = Find(_PlayerIDX)) opponent->_Equips.clear();
}

void OpponentMgr::Remove(int _PlayerIDX) {
  // Those behind the removed player move up: with players 7, 8 and 9 listed, removing 8 puts 9 at
  // position 1.
  std::erase_if(_Opponents, [&](const Opponent& opponent) { return opponent._PlayerIDX == _PlayerIDX; });
}

void OpponentMgr::RemoveAt(int _Num) { _Opponents.RemoveAt(_Num); }

void OpponentMgr::SetPartyBuff(int _PlayerIDX) {
  if (Opponent* opponent = Find(_PlayerIDX)) opponent->SetPartyBuff();
}

int OpponentMgr::GetWinPoint(int _Num) {
  constexpr Array<int, kPlaces> kPoints{{11, 13, 17}};
  // The points hang on the position alone, not on who holds it: position 0 gives 11, position 2
  // gives 17, and -1 or 3 gives 0.
  return _Num >= 0 && _Num < kPlaces ? kPoints[_Num] : 0;
}

}  // namespace tenfold
