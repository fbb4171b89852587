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

void Opponent::SetPartyBuff() {
  std::array<int, kPartySize> lineUp{};
  std::ranges::transform(_Heros, lineUp.begin(), &Hero::_IDX);
  _PartyBuff = CSVMgr::Instance()->CalcPartyEffectBuffs(lineUp);
}

int Opponent::GetHeroSkillIDX(int slot, int skill) const {
  const int hero = _Heros[slot]._IDX;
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
  if (!opponent) {
    _Opponents.emplace_back(player, name, level);
    return;
  }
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
  if (Opponent* opponent = Find(player)) opponent->SetHero(slot, hero, grade, awaken);
}

void OpponentMgr::AddEquip(int player, int type, int enchant, int awaken) {
  if (Opponent* opponent = Find(player)) opponent->AddEquip(type, enchant, awaken);
}

void OpponentMgr::ResetEquipt(int player) {
  if (Opponent* opponent = Find(player)) opponent->_Equips.clear();
}

void OpponentMgr::Remove(int player) {
  std::erase_if(_Opponents, [&](const Opponent& opponent) { return opponent._PlayerIDX == player; });
}

void OpponentMgr::RemoveAt(int position) { _Opponents.RemoveAt(position); }

void OpponentMgr::SetPartyBuff(int player) {
  if (Opponent* opponent = Find(player)) opponent->SetPartyBuff();
}

int OpponentMgr::GetWinPoint(int position) {
  constexpr Array<int, kPlaces> kPoints{{11, 13, 17}};
  return position >= 0 && position < kPlaces ? kPoints[position] : 0;
}

}  // namespace tenfold
