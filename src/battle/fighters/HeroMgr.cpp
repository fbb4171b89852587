#include "battle/fighters/HeroMgr.h"

#include <algorithm>

#include "battle/field/Battle.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/EnemyMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/Color.h"
#include "host/runtime/Object.h"
#include "host/world/Particles.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

// A row for each awakening from 1, and a column for each of the model's glows in turn.
const List<List<Color>> kWeaponColor{
    {Rgb(167, 255, 167), Rgb(0, 170, 0), Rgb(0, 255, 0), Rgb(131, 255, 131), Rgb(255, 255, 255)},
    {Rgb(180, 180, 255), Rgb(0, 0, 255), Rgb(166, 166, 0), Rgb(197, 197, 131), Rgb(255, 255, 255)},
    {Rgb(255, 186, 247), Rgb(114, 0, 255), Rgb(232, 74, 234), Rgb(255, 128, 251), Rgb(255, 255, 255)},
    {Rgb(255, 236, 186), Rgb(255, 207, 0), Rgb(255, 217, 107), Rgb(255, 228, 158), Rgb(255, 255, 255)}};

int StageNumber() { return PlayerMgr::Instance()->GetStageFull() + 1; }

}  // namespace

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
  SetList();
  SetStatus();
  ApplySkillCool(kFirstCooldown);
  ApplyAutoSkillCool(kFirstCooldown);
  MakeModel();
  LightWeapon();
}

void HeroMgr::SetList() {
  Owner().SetShown(true);
  SetAgent(true);
  UnitMgr::Instance()->AddHeroList(this);
}

void HeroMgr::SetStatus() {
  CSVMgr::Instance()->SetPassiveSkill(_SlotNum, _TableNum);
  _Grade = PlayerMgr::Instance()->GetHeroGrade(_TableNum);
  _Awaken = PlayerMgr::Instance()->GetHeroAwaken(_TableNum);
  ReadSheet(FightingLevel());
  LearnActiveSkill();
  AddStageStatus();

  _RemainHP = GetRemainHP();
  ResetActiveBuff();
}

void HeroMgr::AddStageStatus() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const std::string& scene = SystemMgr::Instance()->_Scene;
  _CanStartStat = (scene == "Stage" || scene == "Boss") &&
                  sheets.CanApplyStartStat(StageNumber(), PlayerMgr::Instance()->GetResurrection(), _LV);
  if (!_CanStartStat) return;
  _ATK += sheets.GetStartStatAddAttack(StageNumber());
  _DEF += sheets.GetStartStatAddDefense(StageNumber());
}

void HeroMgr::InitHP(bool fill) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  _MaxHP = sheets.GetTotalHP(_TableNum, _LV);
  if (_CanStartStat) _MaxHP += sheets.GetStartStatAddHP(StageNumber());
  if (fill) _RemainHP = GetMaxHP();
}

void HeroMgr::LightWeapon() {
  const List<Color>& colors = kWeaponColor[std::clamp(_Awaken - 1, 0, kWeaponColor.Count() - 1)];
  const auto glows = _Obj->AllBelow<Particles>();
  for (int i = 0; i < glows.Count(); ++i) {
    glows[i]->Owner().SetShown(_Awaken > 0);
    glows[i]->color = colors[i % colors.Count()];
  }
}

float HeroMgr::GetTotalEquipAbility(AbilityType ability) const {
  constexpr int kAbilitySlots = 3;
  const PlayerMgr& player = *PlayerMgr::Instance();
  float sum = 0;
  for (int position = 0; position < player.GetArtifactCnt(); ++position) {
    const int id = player.GetArtifactIDX(position);
    if (player.GetArtifactEquip(id) < 1) continue;
    if (!IsServedBy(player.GetArtifactTargetType(id), player.GetArtifactTargetValue(id))) continue;
    for (int slot = 0; slot < kAbilitySlots; ++slot) {
      if (player.GetArtifactAbilityType(id, slot) == ability) sum += player.GetArtifactAbilityTotalValue(id, slot);
    }
  }
  return sum;
}

float HeroMgr::GetPlayerLvRate() const { return static_cast<float>(PlayerMgr::Instance()->GetLv()) * 0.05f; }

Fighter::Collection HeroMgr::GetCollection() const {
  return {PlayerMgr::Instance()->GetHeroGradeBuff(), PlayerMgr::Instance()->GetHeroCollectionBuff()};
}

float HeroMgr::Cooldown(int skill) const {
  const float reduction = GetTotalBuffAbilityRate(AbilityType::ReduceSkillDelayRate, _PowerSources);
  return std::max(1.0f, (1 - reduction) * Unit::Cooldown(skill));
}

Fighter* HeroMgr::Target() const { return _Enemy.Get(); }

void HeroMgr::ChooseTarget() { _Enemy = UnitMgr::Instance()->FindEnemy(this); }

bool HeroMgr::CastsUnasked() const { return PlayerMgr::Instance()->GetAutoSkill() > SystemMgr::GetTimestamp(); }

void HeroMgr::OnAttack() {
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
  _RemainHP = -std::max(GetAddedHP(), 0.0);
  DeadStart();
}

void HeroMgr::Dead() {
  _Enemy = nullptr;
  CSVMgr::Instance()->ResetPassiveSkill(_SlotNum);
  SetAgent(false);
  _Obj->Destroy();
  ResetActiveBuff();
  UnitMgr::Instance()->RemoveHeroList(this);
  if (Speaks()) Battle::Instance()->CheckCheerupVoice();
}

}  // namespace tenfold
