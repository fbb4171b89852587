#pragma once

#include <string>

#include "core/base/SingleTon.h"
#include "core/types/Abilities.h"
#include "core/types/Heroes.h"

namespace tenfold {

/// Another player's arena party, as the server describes it.
struct Opponent {
  struct Hero {
    int _IDX = -1;  // -1 in an empty slot
    int _Grade = -1;
    int _Awaken = -1;
  };
  struct Artifact {
    int _Type;
    int _Enchant;
    int _Awaken;
  };
  using PartyBuffs = std::vector<std::array<int, AbilityType::Count>>;

  /// With an empty party and no artifacts.
  Opponent(int _PlayerIDX, std::string _PlayerName, int _PlayerLv);
  void SetHero(int _SlotNum, int _HeroIDX, int _HeroGrade, int _HeroAwaken);
  void AddEquip(int _Type, int _Enchant, int _Awaken);
  /// Works out the party effects of the heroes set so far.
  void SetPartyBuff();

  /// A hero has skill slots up to its awakening; an empty slot has none.
  int GetHeroSkillCount(int slot) const { return _Heros[slot]._IDX < 0 ? 0 : _Heros[slot]._Awaken + 1; }
  /// -1 for an empty slot.
  int GetHeroSkillIDX(int slot, int skill) const;

  // By position in `_Equips`, as the artifact sheet has them.
  int GetArtifactTargetType(int artifact) const;
  int GetArtifactTargetValue(int artifact) const;
  AbilityType GetArtifactAbilityType(int artifact, int ability) const;
  float GetArtifactAbilityValue(int artifact, int ability) const;
  float GetArtifactAbilityAddValue(int artifact, int ability) const;
  /// What the ability gives at the artifact's enchantment and awakening.
  float GetArtifactAbilityTotalValue(int artifact, int ability) const;

  int _PlayerIDX;
  std::string _PlayerName;
  int _PlayerLv = 0;  // from 0
  Array<Hero, kPartySize> _Heros;
  List<Artifact> _Equips;
  int _Score = 0;
  int _Rank = 0;
  int _FairyAlbum = 0;
  PartyBuffs _PartyBuff;
};

/// The opponents on offer, and which of them the player chose. They are written by player index, and an unknown one
/// is ignored; they are read by position, which GetPlayerIDX has to confirm first.
class OpponentMgr final : public SingleTon<OpponentMgr> {
 public:
  static constexpr int kPlaces = 3;

  void Clear();
  /// For a player who is listed already, only the name and the level change.
  void Add(int _PlayerIDX, const std::string& _PlayerName, int _PlayerLv);
  void SetPlayerScore(int _PlayerIDX, int _Score);
  void SetPlayerRank(int _PlayerIDX, int _Rank);
  void SetFairyAlbum(int _PlayerIDX, int _Fairy);
  void SetHero(int _PlayerIDX, int _SlotNum, int _HeroIDX, int _HeroGrade, int _HeroAwaken);
  void AddEquip(int _PlayerIDX, int _Type, int _Enchant, int _Awaken);
  void ResetEquipt(int _PlayerIDX);
  void SetPartyBuff(int _PlayerIDX);
  /// Every entry of that player.
  void Remove(int _PlayerIDX);
  void RemoveAt(int _Num);

  int GetCount() const { return _Opponents.Count(); }

  /// -1 where there is nobody.
  int GetPlayerIDX(int _Num) const { return _Opponents.HasIndex(_Num) ? _Opponents[_Num]._PlayerIDX : -1; }
  const std::string& GetPlayerName(int _Num) const { return _Opponents[_Num]._PlayerName; }
  int GetPlayerLv(int _Num) const { return _Opponents[_Num]._PlayerLv; }
  int GetPlayerScore(int _Num) const { return _Opponents[_Num]._Score; }
  int GetPlayerRank(int _Num) const { return _Opponents[_Num]._Rank; }
  int GetFairyAlbum(int _Num) const { return _Opponents[_Num]._FairyAlbum; }
  int GetHeroIDX(int _Num, int _SlotNum) const { return _Opponents[_Num]._Heros[_SlotNum]._IDX; }
  int GetHeroGrade(int _Num, int _SlotNum) const { return _Opponents[_Num]._Heros[_SlotNum]._Grade; }
  int GetHeroAwaken(int _Num, int _SlotNum) const { return _Opponents[_Num]._Heros[_SlotNum]._Awaken; }
  int GetHeroSkillCount(int _Num, int _SlotNum) const { return _Opponents[_Num].GetHeroSkillCount(_SlotNum); }
  int GetHeroSkillIDX(int _Num, int _SlotNum, int _SkillNum) const {
    return _Opponents[_Num].GetHeroSkillIDX(_SlotNum, _SkillNum);
  }
  const Opponent::PartyBuffs& GetPartyBuff(int _Num) const { return _Opponents[_Num]._PartyBuff; }

  int GetEquipCount(int _Num) const { return _Opponents[_Num]._Equips.Count(); }
  int GetEquipType(int _Num, int _SlotNum) const { return _Opponents[_Num]._Equips[_SlotNum]._Type; }
  int GetEquipEnchant(int _Num, int _SlotNum) const { return _Opponents[_Num]._Equips[_SlotNum]._Enchant; }
  int GetEquipAwaken(int _Num, int _SlotNum) const { return _Opponents[_Num]._Equips[_SlotNum]._Awaken; }
  int GetArtifactTargetType(int _Num, int _SlotNum) const { return _Opponents[_Num].GetArtifactTargetType(_SlotNum); }
  int GetArtifactTargetValue(int _Num, int _SlotNum) const { return _Opponents[_Num].GetArtifactTargetValue(_SlotNum); }
  AbilityType GetArtifactAbilityType(int _Num, int _SlotNum, int _AbilityIDX) const {
    return _Opponents[_Num].GetArtifactAbilityType(_SlotNum, _AbilityIDX);
  }
  float GetArtifactAbilityValue(int _Num, int _SlotNum, int _AbilityIDX) const {
    return _Opponents[_Num].GetArtifactAbilityValue(_SlotNum, _AbilityIDX);
  }
  float GetArtifactAbilityAddValue(int _Num, int _SlotNum, int _AbilityIDX) const {
    return _Opponents[_Num].GetArtifactAbilityAddValue(_SlotNum, _AbilityIDX);
  }
  float GetArtifactAbilityTotalValue(int _Num, int _SlotNum, int _AbilityIDX) const {
    return _Opponents[_Num].GetArtifactAbilityTotalValue(_SlotNum, _AbilityIDX);
  }

  /// All of it, for a match, which keeps its own copy: a new list may come while it is fought.
  const Opponent& GetOpponent(int position) const { return _Opponents[position]; }
  /// The score for beating whoever holds that position; 0 outside the list.
  static int GetWinPoint(int _Num);

  int _Selected = -1;  // a position, or -1

 private:
  Opponent* Find(int player);

  List<Opponent> _Opponents;
};

}  // namespace tenfold
