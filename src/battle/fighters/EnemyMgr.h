#pragma once

#include "battle/fighters/Fighter.h"

namespace tenfold {

class Gauge;
class HeroMgr;

/// The fighter of one enemy slot, which a mode fills anew for every wave. It has an HP bar overhead and a glow
/// underfoot. A mode's enemies override SetStatus for their level and grade.
class EnemyMgr : public Fighter {
 public:
  EnemyMgr() {
    _PowerSources = GetBuffAbilityFlag::ActiveSkill;
    _AvoidInDouble = true;
  }

  void Bind(Binder& layout) override;
  void OnWake() override;
  void OnFrame() override;

  /// Becomes that row of "Hero", or hides for -1. It cannot be hurt before InitHP.
  void SetEnemy(int row);
  virtual void SetStatus();
  virtual void InitHP();
  void BattleStart() override;
  bool AttackCheck() const { return CanAttack(); }
  /// Until the slot is filled again. A boss's HP is shown on the HUD instead of overhead.
  void MakeBoss();

  bool IsHero() const override { return false; }
  bool IsBoss() const override { return isBoss_; }
  float GetEnemyBetweenSpace() const { return _UnitBetweenSpace != 0 ? _UnitBetweenSpace : 0.5f; }

  Ref<HeroMgr> _Hero;

 protected:
  /// One more every thousand stages.
  static int GradeOfStage();
  void StartCooldowns(float part = 0.1f);
  void Dead() override;

 private:
  Fighter* Target() const override;
  void ChooseTarget() override;
  void Heal(double amount) override;
  /// The sheet's, even where the fighter takes another's awakening.
  int AutoSkillAwakening() const override;

  void ShowMarks(bool shown);
  void UpdateHPBar();
  void PayForKill() const;

  Ref<Gauge> _HPBar;  // may be absent
  Ref<Object> _EnemyGlow;
  bool isBoss_ = false;
};

}  // namespace tenfold
