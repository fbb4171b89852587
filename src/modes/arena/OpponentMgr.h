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
  void Add(int player, const std::string& name, int level);
  void SetPlayerScore(int player, int score);
  void SetPlayerRank(int player, int rank);
  void SetFairyAlbum(int player, int fairy);
  void SetHero(int player, int slot, int hero, int grade, int awaken);
  void AddEquip(int player, int type, int enchant, int awaken);
  void ResetEquipt(int player);
  void SetPartyBuff(int player);
  /// Every entry of that player.
  void Remove(int player);
  void RemoveAt(int position);

  int GetCount() const { return _Opponents.Count(); }

  /// -1 where there is nobody.
  int GetPlayerIDX(int position) const { return _Opponents.HasIndex(position) ? _Opponents[position]._PlayerIDX : -1; }
  const std::string& GetPlayerName(int position) const { return _Opponents[position]._PlayerName; }
  int GetPlayerLv(int position) const { return _Opponents[position]._PlayerLv; }
  int GetPlayerScore(int position) const { return _Opponents[position]._Score; }
  int GetPlayerRank(int position) const { return _Opponents[position]._Rank; }
  int GetFairyAlbum(int position) const { return _Opponents[position]._FairyAlbum; }
  int GetHeroIDX(int position, int slot) const { return _Opponents[position]._Heros[slot]._IDX; }
  int GetHeroGrade(int position, int slot) const { return _Opponents[position]._Heros[slot]._Grade; }
  int GetHeroAwaken(int position, int slot) const { return _Opponents[position]._Heros[slot]._Awaken; }
  int GetHeroSkillCount(int position, int slot) const { return _Opponents[position].GetHeroSkillCount(slot); }
  int GetHeroSkillIDX(int position, int slot, int skill) const {
    return _Opponents[position].GetHeroSkillIDX(slot, skill);
  }
  const Opponent::PartyBuffs& GetPartyBuff(int position) const { return _Opponents[position]._PartyBuff; }

  int GetEquipCount(int position) const { return _Opponents[position]._Equips.Count(); }
  int GetEquipType(int position, int artifact) const { return _Opponents[position]._Equips[artifact]._Type; }
  int GetEquipEnchant(int position, int artifact) const { return _Opponents[position]._Equips[artifact]._Enchant; }
  int GetEquipAwaken(int position, int artifact) const { return _Opponents[position]._Equips[artifact]._Awaken; }
  int GetArtifactTargetType(int position, int artifact) const {
    return _Opponents[position].GetArtifactTargetType(artifact);
  }
  int GetArtifactTargetValue(int position, int artifact) const {
    return _Opponents[position].GetArtifactTargetValue(artifact);
  }
  AbilityType GetArtifactAbilityType(int position, int artifact, int ability) const {
    return _Opponents[position].GetArtifactAbilityType(artifact, ability);
  }
  float GetArtifactAbilityValue(int position, int artifact, int ability) const {
    return _Opponents[position].GetArtifactAbilityValue(artifact, ability);
  }
  float GetArtifactAbilityAddValue(int position, int artifact, int ability) const {
    return _Opponents[position].GetArtifactAbilityAddValue(artifact, ability);
  }
  float GetArtifactAbilityTotalValue(int position, int artifact, int ability) const {
    return _Opponents[position].GetArtifactAbilityTotalValue(artifact, ability);
  }

  /// All of it, for a match, which keeps its own copy: a new list may come while it is fought.
  const Opponent& GetOpponent(int position) const { return _Opponents[position]; }
  /// The score for beating whoever holds that position; 0 outside the list.
  static int GetWinPoint(int position);

  int _Selected = -1;  // a position, or -1

 private:
  Opponent* Find(int player);

  List<Opponent> _Opponents;
};

}  // namespace tenfold
