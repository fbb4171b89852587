/*
 * Keeps the strongest artifacts worn and enchants them while that is cheap. Both habits decide
 * from the player's state and return before the first tap if there is nothing to gain. Cell
 * numbers in the tap paths are places in the list of worn artifacts, so that list has to keep the
 * order of the cells.
 */
#include <algorithm>

#include "heroes/artifacts/EquipMgr.h"
#include "heroes/inventory/InventoryMgr.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

/// The ids of the worn artifacts in the order of their cells, or of the others.
List<int> Artifacts(bool worn) {
  List<int> ids;
  for (int position = 0; position < Player().GetArtifactCnt(); ++position) {
    const int id = Player().GetArtifactIDX(position);
    if ((Player().GetArtifactEquip(id) > 0) == worn) ids.push_back(id);
  }
  return ids;
}

/// One that serves everybody beats one of the next grade that serves a few.
int Worth(int id) {
  // Grade 2 for everybody gives 2 * 2 + 3 = 7, which beats grade 3 for a few with 6 but not grade
  // 4 with 8.
  return 2 * Player().GetArtifactGrade(id) + (Player().GetArtifactTargetType(id) == ArtifactTargetType::All ? 3 : 0);
}

bool IsCheapToEnchant(int id) {
  constexpr double kShareOfStones = 0.1;  // The rest is for rebirth skills.
  const int type = Player().GetArtifactType(id);
  const int level = Player().GetArtifactEnchant(id);
  // The price rises by a fixed step per level. With a base of 100 and a step of 20, level 5 costs
  // 200, which needs 2000 stones in hand to count as cheap.
  const int price = Sheet().GetArtifactPriceValue(type) + level * Sheet().GetArtifactAddPriceValue(type);
  return level < Player().GetArtifactMaxEnchant(id) &&
         price <= kShareOfStones * Player().GetResource(PaymentType::RebirthStone);
}

}  // namespace

void WearArtifacts(Bot& bot) {
  const List<int> spare = Artifacts(false);
  if (spare.empty()) return;
  const List<int> worn = Artifacts(true);
  const int best = std::ranges::max(spare, {}, Worth);
  const auto worst = std::ranges::min_element(worn, {}, Worth);
  const bool isFull = worn.Count() > EquipMgr::GetSlotCnt();
  // A tie keeps what is worn, or two equals would be swapped on every visit.
  if (isFull && Worth(*worst) >= Worth(best)) return;

  bot.Tap("BottomUIMgr/Artifacts");
  if (isFull) bot.Tap(fmt::format("EquipMgr/{}/Equip", worst - worn.begin()));
  // The count is read after the tap above, so it takes account of a cell which that tap has
  // emptied.
  bot.Tap(fmt::format("EquipMgr/{}/Equip", Player().GetArtifactEquipCnt()));
  bot.WaitFor("InventoryMgr/0");
  // The inventory has an order of its own, so the entry is looked up by id once the list is on
  // screen. The search relies on `best` being in it.
  int entry = 0;
  while (InventoryMgr::Instance()->GetEntry(entry)._ItemIDX != best) ++entry;
  bot.TapEntry("InventoryMgr", entry);
  bot.TapAndConfirm("InventoryMgr/Use");
}

bool WantsToEnchant() { return std::ranges::any_of(Artifacts(true), IsCheapToEnchant); }

void EnchantArtifacts(Bot& bot) {
  const List<int> worn = Artifacts(true);
  const auto artifact = std::ranges::find_if(worn, IsCheapToEnchant);
  if (artifact == worn.end()) return;
  bot.Tap("BottomUIMgr/Artifacts");
  // Level, price and stones are read anew before each enchantment below, so the tapping ends at
  // the highest level or once the next step exceeds the share.
  bot.Tap(fmt::format("EquipMgr/{}/Enchant", artifact - worn.begin()));
  while (IsCheapToEnchant(*artifact)) bot.Tap("ArtifactMgr/Enchant");
}

}  // namespace tenfold::bot
