/*
 * Runs what heroes and other figures share: stats from the sheets, buff tables, cooldowns, the
 * model and the states it acts out. Buff timers tick in OnFrame and rebuild the active table when
 * one runs out, which in turn moves the remaining HP, since that is _RemainHP plus whatever the
 * active buffs add. SetState is the way into a new state: it stops battle routines where the pose
 * demands it and plays the clip, so a model must exist first. Ready and Walk are routines that
 * return to Idle by themselves.
 */
#include "battle/fighters/Unit.h"

#include <algorithm>

#include "battle/field/CameraMgr.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroRules.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Object.h"
#include "host/world/Agent.h"
#include "host/world/Model.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

// Walk, Find, ActiveSkill and Dead interrupt. Their SetState stops the Find, Attack, AutoSkill and
// ActiveSkill routines, so a routine of one of those names has to be started after the state is
// set, or it is stopped at once.
struct Pose {
  std::string_view clip;
  bool interrupts;  // whatever the fighter was doing
};
// By NPCState.
constexpr Array<Pose, 8> kPoses{{{{"Idle", false},
                                  {"Ready", false},
                                  {"Walk", true},
                                  {"Walk", true},
                                  {"Attack", false},
                                  {"Skill2", false},
                                  {"Skill1", true},
                                  {"Dead", true}}}};

}  // namespace

void Unit::OnWake() {
  _Agent = &Owner().Get<Agent>();
  SetAgent(false);
}

void Unit::OnFrame() { CheckActiveBuff(); }

// ---- Stats ----

void Unit::ReadSheet(int level) {
  constexpr int kAutoSkillSlot = 2;
  const CSVMgr& sheets = *CSVMgr::Instance();
  _Race = sheets.GetRace(_TableNum);
  _Type = sheets.GetType(_TableNum);
  _AutoSkillID = sheets.GetSkillID(_TableNum, kAutoSkillSlot);
  _Range = sheets.GetRange(_TableNum);
  // Kept squared so that it can be compared with a squared distance without taking a root.
  _RangePow2 = _Range * _Range;
  _Critical = sheets.GetCritical(_TableNum);
  _CriticalAtk = sheets.GetCriticalATK(_TableNum);
  _Peneration = sheets.GetPenetration(_TableNum);
  _HitRate = sheets.GetHitRate(_TableNum);
  _Avoid = sheets.GetAvoid(_TableNum);
  // Neither _MaxHP nor _RemainHP is touched by this reading, so reading the sheet again in
  // mid-fight leaves the HP alone.
  SetLevel(level);
}

void Unit::SetLevel(int level) {
  _LV = level;
  _ATK = CSVMgr::Instance()->GetTotalATK(_TableNum, level);
  _DEF = CSVMgr::Instance()->GetTotalDEF(_TableNum, level);
}

void Unit::LearnActiveSkill() {
  constexpr int kStrongerSkillSlot = 4;  // unlocked by the awakening of the same number
  _SkillID = CSVMgr::Instance()->GetSkillID(_TableNum, _Awaken >= kStrongerSkillSlot ? kStrongerSkillSlot : 0);
}

// Grade 3 gives 3 * 4 * 50 = 600 per mille, hence 0.6.
float Unit::GetGradeRate() const { return static_cast<float>(GradePerMille(_Grade)) / 1000; }

double Unit::GetMaxHP() const { return RoundHalfEven(GetAddedHP() + _MaxHP * (1 + GetGradeRate())); }

double Unit::GetAddedHP() const {
  const float rate = GetTotalBuffAbilityRate(AbilityType::AddHpRate, GetBuffAbilityFlag::ActiveSkill);
  const float value = GetTotalBuffAbilityValue(AbilityType::AddHpValue, GetBuffAbilityFlag::ActiveSkill);
  // With _MaxHP 1000, a rate of 0.2 and a value of 50, this is 200 + 50 = 250. The floor of 0
  // covers the rate's part alone; a negative flat value still lowers the sum.
  return std::max(_MaxHP * (rate + 1) - _MaxHP, 0.0) + value;
}

// ---- Cooldowns ----

float Unit::Cooldown(int skill) const { return static_cast<float>(CSVMgr::Instance()->GetSkillCoolDown(skill)); }

// The result is a moment, not a span, and it depends on _SkillID, so the skill must be learned
// before this is called.
void Unit::ApplySkillCool(float percent) { _SkillCool = SystemMgr::GetTimestamp() + percent * Cooldown(_SkillID); }

void Unit::ApplyAutoSkillCool(float percent) {
  _AutoSkillCool = SystemMgr::GetTimestamp() + percent * Cooldown(_AutoSkillID);
}

