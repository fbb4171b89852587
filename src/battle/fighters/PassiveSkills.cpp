/*
 * Fills, for each listed hero, the passive row that belongs to one party slot.
 */
#include "battle/field/UnitMgr.h"
#include "battle/fighters/HeroMgr.h"
#include "core/sheets/CSVMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {

void CSVMgr::ResetPassiveSkill(int slot) {
  for (const auto& member : UnitMgr::Instance()->_HeroList) member->_PassiveBuff[slot] = {};
}

void CSVMgr::SetPassiveSkill(int slot, int hero) {
  // AddPassiveSkill adds to what is there, so without this reset a repeated set-up would count
  // twice.
  ResetPassiveSkill(slot);
  for (int i = 0; i < PlayerMgr::Instance()->GetHeroSkillCount(hero); ++i) {
    for (const auto& member : UnitMgr::Instance()->_HeroList) {
      member->AddPassiveSkill(GetSkillID(hero, i), slot, member->_SlotNum == slot);
    }
  }
}

}  // namespace tenfold
