/*
 * Loads the line-up effects and looks them up by type or by id.
 */
#include "core/sheets/PartyEffectSheet.h"

#include <algorithm>

#include "core/sheets/ReadTable.h"

namespace tenfold {

void PartyEffectSheet::LoadParty_Effect(std::string_view _CSV) {
  _Party_EffectTable = ReadTable<Party_Effect>("Party_Effect", _CSV, [](const SheetRow& row, Party_Effect& r) {
    r._Target.resize(kPartySize);
    row.Read(r._IDX, r._Name, r._Description, r._PartyEffectType, r._Target, r._SkillID);
    // Unused target columns are negative. Without them the size is the number of heroes needed: 4,
    // 4, -1 becomes 4, 4 and asks for two heroes.
    std::erase_if(r._Target, [](int target) { return target < 0; });
  });
}

std::vector<int> PartyEffectSheet::GetPartyEffect(PartyEffectType _Type) const {
  std::vector<int> effects;
  for (const Party_Effect& effect : _Party_EffectTable) {
    if (effect._PartyEffectType == _Type) effects.push_back(effect._IDX);
  }
  return effects;
}

std::vector<int> PartyEffectSheet::GetPartyEffectSkill(std::span<const int> _IDX) const {
  std::vector<int> skills;
  for (const Party_Effect& effect : _Party_EffectTable) {
    // Walking the sheet and not the ids gives sheet order, and a repeated id yields its skill
    // once.
    if (std::ranges::count(_IDX, effect._IDX) > 0) skills.push_back(effect._SkillID);
  }
  return skills;
}

}  // namespace tenfold
