#pragma once

#include <string_view>

#include "battle/fighters/Fighter.h"

namespace tenfold {

class CSVMgr;
class EnemyMgr;

/// The fighter of one party slot. As it stands it fields the normal line-up, each hero at its own level; a mode's
/// heroes override what differs.
class HeroMgr : public Fighter {
 public:
  void OnStart() override;
  /// Takes the line-up's hero of that slot, or hides if there is none.
  void SetHero(int slot);
  /// May be called again in mid-fight: the buffs end, but the HP stays.
  virtual void SetStatus();
  void InitHP(bool fill);
  void ForceDie();

  void BattleStart() override;

  double GetMaxHP() const override { return GetOwnedMaxHP(); }
  float GetTotalEquipAbility(AbilityType ability) const override;
  float GetPlayerLvRate() const override;
  bool IsHero() const override { return true; }
  float GetHeroBetweenSpace() const { return _UnitBetweenSpace != 0 ? _UnitBetweenSpace : 0.6f; }

  Ref<EnemyMgr> _Enemy;
  bool _CanStartStat = false;  // it has the newcomer boost
  /// The newcomer boost holds in a scene whose name is part of this.
  static constexpr std::string_view _AddStatScene = "Stage Boss";

 protected:
  /// The hero in that slot of the mode's line-up, or -1.
  virtual int HeroInSlot(int slot) const;
  virtual int FightingLevel() const;
  /// Whether the party calls out at its first blow and its first loss.
  virtual bool Speaks() const { return true; }
  /// While the auto-skill boost runs.
  bool CastsUnasked() const override;
  Collection GetCollection() const override;
  float Cooldown(int skill) const override;
  void Dead() override;

 private:
  Fighter* Target() const override;
  void ChooseTarget() override;
  void PlayFightVoice();
  void OnActiveSkill() override;
  void Heal(double amount) override;

  void SetList();
  void AddStageStatus();
  /// The sheets, taken at the start, or at first use if that comes sooner.
  CSVMgr& Sheets() const;

  mutable Ref<CSVMgr> _CSVMgr;
};

}  // namespace tenfold
