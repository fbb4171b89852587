#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sheets/Table.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Heroes.h"

namespace tenfold {

/// "Party_Effect": the bonuses that a line-up earns by its races, its classes or its named heroes.
class PartyEffectSheet {
 public:
  struct Party_Effect {
    int _IDX, _Name, _Description;
    PartyEffectType _PartyEffectType;
    std::vector<int> _Target;  // races, classes or hero ids, by the type; each needs a hero of its own
    int _SkillID;
  };

  void LoadParty_Effect(std::string_view _CSV);

  /// The ids of all effects of a type.
  std::vector<int> GetPartyEffect(PartyEffectType _Type) const;
  int GetPartyEffectIDX(int _IDX) const { return _Party_EffectTable[_IDX]._IDX; }
  std::string GetPartyEffectName(int _IDX) const { return TextOf(_Party_EffectTable[_IDX]._Name); }
  std::string GetPartyEffectDescription(int _IDX) const { return TextOf(_Party_EffectTable[_IDX]._Description); }
  PartyEffectType GetPartyEffectType(int _IDX) const { return _Party_EffectTable[_IDX]._PartyEffectType; }
  int GetPartyEffectTargetCnt(int _IDX) const { return static_cast<int>(_Party_EffectTable[_IDX]._Target.size()); }
  int GetPartyEffectTarget(int _IDX, int _Target) const { return _Party_EffectTable[_IDX]._Target.at(_Target); }
  /// The skills that these effects grant, in sheet order.
  std::vector<int> GetPartyEffectSkill(std::span<const int> _IDX) const;

 protected:
  Table<Party_Effect> _Party_EffectTable;
};

}  // namespace tenfold
