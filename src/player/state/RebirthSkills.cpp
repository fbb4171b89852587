#include "player/state/PlayerMgr.h"

#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

int PlayerMgr::GetPlayerSkillIDX(int ordinal) const {
  for (int skill = 0; skill < Csv().GetPlayerSkillCount(); ++skill) {
    if (Csv().GetPlayerSkillRebirthCount(skill) >= 0 && ordinal-- == 0) return skill;
  }
  return -1;
}

void PlayerMgr::AddPlayerSkillEnchant(int skill, int levels) {
  _PlayerSkills[skill] += levels;
  Network().UpdatePlayerSkill(skill);
}

bool PlayerMgr::GetPlayerSkillIsMaxEnchant(int skill) const {
  return GetPlayerSkillEnchant(skill) >= Csv().GetPlayerSkillMaxEnchant(skill);
}

int PlayerMgr::GetPlayerSkillEnchantTotalPriceValue(int skill) const {
  return Csv().GetPlayerSkillEnchantTotalPriceValue(skill, GetPlayerSkillEnchant(skill) + 1);
}

void PlayerMgr::UpdatePlayerSkillBuff() {
  _PlayerSkillBuff.fill(0);
  for (int skill = 0; skill < _PlayerSkills.Count(); ++skill) {
    if (_PlayerSkills[skill] < 0) continue;
    _PlayerSkillBuff[Csv().GetPlayerSkillAbilityType(skill)] +=
        Csv().GetPlayerSkillAbilityTotalValue(skill, _PlayerSkills[skill]);
  }
}

}  // namespace tenfold
