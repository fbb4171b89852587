/*
 * Shows one fighter of the party and passes taps on to it. SetHeroBtn ties the button to a slot
 * and keeps the fighter in _HeroMgr; after that BottomUIMgr calls SkillOnOff and CheckHP several
 * times a second, and both read the kept fighter. A tap on the skill looks the fighter up again by
 * _Num.
 */
#include "hud/bars/HeroBtn.h"

#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Gauge.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "hud/bars/BottomUIMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroBtn> kHeroBtn("HeroBtn");

}  // namespace

void HeroBtn::Bind(Binder& layout) {
  layout.Field("_Texture", _Texture);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Label", _Label);
  layout.Field("_SkillBtn", _SkillBtn);
  layout.Field("_HPBar", _HPBar);
  layout.Handler("Click_Face", &HeroBtn::Click_Face);
  layout.Handler("Click_Skill", &HeroBtn::Click_Skill);
}

void HeroBtn::OnStart() {
  // The look before the first SkillOnOff: no ready effect, and the cooldown fully drawn.
  _Sprite[SkillEffect]->SetShown(false);
  _Sprite[SkillCool]->SetFill(1);
}

void HeroBtn::SetHeroBtn(int slot) {
  _Num = slot;
  const Ref<HeroMgr> fighter = UnitMgr::Instance()->GetHeroMgr(slot);
  // An empty slot still has a fighter object, marked by a negative table number.
  const int hero = fighter->_TableNum;
  // Dropping the fighter makes CheckHP and SkillOnOff return at once for an empty slot.
  _HeroMgr = hero < 0 ? nullptr : fighter;
  Owner().SetShown(hero >= 0);
  if (hero < 0) return;

  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  _Texture[Face]->SetTexture(ResourceMgr::Instance()->GetTexture("face", hero));
  _Texture[Skill]->SetTexture(ResourceMgr::Instance()->GetTexture("skill", fighter->_SkillID));
  _HPBar->Owner().SetShown(true);
  // A hero whose value here is 0 has no skill button, and SkillOnOff then skips the slot.
  _SkillBtn->SetShown(sheets.GetAwaken(hero) > 0);
  _Label[Labels::Name]->SetText(sheets.GetHeroName(hero));
  _Sprite[Grade]->SetSprite(Format("Grade_0{0}", player.GetHeroGrade(hero)));
  // Counted from 0: a hero never awakened has one star.
  SetStars(player.GetHeroAwaken(hero) + 1);
}

void HeroBtn::SetStars(int stars) {
  constexpr int kStarSize = 18;
  constexpr int kCrowdedStarWidth = 15;
  constexpr int kCrowdedFrom = 3;
  _Sprite[Star]->SetSprite(Format("UI_Star{0}", stars));
  // From three stars on they are drawn closer together: two are 36 wide, three are 45 rather than
  // 54.
  _Sprite[Star]->SetSize({stars * (stars < kCrowdedFrom ? kStarSize : kCrowdedStarWidth), kStarSize});
}

void HeroBtn::CheckHP() {
  if (!_HeroMgr || !_HPBar->Owner().IsShown()) return;
  _HPBar->SetValue(static_cast<float>(_HeroMgr->GetRemainHP() / _HeroMgr->GetMaxHP()));
}

void HeroBtn::SkillOnOff() {
  if (!_HeroMgr || !_SkillBtn->IsShown()) return;
  const bool ready = _HeroMgr->ActiveSkillCheck();
  const int seconds = _HeroMgr->GetSkillCoolSec();
  _Texture[Skill]->grey = !ready;
  _Sprite[SkillEffect]->SetShown(ready);
  _Sprite[SkillCool]->SetFill(ready ? 0 : _HeroMgr->GetSkillCoolPercent());
  // No number when the skill is ready or the seconds are negative. A 0 is still written while the
  // skill is not ready.
  _Label[Labels::SkillCool]->SetText(ready || seconds < 0 ? "" : ToText(seconds));
}

void HeroBtn::Click_Face() {
  constexpr std::string_view _On_Face_Scene = "Stage Boss";
  const std::string& scene = SystemMgr::Instance()->GetSceneName();
  // The panel's hero screen opens from the stage and the boss fight only; elsewhere the tap is
  // ignored.
  if (_On_Face_Scene.find(scene) != std::string_view::npos) BottomUIMgr::Instance()->Click_Face();
}

void HeroBtn::Click_Skill() {
  PlayClick();
  if (!UnitMgr::Instance()) return;
  const Ref<HeroMgr> hero = UnitMgr::Instance()->GetHeroMgr(_Num);
  // Asked again at the tap, since the button's look may be one refresh old.
  if (hero->ActiveSkillCheck()) hero->ActiveSkillStart();
}

}  // namespace tenfold
