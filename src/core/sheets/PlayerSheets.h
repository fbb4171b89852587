#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Abilities.h"

namespace tenfold {

/// "Player_Lv", "Player_Skill" and "Player_SkillOrder": the account's levels, the rebirth skills and their shop's tabs.
class PlayerSheets {
 public:
  struct Player_Lv {
    int _IDX, _NeedExp;
  };
  struct Player_Skill {
    int _IDX, _Name, _Description;
    int _EnchantPriceType;                          // the item paid
    int _EnchantPriceValue, _EnchantAddPriceValue;  // at level 0, and per level
    int _MaxEnchant;
    AbilityType _SkillAbility;
    int _SkillAbilityValue, _SkillAbilityAddValue;  // at level 0, and per level
    int _RebirthCount;                              // needed to buy it; negative keeps it out of the shop
  };
  struct Player_SkillOrder {
    int _IDX, _SkillTab;
    int _Player_Skill;  // counts only the skills that are in the shop
  };

  void LoadPlayer_Lv(std::string_view _CSV);
  void LoadPlayer_Skill(std::string_view _CSV);
  void LoadPlayer_SkillOrder(std::string_view _CSV);

  int GetPlayerMaxLv() const { return _Player_LvTable.Count() - 1; }
  /// The largest int for a level outside the sheet.
  int GetPlayerNeedExp(int level) const;

  int GetPlayerSkillCount() const { return _Player_SkillTable.Count(); }
  std::string GetPlayerSkillName(int _IDX) const { return TextOf(Row(_IDX)._Name); }
  /// Filled with the value at this level and at the next.
  std::string GetPlayerSkillDescription(int _IDX, int _Enchant, int _MaxEnchant) const;
  AbilityType GetPlayerSkillAbilityType(int _IDX) const { return Row(_IDX)._SkillAbility; }
  int GetPlayerSkillAbilityValue(int _IDX) const { return Row(_IDX)._SkillAbilityValue; }
  int GetPlayerSkillAbilityAddValue(int _IDX) const { return Row(_IDX)._SkillAbilityAddValue; }
  int GetPlayerSkillAbilityTotalValue(int _IDX, int _Enchant) const {
    return _Enchant < 0 ? 0 : Row(_IDX)._SkillAbilityValue + _Enchant * Row(_IDX)._SkillAbilityAddValue;
  }
  int GetPlayerSkillEnchantPriceType(int _IDX) const { return Row(_IDX)._EnchantPriceType; }
  int GetPlayerSkillEnchantPriceValue(int _IDX) const { return Row(_IDX)._EnchantPriceValue; }
  int GetPlayerSkillEnchantAddPriceValue(int _IDX) const { return Row(_IDX)._EnchantAddPriceValue; }
  int GetPlayerSkillEnchantTotalPriceValue(int _IDX, int _Enchant) const {
    return Row(_IDX)._EnchantPriceValue + _Enchant * Row(_IDX)._EnchantAddPriceValue;
  }
  int GetPlayerSkillMaxEnchant(int _IDX) const { return Row(_IDX)._MaxEnchant; }
  int GetPlayerSkillRebirthCount(int _IDX) const { return Row(_IDX)._RebirthCount; }

  int GetPlayer_SkillOrderCnt(int _Tab) const { return _Player_SkillOrderTable.at(_Tab).Count(); }
  int GetPlayer_Skill(int _Tab, int _Num) const { return _Player_SkillOrderTable.at(_Tab)[_Num]._Player_Skill; }

 private:
  const Player_Skill& Row(int skill) const { return _Player_SkillTable[skill]; }

  Table<Player_Lv> _Player_LvTable;
  Table<Player_Skill> _Player_SkillTable;
  std::array<Table<Player_SkillOrder>, 2> _Player_SkillOrderTable;  // by RebirthSkillType
};

}  // namespace tenfold
