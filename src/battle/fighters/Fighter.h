#pragma once

#include "battle/fighters/DamageParam.h"
#include "battle/fighters/Unit.h"

namespace tenfold {

class Hit;
enum class DamageText;

/// How heroes and enemies alike fight: search, chase, strike, cast, and take a hit. Every action ends by calling
/// BattleStart, which chooses the next, until the fighter is dead or finds nobody left.
class Fighter : public Unit {
 public:
  /// The decision that starts a fight and follows every action.
  virtual void BattleStart() = 0;

  void FindStart();
  /// It has a living target.
  bool CanAttack() const;
  void AttackStart();
  bool AutoSkillCheck() const;
  void AutoSkillStart();
  /// Also picks a target, if the skill needs one and there is none.
  virtual bool ActiveSkillCheck();
  /// Takes the battlefield's lock and the camera until the skill has been released.
  void ActiveSkillStart();

  void ApplyNormalAttackDamage();
  /// `staggered` spreads the hits on opponents over half a second.
  void SendSkillDamage(SkillTargetType target, const DamageParam& hit, bool staggered);
  void SetDamage(DamageParam hit);
  /// Takes the hit within the next half second.
  void SetSkillEffect(DamageParam hit);

  // Worked out at every call, so that buffs and growth count at once (FighterStats.cpp).
  double GetNormalAttackDamage() const;
  double GetDefense() const;
  /// A new roll each time.
  bool GetIsCritical() const;
  float GetCriticalAtkPercent() const;
  double GetPeneration() const;
  double GetHitRate() const;
  double GetAvoid() const;

  // What its owner adds to the stats. A monster has no owner.
  virtual float GetTotalEquipAbility(AbilityType) const { return 0; }
  virtual float GetPlayerLvRate() const { return 0; }

  virtual bool IsHero() const = 0;
  /// It towers over the party, and every blow in the fight is aimed at it.
  virtual bool IsBoss() const { return false; }

 protected:
  /// The bonus for all the heroes that its owner has collected.
  struct Collection {
    float gradeSum = 0;
    float rate = 0;  // per mille
  };
  virtual Collection GetCollection() const { return {}; }
  /// The awakening that opens the auto skill.
  virtual int AutoSkillAwakening() const { return _Awaken; }
  /// The maximum HP with all of an owner's bonuses.
  double GetOwnedMaxHP() const;
  /// Whether an artifact of that ArtifactTargetType and value works for it.
  bool IsServedBy(int targetType, int targetValue) const;

  virtual Fighter* Target() const = 0;
  virtual void ChooseTarget() = 0;
  /// Whether it casts a ready active skill without being told to.
  virtual bool CastsUnasked() const { return true; }
  virtual void OnActiveSkill() {}
  virtual void Heal(double amount) = 0;

  // The GetBuffAbilityFlag bits that count.
  int _PowerSources = GetBuffAbilityFlag::All;  // for HP, attack, defence, critical hits and cooldowns
  int _AimSources = GetBuffAbilityFlag::All;    // for penetration, hit rate and avoidance
  bool _AvoidInDouble = false;                  // a monster's avoidance is worked out more finely than a hero's
  Ref<Hit> _projectileFx;                       // the last one thrown

 private:
  Routine Find();
  Routine Attack();
  Routine AutoSkill();
  Routine ActiveSkill();
  Routine TakeAfter(float seconds, DamageParam hit);

  void AttackDamage();
  void AutoSkillDamage();
  void ActiveSkillDamage();
  void ActiveSkillEnd();
  /// Squared; the largest value without a target.
  float GetTargetDistancePow2();
  bool IsTargetInRange();
  List<Ref<Fighter>> Allies() const;
  List<Ref<Fighter>> Opponents() const;
  DamageParam MakeHit(int skill, DamageTag tag) const;
  void ShowSkill(int effect, int sound);
  void ShowText(DamageText kind, std::string text);
  void TakeAttack(const DamageParam& hit, double amount);
  void TakeBuff(const DamageParam& hit, double chance);
  double Grown(double base, float perGrade, AbilityType rate, AbilityType value, int sources) const;
};

}  // namespace tenfold
