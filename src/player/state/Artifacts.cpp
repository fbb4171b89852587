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
  const auto found = std::ranges::find(artifacts_, id, &Artifact::_ArtifactIDX);
  if (found == artifacts_.end()) throw std::out_of_range("the player has no artifact " + std::to_string(id));
  return static_cast<int>(found - artifacts_.begin());
}

void PlayerMgr::AddArtifact(int id, int type, int enchant, int awaken, int equip) {
  if (std::ranges::find(artifacts_, id, &Artifact::_ArtifactIDX) != artifacts_.end()) return;
  artifacts_.push_back({id, type, enchant, awaken, equip, false});
}

void PlayerMgr::AddArtifact(int type, int count, int awaken) {
  for (int made = 0; made < count; ++made) {
    const int id = CreateArtifactIDX();
    artifacts_.push_back({id, type, 0, awaken != 0 ? awaken : Csv().GetArtifactAwaken(type), 0, true});
    if (InventoryMgr::Instance()) InventoryMgr::Instance()->NewInventory();
    Network().UpdateArtifact(id, kCreated);
  }
}

// The smallest free id. Among n artifacts, one of 0 to n is always free.
int PlayerMgr::CreateArtifactIDX() const {
  List<bool> taken(artifacts_.size() + 1);
  for (const Artifact& artifact : artifacts_) {
    if (taken.HasIndex(artifact._ArtifactIDX)) taken[artifact._ArtifactIDX] = true;
  }
  return taken.IndexOf(false);
}

void PlayerMgr::RemoveArtifact(int id) {
  artifacts_.RemoveAt(FindArtifact(id));
  Network().DeleteArtifact(id);
}

void PlayerMgr::AddArtifactEnchant(int id, int levels) {
  artifacts_[FindArtifact(id)]._ArtifactEnchant += levels;
  Network().UpdateArtifact(id, kEnchanted);
}

void PlayerMgr::SetArtifactEquip(int id, int equip) {
  artifacts_[FindArtifact(id)]._ArtifactEquip = equip;
  Network().UpdateArtifact(id, equip > 0 ? kEquipped : kUnequipped);
}

int PlayerMgr::GetArtifactEquipCnt() const {
  return static_cast<int>(
      std::ranges::count_if(artifacts_, [](const Artifact& each) { return each._ArtifactEquip > 0; }));
}

void PlayerMgr::ResetArtifactAlarm() {
  for (Artifact& artifact : artifacts_) artifact._ArtifactAlarm = false;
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

float PlayerMgr::GetArtifactAbilityValue(int id, int abilitySlot) const {
  return Csv().GetArtifactAbilityValue(GetArtifactType(id), abilitySlot, GetArtifactAwaken(id));
}

float PlayerMgr::GetArtifactAbilityAddValue(int id, int abilitySlot) const {
  return Csv().GetArtifactAbilityAddValue(GetArtifactType(id), abilitySlot, GetArtifactAwaken(id));
}

float PlayerMgr::GetArtifactAbilityTotalValue(int id, int abilitySlot) const {
  const Artifact& artifact = artifacts_[FindArtifact(id)];
  return Csv().GetArtifactAbilityTotalValue(artifact._ArtifactType, artifact._ArtifactEnchant, abilitySlot,
                                            artifact._ArtifactAwaken);
}

float PlayerMgr::GetEquipAbilityForPlayer(AbilityType ability) const {
  constexpr int kSlotsForThePlayer = 2;
  float total = 0;
  for (const Artifact& artifact : artifacts_) {
    const int id = artifact._ArtifactIDX;
    if (artifact._ArtifactEquip <= 0 || GetArtifactTargetType(id) != ArtifactTargetType::All) continue;
    for (int slot = 0; slot < kSlotsForThePlayer; ++slot) {
      if (GetArtifactAbilityType(id, slot) == ability) total += GetArtifactAbilityTotalValue(id, slot);
    }
  }
  return total;
}

}  // namespace tenfold
