/*
 * Looks up rebirth skills by slot, raises their enchant levels and sums their effects into
 * _PlayerSkillBuff, one total per ability type.
 */
#include "player/state/PlayerMgr.h"

#include "player/state/StateServices.h"

namespace tenfold {

using namespace state_services;

// Slots count only skills whose rebirth count is not negative. With counts -1, 0 and 3, slot 1 is
// skill 2; a slot past the last gives -1.
int PlayerMgr::GetPlayerSkillIDX(int _SlotNum) const {
  for (int skill = 0; skill < Csv().GetPlayerSkillCount(); ++skill) {
    if (Csv().GetPlayerSkillRebirthCount(skill) >= 0 && _SlotNum-- == 0) return skill;
  }
  return -1;
}

// Does not itself rebuild the buff totals; UpdatePlayerSkillBuff does that.
void PlayerMgr::AddPlayerSkillEnchant(int _IDX, int _Num) {
  _PlayerSkills[_IDX] += _Num;
  Network().UpdatePlayerSkill(_IDX);
}

bool PlayerMgr::GetPlayerSkillIsMaxEnchant(int _IDX) const {
  return GetPlayerSkillEnchant(_IDX) >= Csv().GetPlayerSkillMaxEnchant(_IDX);
}

int PlayerMgr::GetPlayerSkillEnchantTotalPriceValue(int _IDX) const {
  return Csv().GetPlayerSkillEnchantTotalPriceValue(_IDX, GetPlayerSkillEnchant(_IDX) + 1);
}

void PlayerMgr::UpdatePlayerSkillBuff() {
  // Totals are added up below, so without this each rebuild would pile onto the last.
  _PlayerSkillBuff.fill(0);
  for (int skill = 0; skill < _PlayerSkills.Count(); ++skill) {
    if (_PlayerSkills[skill] < 0) continue;
    _PlayerSkillBuff[Csv().GetPlayerSkillAbilityType(skill)] +=
        Csv().GetPlayerSkillAbilityTotalValue(skill, _PlayerSkills[skill]);
  }
}

}  // namespace tenfold
