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

  void LoadPlayer_Lv(std::string_view csv);
  void LoadPlayer_Skill(std::string_view csv);
  void LoadPlayer_SkillOrder(std::string_view csv);

  int GetPlayerMaxLv() const { return _Player_LvTable.Count() - 1; }
  /// The largest int for a level outside the sheet.
  int GetPlayerNeedExp(int level) const;

  int GetPlayerSkillCount() const { return _Player_SkillTable.Count(); }
  std::string GetPlayerSkillName(int skill) const { return TextOf(Row(skill)._Name); }
  /// Filled with the value at this level and at the next.
  std::string GetPlayerSkillDescription(int skill, int enchant, int maxEnchant) const;
  AbilityType GetPlayerSkillAbilityType(int skill) const { return Row(skill)._SkillAbility; }
  int GetPlayerSkillAbilityValue(int skill) const { return Row(skill)._SkillAbilityValue; }
  int GetPlayerSkillAbilityAddValue(int skill) const { return Row(skill)._SkillAbilityAddValue; }
  int GetPlayerSkillAbilityTotalValue(int skill, int enchant) const {
    return enchant < 0 ? 0 : Row(skill)._SkillAbilityValue + enchant * Row(skill)._SkillAbilityAddValue;
  }
  int GetPlayerSkillEnchantPriceType(int skill) const { return Row(skill)._EnchantPriceType; }
  int GetPlayerSkillEnchantPriceValue(int skill) const { return Row(skill)._EnchantPriceValue; }
  int GetPlayerSkillEnchantAddPriceValue(int skill) const { return Row(skill)._EnchantAddPriceValue; }
  int GetPlayerSkillEnchantTotalPriceValue(int skill, int enchant) const {
    return Row(skill)._EnchantPriceValue + enchant * Row(skill)._EnchantAddPriceValue;
  }
  int GetPlayerSkillMaxEnchant(int skill) const { return Row(skill)._MaxEnchant; }
  int GetPlayerSkillRebirthCount(int skill) const { return Row(skill)._RebirthCount; }

  int GetPlayer_SkillOrderCnt(int tab) const { return _Player_SkillOrderTable.at(tab).Count(); }
  int GetPlayer_Skill(int tab, int position) const { return _Player_SkillOrderTable.at(tab)[position]._Player_Skill; }

 private:
  const Player_Skill& Row(int skill) const { return _Player_SkillTable[skill]; }

  Table<Player_Lv> _Player_LvTable;
  Table<Player_Skill> _Player_SkillTable;
  std::array<Table<Player_SkillOrder>, 2> _Player_SkillOrderTable;  // by RebirthSkillType
};

}  // namespace tenfold
