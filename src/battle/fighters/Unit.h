#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/Abilities.h"
#include "core/types/Heroes.h"
#include "host/runtime/Component.h"

namespace tenfold {

class Agent;
class Model;
class Particles;

/// A figure on the battlefield: its stats, buffs, HP and cooldowns, and the state that its model acts out.
/// What it decides to do is Fighter's.
class Unit : public Component {
 public:
  enum class NPCState { Idle, Ready, Walk, Find, Attack, AutoSkill, ActiveSkill, Dead };
  using BuffTable = Array<int, AbilityType::Count>;
  using PartyBuffs = std::vector<std::array<int, AbilityType::Count>>;

  void OnWake() override;
  void OnFrame() override;

  int GetTableID() const { return _TableNum; }
  int GetLV() const { return _SlotNum >= 0 && _TableNum >= 0 ? _LV : -1; }
  int GetGrade() const { return _Grade; }
  float GetGradeRate() const;
  float GetAwaken() const { return static_cast<float>(_Awaken); }
  float GetAttackRange() const { return _Range; }

  virtual double GetMaxHP() const;
  /// What the running buffs add to both the remaining and the maximum HP.
  double GetAddedHP() const;
  double GetRemainHP() const { return _RemainHP + GetAddedHP(); }

  // The skill is ready after that part of its cooldown. Cooldowns run on the wall clock, whatever the play speed.
  void ApplySkillCool(float percent);
  void ApplyAutoSkillCool(float percent);
  int GetSkillCoolSec() const;
  float GetSkillCoolPercent() const;

  /// `flags` is a set of GetBuffAbilityFlag bits.
  virtual float GetTotalBuffAbilityValue(AbilityType ability, int flags) const;
  float GetTotalBuffAbilityRate(AbilityType ability, int flags) const;
  bool GetApplyBuff(AbilityType ability) const;
  /// Adds the skill to that row of `_PassiveBuff`, if it is a passive that reaches this member of the team.
  void AddPassiveSkill(int skill, int row, bool isOwnSkill);
  /// Starts the skill's buff, or makes it last that much longer.
  void SetActiveBuff(int skill, float duration);
  void ResetActiveBuff();

  NPCState GetState() const { return _NPCState; }
  void SetState(NPCState state);
  void SetMotion(std::string_view clip);
  void BattleStop();

  glm::vec3 Position() const;
  /// Puts it there at once.
  void Place(glm::vec3 point);
  void SetAgent(bool on);

  void IdleStart();
  void ReadyStart();
  void ReadyEnd();
  void WalkStart(glm::vec3 destination);
  void WalkEnd();
  void DeadStart();

  int _SlotNum = 0;
  int _TableNum = -1;  // the row of "Hero"; -1 in an empty slot
  int _LV = 0;
  int _Grade = 0;
  int _Awaken = 0;
  int _Race = 0;
  int _Type = 0;

  // Before bonuses. `_RemainHP` may be negative while a buff keeps the sum above 0.
  double _MaxHP = 0;
  double _RemainHP = 0;
  double _ATK = 0;
  double _DEF = 0;
  float _Range = 0;
  float _RangePow2 = 0;  // `_Range` squared
  // Per mille.
  int _Critical = 0;
  int _CriticalAtk = 0;
  int _HitRate = 0;
  int _Avoid = 0;
  double _Peneration = 0;

  int _SkillID = -1;
  double _SkillCool = 0;  // when it is ready, in seconds since 1970
  int _AutoSkillID = -1;
  double _AutoSkillCool = 0;
  float _UnitBetweenSpace = 0;  // the spacing in a line-up; 0 for the side's own

  Array<BuffTable, kPartySize> _PassiveBuff{};  // a row for what each member of its side contributes
  BuffTable _ActiveBuff{};

 protected:
  /// Cleans up after the state has become Dead.
  virtual void Dead() {}
  /// In seconds.
  virtual float Cooldown(int skill) const;
  /// The party effects that count for it.
  virtual const PartyBuffs& GetPartyBuffs() const;

  /// Takes what the sheet says of `_TableNum`, but for the active skill, and sets the level.
  void ReadSheet(int level);
  /// Sets the attack and the defence with it.
  void SetLevel(int level);
  /// The active skill that goes with `_Awaken`.
  void LearnActiveSkill();

  void MakeModel();
  void StandStill();
  /// If it is the one casting, frees the battlefield and gives the view back to the main camera.
  void ReleaseSkillLock();

  Ref<Object> _Obj;
  Ref<Agent> _Agent;
  Ref<Model> _Animation;
  float _AttackAnimLength = 0;
  float _Skill2AnimLength = 0;
  List<Ref<Particles>> _ParticleSystem;  // the model's, in its order: a hero's weapon glows
  float _Distance = 0;                   // squared, to the walk's destination or the target, when it was last measured
  std::string _Motion;                   // the clip last started

 private:
  struct BuffTimer {
    int skill;
    float seconds;
  };

  void ApplyActiveBuff();
  void CheckActiveBuff();
  Routine Ready();
  Routine Walk();

  List<BuffTimer> _ActiveBuffTime;  // in the order of their first start: of two on one ability, the later wins
  NPCState _NPCState = NPCState::Idle;
};

}  // namespace tenfold
