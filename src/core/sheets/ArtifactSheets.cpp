/*
 * Loads the artifact sheet and the tables of chances around it, and works out ability values from
 * them. A value grows with awakenings first and then by a step for each enchant. The description
 * puts these numbers into a text pattern, with as many values as the artifact has abilities.
 */
#include "core/sheets/ArtifactSheets.h"

#include "core/sheets/ReadTable.h"
#include "core/sheets/ShownAbility.h"
#include "host/platform/Format.h"

namespace tenfold {
namespace {

// Shared by the upgrade and awakening sheets, which both have the grade in their second column.
constexpr int kGradeColumn = 1;

// Each awakening adds 5 % to an ability.
float Awakened(int value, int awaken) { return static_cast<float>(100 + 5 * awaken) / 100 * static_cast<float>(value); }

// The sheets hold tenths of a percent: 125 gives 12.5.
float PerCent(int perMille) { return static_cast<float>(perMille) / 10; }

}  // namespace

void ArtifactSheets::LoadArtifact(std::string_view _CSV) {
  _ArtifactTable = ReadTable<Artifact>("Artifact", _CSV, [](const SheetRow& row, Artifact& r) {
    // The fields must be listed in the order of the sheet's columns. The returned column is where
    // the ability slots begin, so a field added here moves their start along with it.
    const int column = row.ReadFrom(0, r._Type, r._Name, r._Description, r._Grade, r._Awaken, r._SellIDX, r._SellPrice,
                                    r._EnchantPriceType, r._EnchantPriceValue, r._EnchantAddPriceValue, r._MaxEnchant,
                                    r._TargetType, r._TargetValue);
    ReadSlots(row, column, r._ItemAbillity, r._ItemAbillityValue, r._ItemAbillityAddValue);
  });
}

void ArtifactSheets::LoadUpgrade_Result(std::string_view _CSV) {
  // Filled on the side and moved in at the end, so a reload replaces the old results as a whole
  // instead of adding to them.
  decltype(_Upgrade_ResultTable) grades;
  for (const SheetRow& row : SheetReader("Upgrade_Result", _CSV)) {
    Upgrade_Result r{};
    int weight = 0;
    row.Read(r._IDX, r._Grade, r._RewardID, weight);
    // A result with no weight could not be drawn, so it is left out of the table.
    if (weight > 0) GroupOf(grades, row, kGradeColumn).Add(r, weight);
  }
  _Upgrade_ResultTable = std::move(grades);
}

// A later load replaces only the cells that it names: a cell that a new sheet leaves out keeps its chance.
void ArtifactSheets::LoadAwaken_Porbability(std::string_view _CSV) {
  constexpr int kAwakenColumn = 2;
  for (const SheetRow& row : SheetReader("Awaken_Porbability", _CSV)) {
    // Grouped by grade, then by awakening, which is the order GetAwaken_Porbability looks them up
    // in.
    Awaken_Porbability& r = GroupOf(GroupOf(_Awaken_PorbabilityTable, row, kGradeColumn), row, kAwakenColumn);
    row.Read(r._IDX, r._Grade, r._Awaken, r._Awaken_Porbability);
  }
}

void ArtifactSheets::LoadGrade_Porbability(std::string_view _CSV) {
  _Grade_PorbabilityTable = ReadTable<Grade_Porbability>(
      "Grade_Porbability", _CSV,
      [](const SheetRow& row, Grade_Porbability& r) { row.Read(r._IDX, r._Grade_Porbability); });
}

float ArtifactSheets::GetArtifactAbilityValue(int _A_Type, int _AbilityIDX, int _A_Awaken) const {
  // With a value of 200 and 2 awakenings this gives 1.1 * 200 = 220.
  return Awakened(_ArtifactTable[_A_Type]._ItemAbillityValue.at(_AbilityIDX), _A_Awaken);
}

float ArtifactSheets::GetArtifactAbilityAddValue(int _A_Type, int _AbilityIDX, int _A_Awaken) const {
  return Awakened(_ArtifactTable[_A_Type]._ItemAbillityAddValue.at(_AbilityIDX), _A_Awaken);
}

// With a value of 200, a step of 10, 2 awakenings and 3 enchants, the total is 220 + 3 * 11 = 253,
// since awakenings raise the step too.
float ArtifactSheets::GetArtifactAbilityTotalValue(int _A_Type, int _Enchant, int _AbilityIDX, int _A_Awaken) const {
  const float base = GetArtifactAbilityValue(_A_Type, _AbilityIDX, _A_Awaken);
  // Any negative value comes back as exactly -1, whatever the enchant.
  if (base < 0) return -1;
  if (_Enchant < 0) return base;
  // A negative step counts as 0, so enchanting cannot lower an ability.
  return base +
         std::max(0.0f, GetArtifactAbilityAddValue(_A_Type, _AbilityIDX, _A_Awaken) * static_cast<float>(_Enchant));
}

// Only the first ability is shown with its enchant bonus and its step.
std::string ArtifactSheets::GetArtifactDescription(int _A_Type, int _A_Enchant, int _A_Awaken) const {
  const auto& abilities = _ArtifactTable[_A_Type]._ItemAbillity;
  const std::string pattern = TextOf(_ArtifactTable[_A_Type]._Description);
  const float first = ShownAbilityValue(abilities[0], GetArtifactAbilityTotalValue(_A_Type, _A_Enchant, 0, _A_Awaken));
  const float step = ShownAbilityValue(abilities[0], GetArtifactAbilityAddValue(_A_Type, 0, _A_Awaken));
  // The second and third abilities still grow with awakenings.
  const float second = ShownAbilityValue(abilities[1], GetArtifactAbilityValue(_A_Type, 1, _A_Awaken));
  const float third = ShownAbilityValue(abilities[2], GetArtifactAbilityValue(_A_Type, 2, _A_Awaken));
  // The first unknown slot ends the list, so a third ability behind an unknown second is not
  // shown. The pattern gets no values, or two, three or four: {0} is the first ability, {1} its
  // step, {2} and {3} the others.
  if (abilities[0] == AbilityType::Unknown) return pattern;
  if (abilities[1] == AbilityType::Unknown) return Format(pattern, first, step);
  if (abilities[2] == AbilityType::Unknown) return Format(pattern, first, step, second);
  return Format(pattern, first, step, second, third);
}

float ArtifactSheets::GetAwaken_Porbability(int _Grade, int _Awaken) const {
  return PerCent(_Awaken_PorbabilityTable.at(_Grade).at(_Awaken)._Awaken_Porbability);
}

float ArtifactSheets::GetGrade_Porbability(int _Grade) const {
  // The grade is used directly as the table index; no row is searched for by its _IDX.
  return PerCent(_Grade_PorbabilityTable[_Grade]._Grade_Porbability);
}

}  // namespace tenfold
