/*
 * Casts the chosen temple skill and keeps its button up to date. SetUserSkill copies the temple
 * and its grade from the player and starts a loop that refreshes the button's fill every 0.2 game
 * seconds. UseUserSkill works from those copies: it raises a flag in UnitMgr, starts the cooldown,
 * plays the sign and schedules Damage, while EndOfSkillTween lowers the flag again. Until
 * SetUserSkill has accepted a temple, _temple is -1 and a cast does nothing.
 */
#include "battle/temple/UserSkillMgr.h"

#include <ranges>

#include "battle/effects/EffectMgr.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "battle/stage/StageMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tween.h"
#include "hud/bars/BottomUIMgr.h"
#include "modes/boss/BossMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<UserSkillMgr> kUserSkillMgr("UserSkillMgr");

// The instance of StageMgr is tested before its state is read, since this is also asked in the
// boss fight. A battle with no enemies, or with _ActiveSkill set, counts as closed.
bool IsStageFightOpen() {
  const UnitMgr& units = *UnitMgr::Instance();
  return StageMgr::Instance() && StageMgr::Instance()->GetState() == Battle::GameState::Battle &&
         units.GetEnemyListCnt() > 0 && !units._ActiveSkill;
}

}  // namespace

void UserSkillMgr::Bind(Binder& layout) {
  layout.Field("textureSkill", textureSkill);
  layout.Field("twSkill", twSkill);
  layout.Handler("EndOfSkillTween", &UserSkillMgr::EndOfSkillTween);
}

void UserSkillMgr::SetUserSkill() {
  const PlayerMgr& player = *PlayerMgr::Instance();
  const bool isOffered = _On_UserSkill_Scene.find(SystemMgr::Instance()->_Scene) != std::string::npos;
  if (player.GetTemple() < 0 || player.GetTempleGrade() == 0 || !isOffered) {
    BottomUIMgr::Instance()->SetUserSkillButton(TempleType::None, -1);
    return;
  }
  _temple = player.GetTemple();
  _templeGrade = player.GetTempleGrade();
  BottomUIMgr::Instance()->SetUserSkillButton(static_cast<TempleType>(_temple), _templeGrade);
  textureSkill->SetTexture(ResourceMgr::Instance()->GetTexture("UserSkill", _temple));
  RestartRoutine("UpdateContents", UpdateContents());
}

Routine UserSkillMgr::UpdateContents() {
  for (;;) {
    CheckUserSkillCool();
    co_await GameSeconds(0.2f);
  }
}

void UserSkillMgr::CheckUserSkillCool() {
  const bool mayCast = IsStageFightOpen() || BossMgr::Instance();
  // A fill of 0 means ready, as UseUserSkill refuses anything above it. Outside a fight the fill
  // is held at 1, whatever the cooldown.
  BottomUIMgr::Instance()->SetSkillCoolFill(mayCast ? static_cast<float>(PlayerMgr::Instance()->GetTempleCoolPer())
                                                    : 1);
}

void UserSkillMgr::UseUserSkill() {
  constexpr float kSecondsToStrike = 2;
  if (_temple < 0 || PlayerMgr::Instance()->GetTempleCoolPer() > 0) return;
  UnitMgr::Instance()->SetTempleSkill(true);
  PlayerMgr::Instance()->SetTempleCool();
  ResourceMgr::Instance()->PlaySound("Voice", CSVMgr::Instance()->GetTempleVoice(_temple));
  twSkill->Owner().SetShown(true);
  twSkill->Restart();
  // The strike has its own timer and does not wait for the end of the tween.
  CallAfter("Damage", kSecondsToStrike, {this, &UserSkillMgr::Damage});
  BottomUIMgr::Instance()->SpriteSkillReady().SetSprite("");
}

void UserSkillMgr::EndOfSkillTween() {
  UnitMgr::Instance()->SetTempleSkill(false);
  twSkill->Owner().SetShown(false);
}

void UserSkillMgr::Damage() {
  constexpr float kPerRebirth = 0.2f;
  constexpr double kUnstoppable = 9999;  // As a penetration, it turns the target's defence against it.
  const PlayerMgr& player = *PlayerMgr::Instance();
  const CSVMgr& sheets = *CSVMgr::Instance();
  // Five rebirths add 1, as much as one more level in the heroes' average.
  const float damage = sheets.GetTempleDamage(_temple, _templeGrade) + player.GetResurrection() * kPerRebirth +
                       GetHeroLvAverage() + player.GetStageFull();

  _DP = DamageParam(-1, -1, DamageTag::Temple);
  _DP._Peneration = _DP._HitRate = kUnstoppable;
  _DP.SetDamage(damage, false, 1);
  const auto enemies = UnitMgr::Instance()->Enemies();
  for (const auto& enemy : enemies | std::views::reverse) enemy->SetDamage(_DP);
  EffectMgr::Instance()->CreateUserSkillEffect(sheets.GetTempleEffect(_temple, _templeGrade));
}

int UserSkillMgr::GetHeroLvAverage() const {
  const auto& heroes = UnitMgr::Instance()->_HeroList;
  int sum = 0;
  for (const auto& hero : heroes) sum += hero->GetLV();
  // The division drops the fraction: levels 10, 11 and 13 sum to 34 and give 11. Without the empty
  // test it would divide by zero.
  return heroes.empty() ? 0 : sum / heroes.Count();
}

}  // namespace tenfold
