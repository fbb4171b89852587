/*
 * Taps ready skills during a fight, and the boss button once a defeat has stopped the game from
 * going there by itself. Outside a running battle CastSkills does nothing.
 */
#include "battle/field/Battle.h"
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/device/PrefsMgr.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {

void CastSkills(Session& session) {
  if (!Battle::Instance() || Battle::Instance()->GetState() != Battle::GameState::Battle) return;
  if (Player().GetTempleGrade() > 0 && Player().GetTempleCoolPer() <= 0) session.TryTap("BottomUIMgr/TempleSkill");
  for (int slot = 0; slot < kPartySize && UnitMgr::Instance(); ++slot) {
    const Ref<HeroMgr> hero = UnitMgr::Instance()->GetHeroMgr(slot);
    const bool hasButton = Sheet().GetAwaken(hero->_TableNum) > 0;
    if (!hasButton || !hero->ActiveSkillCheck()) continue;
    // The first tap that succeeds ends the call, so one hero casts per call at most; a failed one
    // passes the turn to the next slot.
    if (session.TryTap(fmt::format("BottomUIMgr/Party{}/Skill", slot))) return;
  }
}

// The game enters a boss fight by itself, except after a defeat.
void FightBoss(Bot& bot) {
  const bool hasLost = PrefsMgr::Instance()->GetBossAuto() != 0;
  if (hasLost && screen::Reach("BottomUIMgr/Boss")) bot.Tap("BottomUIMgr/Boss");
}

}  // namespace tenfold::bot