int Unit::GetSkillCoolSec() const { return ToInt(_SkillCool - SystemMgr::GetTimestamp()); }

float Unit::GetSkillCoolPercent() const {
  // The base cooldown is named explicitly, which passes over an override's reductions. A skill of
  // 20 seconds shortened to 15 therefore starts at 0.75, not at 1.
  const float whole = Unit::Cooldown(_SkillID);
  return whole > 0 ? static_cast<float>((_SkillCool - SystemMgr::GetTimestamp()) / whole) : 0;
}

// ---- Buffs ----

const Unit::PartyBuffs& Unit::GetPartyBuffs() const { return PlayerMgr::Instance()->_PartyBuff; }

// Each bit in flags adds one source, and sources whose bit is missing count for nothing. The
// passive part sums the rows of the whole side, not just the fighter's own.
float Unit::GetTotalBuffAbilityValue(AbilityType ability, int flags) const {
  float sum = 0;
  if (flags & GetBuffAbilityFlag::PassiveSkill) {
    for (const BuffTable& row : _PassiveBuff) sum += static_cast<float>(row[ability]);
  }
  if (flags & GetBuffAbilityFlag::ActiveSkill) sum += static_cast<float>(_ActiveBuff[ability]);
  if (flags & GetBuffAbilityFlag::PartyEffect) {
    for (const auto& effect : GetPartyBuffs()) sum += static_cast<float>(effect.at(ability));
  }
  if (flags & GetBuffAbilityFlag::PlayerSkill) sum += PlayerMgr::Instance()->GetPlayerSkillBuff(ability);
  return sum;
}

float Unit::GetTotalBuffAbilityRate(AbilityType ability, int flags) const {
  return GetTotalBuffAbilityValue(ability, flags) / 1000;
}

bool Unit::GetApplyBuff(AbilityType ability) const {
  // Of the passives, this looks at the fighter's own row alone, so a comrade's contribution does
  // not show here.
  return _ActiveBuff[ability] != 0 || _PassiveBuff[_SlotNum][ability] != 0;
}

void Unit::AddPassiveSkill(int skill, int row, bool isOwnSkill) {
  constexpr int kPassiveType = 1;
  const CSVMgr& sheets = *CSVMgr::Instance();
  const SkillTargetType target = sheets.GetSkillTarget(skill);
  // A skill aimed at oneself reaches the member whose slot it comes from; one for the team reaches
  // whoever is passed in.
  const bool reaches = target == SkillTargetType::TeamAll || (target == SkillTargetType::Myself && isOwnSkill);
  if (sheets.GetSkillType(skill) != kPassiveType || !reaches) return;
  for (int effect = 0; effect < sheets.GetSkillEffectTypeCount(skill); ++effect) {
    const AbilityType ability = sheets.GetSkillEffectType(skill, effect);
    // Passives on the same ability add up within the row, unlike active buffs, where the later one
    // replaces the earlier.
    if (ability != AbilityType::Unknown) _PassiveBuff[row][ability] += sheets.GetSkillEffectValue(skill, effect);
  }
}

void Unit::SetActiveBuff(int skill, float duration) {
  // A negative id stands for having no skill.
  if (skill < 0) return;
  const auto timer = std::ranges::find(_ActiveBuffTime, skill, &BuffTimer::skill);
  if (timer == _ActiveBuffTime.end()) {
    _ActiveBuffTime.push_back({skill, duration});
  } else {
    // A buff with 3 seconds left that is given 5 more runs for 8. The timer keeps its old place in
    // the list, and with it its rank when two buffs share an ability.
    timer->seconds += duration;
  }
  ApplyActiveBuff();
}

// _RemainHP is left as it is, so the HP that the buffs were adding disappears with them; a caller
// that wants to keep it has to save it first.
void Unit::ResetActiveBuff() {
  _ActiveBuffTime.clear();
  _ActiveBuff = {};
}

void Unit::ApplyActiveBuff() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  // Taken while the old table still stands. With 400 HP of its own and a single buff adding 300,
  // this is 700; when that buff ends, the sum drops to 400 and the 700 is written into _RemainHP.
  const double before = GetRemainHP();
  _ActiveBuff = {};
  for (const auto& [skill, seconds] : _ActiveBuffTime) {
    if (seconds <= 0) continue;
    for (int effect = 0; effect < sheets.GetSkillEffectTypeCount(skill); ++effect) {
      const AbilityType ability = sheets.GetSkillEffectType(skill, effect);
      if (ability != AbilityType::Unknown) _ActiveBuff[ability] = sheets.GetSkillEffectValue(skill, effect);
    }
  }
  // A buff that ends does not take back the HP it gave.
  if (before > GetRemainHP()) _RemainHP = before;
  if (GetRemainHP() <= 0) DeadStart();
}

