#include "core/sheets/ArtifactSheets.h"

#include "core/sheets/ReadTable.h"
#include "core/sheets/ShownAbility.h"
#include "host/platform/Format.h"

namespace tenfold {
namespace {

constexpr int kGradeColumn = 1;

// Each awakening adds 5 % to an ability.
float Awakened(int value, int awaken) { return static_cast<float>(100 + 5 * awaken) / 100 * static_cast<float>(value); }

float PerCent(int perMille) { return static_cast<float>(perMille) / 10; }

}  // namespace

void ArtifactSheets::LoadArtifact(std::string_view csv) {
  _ArtifactTable = ReadTable<Artifact>("Artifact", csv, [](const SheetRow& row, Artifact& r) {
    const int column = row.ReadFrom(0, r._Type, r._Name, r._Description, r._Grade, r._Awaken, r._SellIDX, r._SellPrice,
                                    r._EnchantPriceType, r._EnchantPriceValue, r._EnchantAddPriceValue, r._MaxEnchant,
                                    r._TargetType, r._TargetValue);
    ReadSlots(row, column, r._ItemAbillity, r._ItemAbillityValue, r._ItemAbillityAddValue);
  });
}

void ArtifactSheets::LoadUpgrade_Result(std::string_view csv) {
  decltype(_Upgrade_ResultTable) grades;
  for (const SheetRow& row : SheetReader("Upgrade_Result", csv)) {
    Upgrade_Result r{};
    int weight = 0;
    row.Read(r._IDX, r._Grade, r._RewardID, weight);
    if (weight > 0) GroupOf(grades, row, kGradeColumn).Add(r, weight);
  }
  _Upgrade_ResultTable = std::move(grades);
}

// A later load replaces only the cells that it names: a cell that a new sheet leaves out keeps its chance.
void ArtifactSheets::LoadAwaken_Porbability(std::string_view csv) {
  constexpr int kAwakenColumn = 2;
  for (const SheetRow& row : SheetReader("Awaken_Porbability", csv)) {
    Awaken_Porbability& r = GroupOf(GroupOf(_Awaken_PorbabilityTable, row, kGradeColumn), row, kAwakenColumn);
    row.Read(r._IDX, r._Grade, r._Awaken, r._Awaken_Porbability);
  }
}

void ArtifactSheets::LoadGrade_Porbability(std::string_view csv) {
  _Grade_PorbabilityTable = ReadTable<Grade_Porbability>(
      "Grade_Porbability", csv,
      [](const SheetRow& row, Grade_Porbability& r) { row.Read(r._IDX, r._Grade_Porbability); });
}

float ArtifactSheets::GetArtifactAbilityValue(int type, int slot, int awaken) const {
  return Awakened(_ArtifactTable[type]._ItemAbillityValue.at(slot), awaken);
}

float ArtifactSheets::GetArtifactAbilityAddValue(int type, int slot, int awaken) const {
  return Awakened(_ArtifactTable[type]._ItemAbillityAddValue.at(slot), awaken);
}

float ArtifactSheets::GetArtifactAbilityTotalValue(int type, int enchant, int slot, int awaken) const {
  const float base = GetArtifactAbilityValue(type, slot, awaken);
  if (base < 0) return -1;
  if (enchant < 0) return base;
  return base + std::max(0.0f, GetArtifactAbilityAddValue(type, slot, awaken) * static_cast<float>(enchant));
}

// Only the first ability is shown with its enchant bonus and its step.
std::string ArtifactSheets::GetArtifactDescription(int type, int enchant, int awaken) const {
  const auto& abilities = _ArtifactTable[type]._ItemAbillity;
  const std::string pattern = TextOf(_ArtifactTable[type]._Description);
  const float first = ShownAbilityValue(abilities[0], GetArtifactAbilityTotalValue(type, enchant, 0, awaken));
  const float step = ShownAbilityValue(abilities[0], GetArtifactAbilityAddValue(type, 0, awaken));
  const float second = ShownAbilityValue(abilities[1], GetArtifactAbilityValue(type, 1, awaken));
  const float third = ShownAbilityValue(abilities[2], GetArtifactAbilityValue(type, 2, awaken));
  if (abilities[0] == AbilityType::Unknown) return pattern;
  if (abilities[1] == AbilityType::Unknown) return Format(pattern, first, step);
  if (abilities[2] == AbilityType::Unknown) return Format(pattern, first, step, second);
  return Format(pattern, first, step, second, third);
}

float ArtifactSheets::GetAwaken_Porbability(int grade, int awaken) const {
  return PerCent(_Awaken_PorbabilityTable.at(grade).at(awaken)._Awaken_Porbability);
}

float ArtifactSheets::GetGrade_Porbability(int grade) const {
  return PerCent(_Grade_PorbabilityTable[grade]._Grade_Porbability);
}

}  // namespace tenfold
