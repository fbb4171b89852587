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

  void LoadArtifact(std::string_view csv);
  void LoadUpgrade_Result(std::string_view csv);
  void LoadAwaken_Porbability(std::string_view csv);
  void LoadGrade_Porbability(std::string_view csv);

  int GetArtifactCount() const { return _ArtifactTable.Count(); }
  std::string GetArtifactName(int type) const { return TextOf(_ArtifactTable[type]._Name); }
  std::string GetArtifactDescription(int type, int enchant, int awaken) const;
  int GetArtifactGrade(int type) const { return _ArtifactTable[type]._Grade; }
  int GetArtifactAwaken(int type) const { return _ArtifactTable[type]._Awaken; }
  int GetArtifactSellIDX(int type) const { return _ArtifactTable[type]._SellIDX; }
  int GetArtifactSellPrice(int type) const { return _ArtifactTable[type]._SellPrice; }
  int GetArtifactPriceType(int type) const { return _ArtifactTable[type]._EnchantPriceType; }
  int GetArtifactPriceValue(int type) const { return _ArtifactTable[type]._EnchantPriceValue; }
  int GetArtifactAddPriceValue(int type) const { return _ArtifactTable[type]._EnchantAddPriceValue; }
  int GetArtifactMaxEnchant(int type) const { return _ArtifactTable[type]._MaxEnchant; }
  int GetTargetType(int type) const { return _ArtifactTable[type]._TargetType; }
  int GetTargetValue(int type) const { return _ArtifactTable[type]._TargetValue; }

  AbilityType GetArtifactAbilityType(int type, int slot) const { return _ArtifactTable[type]._ItemAbillity.at(slot); }
  float GetArtifactAbilityValue(int type, int slot, int awaken) const;
  float GetArtifactAbilityAddValue(int type, int slot, int awaken) const;
  /// -1 for a slot whose base value is negative.
  float GetArtifactAbilityTotalValue(int type, int enchant, int slot, int awaken) const;

  /// What a fusion of this grade can yield, each result as often as its weight.
  const Table<Upgrade_Result>& GetUpgrade_Results(int grade) const { return _Upgrade_ResultTable.at(grade); }
  /// Both in per cent.
  float GetAwaken_Porbability(int grade, int awaken) const;
  float GetGrade_Porbability(int grade) const;

 private:
  Table<Artifact> _ArtifactTable;
  std::array<Table<Upgrade_Result>, kArtifactGrades> _Upgrade_ResultTable;
  std::array<std::array<Awaken_Porbability, kArtifactAwakenLevels>, kArtifactGrades> _Awaken_PorbabilityTable{};
  Table<Grade_Porbability> _Grade_PorbabilityTable;
};

}  // namespace tenfold
