/*
 * Keeps the player's artifacts and answers questions about them. Callers name an artifact by its
 * id, which FindArtifact turns into a position in the list. Creating, enchanting, equipping and
 * removing also send a request to the server, while the AddArtifact that takes an id changes the
 * list alone. Most getters read the type, level or awakening from the list and look up the rest in
 * the sheets.
 */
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

// Searches the whole list and throws for an unknown id, so callers need no check of the result.
// The position holds only until an artifact is removed.
int PlayerMgr::FindArtifact(int id) const {
  const auto found = std::ranges::find(artifacts_, id, &Artifact::_ArtifactIDX);
  if (found == artifacts_.end()) throw std::out_of_range("the player has no artifact " + std::to_string(id));
  return static_cast<int>(found - artifacts_.begin());
}

void PlayerMgr::AddArtifact(int _A_IDX, int _A_Type, int _A_Enchant, int _A_Awaken, int _A_Equip) {
  // An id that is already present keeps its first entry, and the new values are dropped.
  if (std::ranges::find(artifacts_, _A_IDX, &Artifact::_ArtifactIDX) != artifacts_.end()) return;
  artifacts_.push_back({_A_IDX, _A_Type, _A_Enchant, _A_Awaken, _A_Equip, false});
}

// Makes _A_Cnt separate artifacts, each with its own id and its alarm set. An awakening of 0
// stands for the starting awakening that the sheet gives the type.
void PlayerMgr::AddArtifact(int _A_Type, int _A_Cnt, int _A_Awaken) {
  for (int made = 0; made < _A_Cnt; ++made) {
    // Has to be asked for in each round, after the previous artifact was added, because the search
    // for a free id looks at the list.
    const int id = CreateArtifactIDX();
    artifacts_.push_back({id, _A_Type, 0, _A_Awaken != 0 ? _A_Awaken : Csv().GetArtifactAwaken(_A_Type), 0, true});
    InventoryMgr::Instance()->NewInventory();
    Network().UpdateArtifact(id, kCreated);
  }
}

// The smallest free id. Among n artifacts, one of 0 to n is always free.
int PlayerMgr::CreateArtifactIDX() const {
  // One flag more than there are artifacts guarantees a free one. With the ids 0, 1 and 3 there
  // are four flags, and the result is 2; an empty list gives 0. Ids beyond the flags can be
  // skipped, since they take none of the candidates. The id of a removed artifact can be given out
  // again.
  List<bool> taken(artifacts_.size() + 1);
  for (const Artifact& artifact : artifacts_) {
    if (taken.HasIndex(artifact._ArtifactIDX)) taken[artifact._ArtifactIDX] = true;
  }
  return taken.IndexOf(false);
}

void PlayerMgr::RemoveArtifact(int _A_IDX) {
  Network().DeleteArtifact(_A_IDX);
  artifacts_.RemoveAt(FindArtifact(_A_IDX));
}

void PlayerMgr::AddArtifactEnchant(int _A_IDX, int _Enchant) {
  // _Enchant is the number of levels to add, not the new level.
  artifacts_[FindArtifact(_A_IDX)]._ArtifactEnchant += _Enchant;
  Network().UpdateArtifact(_A_IDX, kEnchanted);
}

void PlayerMgr::SetArtifactEquip(int _A_IDX, int _Equip) {
  artifacts_[FindArtifact(_A_IDX)]._ArtifactEquip = _Equip;
  // Any positive value counts as equipped, the same test that GetArtifactEquipCnt and
  // GetEquipAbilityForPlayer use.
  Network().UpdateArtifact(_A_IDX, _Equip > 0 ? kEquipped : kUnequipped);
}

int PlayerMgr::GetArtifactEquipCnt() const {
  return static_cast<int>(
      std::ranges::count_if(artifacts_, [](const Artifact& each) { return each._ArtifactEquip > 0; }));
}

void PlayerMgr::ResetArtifactAlarm() {
  for (Artifact& artifact : artifacts_) artifact._ArtifactAlarm = false;
}

int PlayerMgr::GetArtifactGrade(int _A_IDX) const { return Csv().GetArtifactGrade(GetArtifactType(_A_IDX)); }

int PlayerMgr::GetArtifactMaxEnchant(int _A_IDX) const {
  constexpr int kLevelsPerAwakening = 5;
  // Each awakening raises the sheet's limit: a limit of 20 with two awakenings becomes 20 + 5 * 2
  // = 30.
  return Csv().GetArtifactMaxEnchant(GetArtifactType(_A_IDX)) + kLevelsPerAwakening * GetArtifactAwaken(_A_IDX);
}

std::string PlayerMgr::GetArtifactName(int _A_IDX) const { return Csv().GetArtifactName(GetArtifactType(_A_IDX)); }

std::string PlayerMgr::GetArtifactDescription(int _A_IDX) const {
  return Csv().GetArtifactDescription(GetArtifactType(_A_IDX), GetArtifactEnchant(_A_IDX), GetArtifactAwaken(_A_IDX));
}

int PlayerMgr::GetArtifactSellIDX(int _A_IDX) const { return Csv().GetArtifactSellIDX(GetArtifactType(_A_IDX)); }

int PlayerMgr::GetArtifactTargetType(int _A_IDX) const { return Csv().GetTargetType(GetArtifactType(_A_IDX)); }

int PlayerMgr::GetArtifactTargetValue(int _A_IDX) const { return Csv().GetTargetValue(GetArtifactType(_A_IDX)); }

AbilityType PlayerMgr::GetArtifactAbilityType(int _A_IDX, int _AbilityIDX) const {
  return Csv().GetArtifactAbilityType(GetArtifactType(_A_IDX), _AbilityIDX);
}

float PlayerMgr::GetArtifactAbilityValue(int _A_IDX, int _AbilityIDX) const {
  return Csv().GetArtifactAbilityValue(GetArtifactType(_A_IDX), _AbilityIDX, GetArtifactAwaken(_A_IDX));
}

float PlayerMgr::GetArtifactAbilityAddValue(int _A_IDX, int _AbilityIDX) const {
  return Csv().GetArtifactAbilityAddValue(GetArtifactType(_A_IDX), _AbilityIDX, GetArtifactAwaken(_A_IDX));
}

float PlayerMgr::GetArtifactAbilityTotalValue(int _A_IDX, int _AbilityIDX) const {
  // Reads the entry once, where the separate getters would search the list for each value.
  const Artifact& artifact = artifacts_[FindArtifact(_A_IDX)];
  return Csv().GetArtifactAbilityTotalValue(artifact._ArtifactType, artifact._ArtifactEnchant, _AbilityIDX,
                                            artifact._ArtifactAwaken);
}

// Adds up one ability over the equipped artifacts whose target is All; others are left out. An
// artifact that has the ability in both slots counts with both, so values of 5 and 3 add 8. The
// total is 0 when nothing matches.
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
