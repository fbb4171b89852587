#include "player/state/PlayerMgr.h"

#include <algorithm>
#include <stdexcept>
#include "heroes/inventory/InventoryMgr.h"
#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

namespace {

// What a write tells the server's artifact log.
enum ArtifactLog { kCreated, kEnchanted, kUnequipped, kEquipped };

}  // namespace

int PlayerMgr::FindArtifact(int id) const {
  const auto found = std::ranges::find(_Artifacts, id, &Artifact::_ArtifactIDX);
  if (found == _Artifacts.end()) throw std::out_of_range("the player has no artifact " + std::to_string(id));
  return static_cast<int>(found - _Artifacts.begin());
}

void PlayerMgr::AddArtifact(int id, int type, int enchant, int awaken, int equip) {
  if (std::ranges::find(_Artifacts, id, &Artifact::_ArtifactIDX) != _Artifacts.end()) return;
  _Artifacts.push_back({id, type, enchant, awaken, equip, false});
}

void PlayerMgr::AddArtifact(int type, int count, int awaken) {
  for (int made = 0; made < count; ++made) {
    const int id = CreateArtifactIDX();
    _Artifacts.push_back({id, type, 0, awaken != 0 ? awaken : Csv().GetArtifactAwaken(type), 0, true});
    if (InventoryMgr::Instance()) InventoryMgr::Instance()->NewInventory();
    Network().UpdateArtifact(id, kCreated);
  }
}

// The smallest free id. Among n artifacts, one of 0 to n is always free.
int PlayerMgr::CreateArtifactIDX() const {
  List<bool> taken(_Artifacts.size() + 1);
  for (const Artifact& artifact : _Artifacts) {
    if (taken.HasIndex(artifact._ArtifactIDX)) taken[artifact._ArtifactIDX] = true;
  }
  return taken.IndexOf(false);
}

void PlayerMgr::RemoveArtifact(int id) {
  _Artifacts.RemoveAt(FindArtifact(id));
  Network().DeleteArtifact(id);
}

void PlayerMgr::AddArtifactEnchant(int id, int levels) {
  _Artifacts[FindArtifact(id)]._ArtifactEnchant += levels;
  Network().UpdateArtifact(id, kEnchanted);
}

void PlayerMgr::SetArtifactEquip(int id, int equip) {
  _Artifacts[FindArtifact(id)]._ArtifactEquip = equip;
  Network().UpdateArtifact(id, equip > 0 ? kEquipped : kUnequipped);
}

int PlayerMgr::GetArtifactEquipCnt() const {
  return static_cast<int>(
      std::ranges::count_if(_Artifacts, [](const Artifact& each) { return each._ArtifactEquip > 0; }));
}

void PlayerMgr::ResetArtifactAlarm() {
  for (Artifact& artifact : _Artifacts) artifact._ArtifactAlarm = false;
}

int PlayerMgr::GetArtifactGrade(int id) const { return Csv().GetArtifactGrade(GetArtifactType(id)); }

int PlayerMgr::GetArtifactMaxEnchant(int id) const {
  constexpr int kLevelsPerAwakening = 5;
  return Csv().GetArtifactMaxEnchant(GetArtifactType(id)) + kLevelsPerAwakening * GetArtifactAwaken(id);
}

std::string PlayerMgr::GetArtifactName(int id) const { return Csv().GetArtifactName(GetArtifactType(id)); }

std::string PlayerMgr::GetArtifactDescription(int id) const {
  return Csv().GetArtifactDescription(GetArtifactType(id), GetArtifactEnchant(id), GetArtifactAwaken(id));
}

int PlayerMgr::GetArtifactSellIDX(int id) const { return Csv().GetArtifactSellIDX(GetArtifactType(id)); }

int PlayerMgr::GetArtifactTargetType(int id) const { return Csv().GetTargetType(GetArtifactType(id)); }

int PlayerMgr::GetArtifactTargetValue(int id) const { return Csv().GetTargetValue(GetArtifactType(id)); }

AbilityType PlayerMgr::GetArtifactAbilityType(int id, int abilitySlot) const {
  return Csv().GetArtifactAbilityType(GetArtifactType(id), abilitySlot);
}

float PlayerMgr::GetArtifactAbilityTotalValue(int id, int abilitySlot) const {
  const Artifact& artifact = _Artifacts[FindArtifact(id)];
  return Csv().GetArtifactAbilityTotalValue(artifact._ArtifactType, artifact._ArtifactEnchant, abilitySlot,
                                            artifact._ArtifactAwaken);
}

float PlayerMgr::GetEquipAbilityForPlayer(AbilityType ability) const {
  constexpr int kSlotsForThePlayer = 2;
  float total = 0;
  for (const Artifact& artifact : _Artifacts) {
    const int id = artifact._ArtifactIDX;
    if (artifact._ArtifactEquip <= 0 || GetArtifactTargetType(id) != ArtifactTargetType::All) continue;
    for (int slot = 0; slot < kSlotsForThePlayer; ++slot) {
      if (GetArtifactAbilityType(id, slot) == ability) total += GetArtifactAbilityTotalValue(id, slot);
    }
  }
  return total;
}

}  // namespace tenfold
