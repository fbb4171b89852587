/*
 * Fields a party hero from the line-up: SetHero looks up the slot, lists the hero, reads its stats
 * and makes its figure, and BattleStart then picks its next action. SetStatus may run again later,
 * so it rebuilds attack, defence and passives from the sheets instead of adding to the old values.
 * InitHP builds on the level and the boost that SetStatus leaves behind. Death undoes the set-up
 * by clearing the hero's passive row, buffs, figure and place in the list.
 */
#include "battle/fighters/HeroMgr.h"

#include <algorithm>

#include "battle/field/Battle.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroRules.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/Object.h"
#include "host/world/Particles.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

int StageNumber() { return PlayerMgr::Instance()->GetStageFull() + 1; }

}  // namespace

void HeroMgr::OnStart() { _CSVMgr = CSVMgr::Instance(); }

CSVMgr& HeroMgr::Sheets() const {
  if (!_CSVMgr) _CSVMgr = CSVMgr::Instance();
  return *_CSVMgr;
}

int HeroMgr::HeroInSlot(int slot) const { return PlayerMgr::Instance()->GetHeroSlot(slot); }

int HeroMgr::FightingLevel() const { return PlayerMgr::Instance()->GetHeroLv(_TableNum); }

void HeroMgr::SetHero(int slot) {
  constexpr float kFirstCooldown = 0.15f;
  _SlotNum = slot;
  _TableNum = HeroInSlot(slot);
  if (_TableNum < 0) {
    Owner().SetShown(false);
    return;
  }
  // The hero is listed before its status is set, because passive skills are handed out by walking
  // the hero list; otherwise it would miss its own.
  SetList();
  SetStatus();
  // This has to follow SetStatus, which finds the skill ids that the cooldowns are looked up by.
  // At 0.15, a skill of 20 seconds is first ready after 3.
  ApplySkillCool(kFirstCooldown);
  ApplyAutoSkillCool(kFirstCooldown);
  if (!_Obj) MakeModel();  // a hero set up again keeps its figure
  _ParticleSystem = _Obj->AllBelow<Particles>();
  LightWeapon(_ParticleSystem, _Awaken);
}

void HeroMgr::SetList() {
  Owner().SetShown(true);
  SetAgent(true);
  UnitMgr::Instance()->AddHeroList(this);
}

void HeroMgr::SetStatus() {
  Sheets().SetPassiveSkill(_SlotNum, _TableNum);
  _Grade = PlayerMgr::Instance()->GetHeroGrade(_TableNum);
  _Awaken = PlayerMgr::Instance()->GetHeroAwaken(_TableNum);
  ReadSheet(FightingLevel());
  LearnActiveSkill();
  // Here rather than at the set-up alone, so that a hero who grows in mid-fight does not lose the boost and come out
  // weaker than before.
  AddStageStatus();

  // The buffs end, and the HP they gave with them; but a hero who lives on that HP alone keeps it, since at or below 0
  // no hit could reach it any more, and it would never fall.
  const double before = GetRemainHP();
  ResetActiveBuff();
  // With _RemainHP at -200 and a buff of 500, the hero stood at 300; the reset leaves -200, so 300
  // becomes its own HP.
  if (before > 0 && _RemainHP <= 0) _RemainHP = before;
}

void HeroMgr::AddStageStatus() {
  const CSVMgr& sheets = Sheets();
  // The scene's name is sought inside the constant, not the reverse, so both "Stage" and "Boss"
  // match.
  const bool inItsScene = _AddStatScene.find(SystemMgr::Instance()->_Scene) != std::string_view::npos;
  _CanStartStat = inItsScene && sheets.CanApplyStartStat(StageNumber(), PlayerMgr::Instance()->GetResurrection(), _LV);
  if (!_CanStartStat) return;
  // Adding is repeatable because ReadSheet has just set both values afresh; without that, the
  // boost would pile up at each call of SetStatus.
  _ATK += sheets.GetStartStatAddAttack(StageNumber());
  _DEF += sheets.GetStartStatAddDefense(StageNumber());
}

void HeroMgr::InitHP(bool fill) {
  const CSVMgr& sheets = Sheets();
  _MaxHP = sheets.GetTotalHP(_TableNum, _LV);
  if (_CanStartStat) _MaxHP += sheets.GetStartStatAddHP(StageNumber());
  // GetMaxHP works from _MaxHP, so the fill comes after the new value is in place.
  if (fill) _RemainHP = GetMaxHP();
}

float HeroMgr::GetTotalEquipAbility(AbilityType ability) const { return EquippedAbility(_TableNum, ability); }

float HeroMgr::GetPlayerLvRate() const { return PlayerLevelRate(); }

Fighter::Collection HeroMgr::GetCollection() const {
  return {PlayerMgr::Instance()->GetHeroGradeBuff(), PlayerMgr::Instance()->GetHeroCollectionBuff()};
}

float HeroMgr::Cooldown(int skill) const {
  const float reduction = GetTotalBuffAbilityRate(AbilityType::ReduceSkillDelayRate, _PowerSources);
  // A reduction of 250 per mille turns 20 seconds into 15. The floor of one second also holds when
  // reductions reach or pass the whole.
  return std::max(1.0f, (1 - reduction) * static_cast<float>(Sheets().GetSkillCoolDown(skill)));
}

Fighter* HeroMgr::Target() const { return _Enemy.Get(); }

void HeroMgr::ChooseTarget() { _Enemy = UnitMgr::Instance()->FindEnemy(this); }

bool HeroMgr::CastsUnasked() const { return PlayerMgr::Instance()->GetAutoSkill() > SystemMgr::GetTimestamp(); }

void HeroMgr::BattleStart() {
  // The order is the priority: an active skill, if it may be cast unasked, then the auto skill,
  // then a plain blow, and failing those a search for a target.
  if (ActiveSkillCheck() && CastsUnasked()) {
    ActiveSkillStart();
  } else if (AutoSkillCheck()) {
    AutoSkillStart();
  } else if (CanAttack()) {
    PlayFightVoice();
    AttackStart();
  } else {
    FindStart();
  }
}

void HeroMgr::PlayFightVoice() {
  Battle& battle = *Battle::Instance();
  if (!Speaks() || battle.GetFightVoice() || _SlotNum != PlayerMgr::Instance()->GetVoiceRotation()) return;
  battle.SetFightVoice(true);
  ResourceMgr::Instance()->PlaySound("Voice", CSVMgr::Instance()->GetHeroFightVoice(_TableNum));
}

void HeroMgr::OnActiveSkill() {
  ResourceMgr::Instance()->PlaySound("Voice", CSVMgr::Instance()->GetHeroSkillVoice(_TableNum));
}

void HeroMgr::Heal(double amount) { _RemainHP = std::min(_RemainHP + amount, GetMaxHP()); }

void HeroMgr::ForceDie() {
  // Buffed HP counts towards the remaining HP, so it is cancelled out: with 300 added, _RemainHP
  // becomes -300 and the sum is 0.
  _RemainHP = -std::max(GetAddedHP(), 0.0);
  DeadStart();
}

void HeroMgr::Dead() {
  _Enemy = nullptr;
  // Done while the hero is still listed, so that its own table loses the row along with its
  // comrades' tables.
  CSVMgr::Instance()->ResetPassiveSkill(_SlotNum);
  SetAgent(false);
  _Obj->Destroy();
  ResetActiveBuff();
  UnitMgr::Instance()->RemoveHeroList(this);
  if (Speaks()) Battle::Instance()->CheckCheerupVoice();
}

}  // namespace tenfold