void Unit::CheckActiveBuff() {
  // Without the HP check, a run-out timer would make ApplyActiveBuff start the death of a fallen
  // fighter again.
  if (_ActiveBuffTime.empty() || GetRemainHP() <= 0) return;
  // A timer that runs out during a frame counts until the next frame notices it. A run-out timer stays and is
  // noticed at every frame, until the buffs are reset.
  bool changed = false;
  for (BuffTimer& timer : _ActiveBuffTime) {
    if (timer.seconds > 0) {
      timer.seconds -= GameClock().Delta();
    } else {
      timer.seconds = 0;
      changed = true;
    }
  }
  // Kept out of the loop because it can end in DeadStart, and a Dead override may clear the very
  // list being walked.
  if (changed) ApplyActiveBuff();
}

// ---- The figure ----

void Unit::MakeModel() {
  if (_Obj) _Obj->Destroy();
  _Obj = ResourceMgr::Instance()->GetPrefab("hero", _TableNum);
  _Obj->SetParent(Owner());
  _Obj->SetPosition({0, 0, 0});
  _Animation = _Obj->FindBelow<Model>();
  _AttackAnimLength = _Animation->ClipLength("Attack");
  _Skill2AnimLength = _Animation->ClipLength("Skill2");
  // Comes last, since playing the idle clip needs _Animation.
  SetState(NPCState::Idle);
}

glm::vec3 Unit::Position() const { return Owner().position; }

void Unit::Place(glm::vec3 point) { Owner().SetPosition(point); }

void Unit::SetAgent(bool on) { _Agent->SetEnabled(on); }

void Unit::StandStill() { _Agent->SetDestination(Position()); }

// ---- States ----

void Unit::SetState(NPCState state) {
  _NPCState = state;
  if (kPoses[state].interrupts) BattleStop();
  SetMotion(kPoses[state].clip);
}

void Unit::SetMotion(std::string_view clip) {
  _Motion = clip;
  _Animation->Play(clip);
}

void Unit::BattleStop() {
  for (const std::string_view routine : {"Find", "Attack", "AutoSkill", "ActiveSkill"}) StopRoutine(routine);
}

void Unit::IdleStart() {
  StandStill();
  SetState(NPCState::Idle);
}

void Unit::ReadyStart() {
  SetState(NPCState::Ready);
  RestartRoutine("Ready", Ready());
}

Routine Unit::Ready() {
  co_await GameSeconds(_Animation->ClipLength("Ready"));
  ReadyEnd();
}

// A fighter that has died or begun to fight in the meantime is not stood still: a dead one has no model left to play
// the clip, and a fighting one would count as resting.
void Unit::ReadyEnd() {
  if (_NPCState == NPCState::Ready) IdleStart();
}

void Unit::WalkStart(glm::vec3 destination) {
  // The state set below stops the ActiveSkill routine, so a cast cut short by walking gives up its
  // hold on the battlefield here.
  ReleaseSkillLock();
  _Agent->SetDestination(destination);
  SetState(NPCState::Walk);
  RestartRoutine("Walk", Walk());
}

Routine Unit::Walk() {
  constexpr float kArrivedWithinPow2 = 0.01f;
  while (_NPCState == NPCState::Walk) {
    const glm::vec3 way = _Agent->Destination() - Position();
    _Distance = glm::dot(way, way);
    // Both sides are squared: 0.01 means within 0.1 units. The check runs once per game second, so
    // an arrival may be noticed up to a second late.
    if (_Distance <= kArrivedWithinPow2) break;
    co_await GameSeconds(1);
  }
  WalkEnd();
}

// As at the end of the ready clip.
void Unit::WalkEnd() {
  if (_NPCState == NPCState::Walk) IdleStart();
}

void Unit::DeadStart() {
  ReleaseSkillLock();
  // The state comes before Dead, because the clip still needs the model, which a hero's Dead
  // destroys.
  SetState(NPCState::Dead);
  Dead();
}

void Unit::ReleaseSkillLock() {
  UnitMgr& units = *UnitMgr::Instance();
  // Another unit may be casting at this moment, and its hold and camera must not be disturbed.
  if (units._ActiveSkill.Get() != this) return;
  units._ActiveSkill = nullptr;
  Owner().SetLayerBelow("Default");
  CameraMgr::Instance()->ShowMainRig();
}

}  // namespace tenfold
