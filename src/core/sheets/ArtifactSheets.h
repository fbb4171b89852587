#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Abilities.h"

namespace tenfold {

/// "Artifact" and the workshop's three sheets: the artifact types, what a fusion yields, and the odds of working them.
class ArtifactSheets {
 public:
  static constexpr int kAbilitySlots = 3;
  static constexpr int kArtifactGrades = 5;
  static constexpr int kArtifactAwakenLevels = 6;

  struct Artifact {
    int _Type, _Name, _Description;
    int _Grade, _Awaken;
    int _SellIDX, _SellPrice;
    int _EnchantPriceType, _EnchantPriceValue, _EnchantAddPriceValue, _MaxEnchant;
    int _TargetType, _TargetValue;  // an ArtifactTargetType, and the race, class or hero it matches
    std::array<AbilityType, kAbilitySlots> _ItemAbillity;
    std::array<int, kAbilitySlots> _ItemAbillityValue, _ItemAbillityAddValue;  // at enchant 0, and per enchant
  };
  struct Upgrade_Result {
    int _IDX, _Grade, _RewardID;
  };
  struct Awaken_Porbability {
    int _IDX, _Grade, _Awaken;
    int _Awaken_Porbability;  // per mille
  };
  struct Grade_Porbability {
    int _IDX;
    int _Grade_Porbability;  // per mille
  };

  void LoadArtifact(std::string_view _CSV);
  void LoadUpgrade_Result(std::string_view _CSV);
  void LoadAwaken_Porbability(std::string_view _CSV);
  void LoadGrade_Porbability(std::string_view _CSV);

  int GetArtifactCount() const { return _ArtifactTable.Count(); }
  std::string GetArtifactName(int _A_Type) const { return TextOf(_ArtifactTable[_A_Type]._Name); }
  std::string GetArtifactDescription(int _A_Type, int _A_Enchant, int _A_Awaken) const;
  int GetArtifactGrade(int _A_Type) const { return _ArtifactTable[_A_Type]._Grade; }
  int GetArtifactAwaken(int _A_Type) const { return _ArtifactTable[_A_Type]._Awaken; }
  int GetArtifactSellIDX(int _A_Type) const { return _ArtifactTable[_A_Type]._SellIDX; }
  int GetArtifactSellPrice(int _A_Type) const { return _ArtifactTable[_A_Type]._SellPrice; }
  int GetArtifactPriceType(int _A_Type) const { return _ArtifactTable[_A_Type]._EnchantPriceType; }
  int GetArtifactPriceValue(int _A_Type) const { return _ArtifactTable[_A_Type]._EnchantPriceValue; }
  int GetArtifactAddPriceValue(int _A_Type) const { return _ArtifactTable[_A_Type]._EnchantAddPriceValue; }
  int GetArtifactMaxEnchant(int _A_Type) const { return _ArtifactTable[_A_Type]._MaxEnchant; }
  int GetTargetType(int _A_Type) const { return _ArtifactTable[_A_Type]._TargetType; }
  int GetTargetValue(int _A_Type) const { return _ArtifactTable[_A_Type]._TargetValue; }

  AbilityType GetArtifactAbilityType(int _A_Type, int _AbilityIDX) const {
    return _ArtifactTable[_A_Type]._ItemAbillity.at(_AbilityIDX);
  }
  float GetArtifactAbilityValue(int _A_Type, int _AbilityIDX, int _A_Awaken) const;
  float GetArtifactAbilityAddValue(int _A_Type, int _AbilityIDX, int _A_Awaken) const;
  /// -1 for a slot whose base value is negative.
  float GetArtifactAbilityTotalValue(int _A_Type, int _Enchant, int _AbilityIDX, int _A_Awaken) const;

  /// What a fusion of this grade can yield, each result as often as its weight.
  const Table<Upgrade_Result>& GetUpgrade_Results(int _Grade) const { return _Upgrade_ResultTable.at(_Grade); }
  /// Both in per cent.
  float GetAwaken_Porbability(int _Grade, int _Awaken) const;
  float GetGrade_Porbability(int _Grade) const;

 private:
  Table<Artifact> _ArtifactTable;
  std::array<Table<Upgrade_Result>, kArtifactGrades> _Upgrade_ResultTable;
  std::array<std::array<Awaken_Porbability, kArtifactAwakenLevels>, kArtifactGrades> _Awaken_PorbabilityTable{};
  Table<Grade_Porbability> _Grade_PorbabilityTable;
};

}  // namespace tenfold
