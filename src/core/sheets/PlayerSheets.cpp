/*
 * Loads the account levels, the rebirth skills and their shop order, and fills in the skill
 * descriptions. Each table is replaced only after its whole sheet has been read.
 */
#include "core/sheets/PlayerSheets.h"

#include <limits>
#include <stdexcept>

#include "core/sheets/ReadTable.h"
#include "core/sheets/ShownAbility.h"
#include "host/platform/Format.h"

namespace tenfold {

void PlayerSheets::LoadPlayer_Lv(std::string_view _CSV) {
  _Player_LvTable =
      ReadTable<Player_Lv>("Player_Lv", _CSV, [](const SheetRow& row, Player_Lv& r) { row.Read(r._IDX, r._NeedExp); });
}

void PlayerSheets::LoadPlayer_Skill(std::string_view _CSV) {
  _Player_SkillTable = ReadTable<Player_Skill>("Player_Skill", _CSV, [](const SheetRow& row, Player_Skill& r) {
    row.Read(r._IDX, r._Name, r._Description, r._EnchantPriceType, r._EnchantPriceValue, r._EnchantAddPriceValue,
             r._MaxEnchant, r._SkillAbility, r._SkillAbilityValue, r._SkillAbilityAddValue, r._RebirthCount);
  });
}

void PlayerSheets::LoadPlayer_SkillOrder(std::string_view _CSV) {
  // Has to match the place of _SkillTab in the Read call below. A tab other than 0 or 1 fails the
  // row, since there are two tables.
  constexpr int kTabColumn = 1;
  ReadGroups(_Player_SkillOrderTable, "Player_SkillOrder", _CSV, kTabColumn,
             [](const SheetRow& row, Player_SkillOrder& r) { row.Read(r._IDX, r._SkillTab, r._Player_Skill); });
}

int PlayerSheets::GetPlayerNeedExp(int level) const {
  // No amount of experience exceeds the largest int, so there is no passing the last level.
  return _Player_LvTable.Has(level) ? _Player_LvTable[level]._NeedExp : std::numeric_limits<int>::max();
}

std::string PlayerSheets::GetPlayerSkillDescription(int _IDX, int _Enchant, int _MaxEnchant) const {
  const auto shownAt = [&](int level) {
    return ShownAbilityValue(Row(_IDX)._SkillAbility, static_cast<float>(GetPlayerSkillAbilityTotalValue(_IDX, level)));
  };
  const std::string pattern = TextOf(Row(_IDX)._Description);
  try {
    // With a base of 10 and 5 per level, level 2 of 3 shows the values for 20 and 25; at level 3
    // of 3 both are 25.
    return Format(pattern, shownAt(_Enchant), shownAt(_Enchant < _MaxEnchant ? _Enchant + 1 : _Enchant));
  } catch (const std::invalid_argument&) {
    return pattern;  // A translator's slip should not take the shop down.
  }
}

}  // namespace tenfold
