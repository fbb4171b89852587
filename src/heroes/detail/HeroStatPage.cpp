/*
 * Works out a hero's combat figures and writes them on the stat page. ReadStats fills the attack,
 * defence and HP fields, which ShowStat then prints, so it has to run before ShowStat after a
 * change of hero, level or equipment. For an owned hero the figures go through Grown, which joins
 * the sheet's total for the level with grade, player level, equipment, collection and buffs. The
 * other stats come straight from the sheets and the attack clip.
 */
#include <algorithm>

#include "battle/fighters/HeroRules.h"
#include "core/sheets/CSVMgr.h"
#include "heroes/detail/HeroInfoMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "host/world/Model.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {

// A hero the player doesn't own has no grade or equipment to count, so the plain sheet values
// stand in for the computed ones.
void HeroInfoMgr::ReadStats() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  _AttackData = IsOwned() ? GetNormalAttackDamage() : sheets.GetATK(_HeroNum);
  _DefenceData = IsOwned() ? GetDefense() : sheets.GetDEF(_HeroNum);
  _HPData = IsOwned() ? GetMaxHP() : sheets.GetHP(_HeroNum);
}

void HeroInfoMgr::ShowStat() {
  constexpr int kAttackText = 544;  // The other stats follow in the order of their labels.
  constexpr int kSecondsText = 575;
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The text id follows from the distance to Attack, so the Status values from Attack on must keep
  // the order of the texts: Attack reads 544, the next one 545.
  const auto write = [&](Status line, const std::string& value) {
    _Status[line]->SetText(Format("{0}: {1}", TextOf(kAttackText + (line - Attack)), value));
  };
  const auto amount = [](double value) { return SystemMgr::GetDoubleString(value, false); };
  // 155 per mille becomes "15.5%".
  const auto percent = [](int perMille) { return Format("{0}%", static_cast<float>(perMille) * 0.1f); };

  ShowPage(Stat);
  _Status[Level]->SetText(Format("LV: {0}", HeroLevel() + 1));
  // Levels are shown from 1, and these three with the first level's increase.
  write(Attack, amount(_AttackData + sheets.GetAddATK(_HeroNum)));
  write(Defence, amount(_DefenceData + sheets.GetAddDEF(_HeroNum)));
  write(HP, amount(_HPData + sheets.GetAddHP(_HeroNum)));
  // The clip's length is rounded to whole milliseconds first: 0.8333 s gives 833, then 0.833,
  // shown as 0.83.
  const float attackSeconds = RoundHalfEven(_Animation->ClipLength("Attack") * 1000) * 0.001f;
  write(AttackSpeed, Format("{0:0.##}{1}", attackSeconds, TextOf(kSecondsText)));
  write(Critical, percent(sheets.GetCritical(_HeroNum)));
  write(CriticalAmount, percent(sheets.GetCriticalATK(_HeroNum)));
  write(Peneration, percent(sheets.GetPenetration(_HeroNum)));
  write(HitRate, percent(sheets.GetHitRate(_HeroNum)));
  write(Avoid, percent(sheets.GetAvoid(_HeroNum)));
}

double HeroInfoMgr::GetNormalAttackDamage() const {
  return Grown(CSVMgr::Instance()->GetTotalATK(_HeroNum, HeroLevel()), kPowerPerGrade, AbilityType::AddAttackRate,
               AbilityType::AddAttackValue, GetBuffAbilityFlag::All);
}

double HeroInfoMgr::GetDefense() const {
  return Grown(CSVMgr::Instance()->GetTotalDEF(_HeroNum, HeroLevel()), kPowerPerGrade, AbilityType::AddDefenseRate,
               AbilityType::AddDefenseValue, GetBuffAbilityFlag::All);
}

// The active skill is left out of Grown and added afterwards, so its share is not rounded and its
// rate can't lower HP. With a base of 1000, a rate of 200 adds 200, while a rate of -100 adds 0.
// Its flat value has no such floor.
double HeroInfoMgr::GetMaxHP() const {
  constexpr int kAllButActive = GetBuffAbilityFlag::All & ~GetBuffAbilityFlag::ActiveSkill;
  const double base = CSVMgr::Instance()->GetTotalHP(_HeroNum, HeroLevel());
  const double rate = GetTotalBuffAbilityValue(AbilityType::AddHpRate, GetBuffAbilityFlag::ActiveSkill) * 0.001;
  const double activePart = std::max(base * (1 + rate) - base, 0.0) +
                            GetTotalBuffAbilityValue(AbilityType::AddHpValue, GetBuffAbilityFlag::ActiveSkill);
  return Grown(base, kHpPerGrade, AbilityType::AddHpRate, AbilityType::AddHpValue, kAllButActive) + activePart;
}

double HeroInfoMgr::Grown(double base, float perGrade, AbilityType rate, AbilityType value, int sources) const {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // Rates are summed, not multiplied with each other. A base of 1000 with 100 per mille from
  // buffs, 50 from equipment and a grade rate of 0.1 gives a factor of 1.25, hence 1250. The grade
  // buff and the flat values are added outside the factor.
  const double factor = 1.0 + GetTotalBuffAbilityValue(rate, sources) * 0.001f + GetTotalEquipAbility(rate) * 0.001 +
                        player.GetHeroCollectionBuff() * 0.001 + GetGradeRate() + GetPlayerLvRate();
  return RoundHalfEven(player.GetHeroGradeBuff() * perGrade + base * factor + GetTotalEquipAbility(value) +
                       GetTotalBuffAbilityValue(value, sources));
}

float HeroInfoMgr::GetGradeRate() const {
  return static_cast<float>(GradePerMille(PlayerMgr::Instance()->GetHeroGrade(_HeroNum))) * 0.001f;
}

float HeroInfoMgr::GetPlayerLvRate() { return PlayerLevelRate(); }

float HeroInfoMgr::GetTotalEquipAbility(AbilityType ability) const { return EquippedAbility(_HeroNum, ability); }

// `sources` is a set of flags, and each set flag adds its own share to the sum. Passive skills and
// party effects may have several rows, the active skill has one.
float HeroInfoMgr::GetTotalBuffAbilityValue(AbilityType ability, int sources) const {
  const PlayerMgr& player = *PlayerMgr::Instance();
  float sum = 0;
  if (sources & GetBuffAbilityFlag::PassiveSkill) {
    for (const auto& row : _PassiveBuff) sum += static_cast<float>(row[ability]);
  }
  if (sources & GetBuffAbilityFlag::ActiveSkill) sum += static_cast<float>(_ActiveBuff[ability]);
  if (sources & GetBuffAbilityFlag::PartyEffect) {
    for (const auto& effect : player._PartyBuff) sum += static_cast<float>(effect.at(ability));
  }
  if (sources & GetBuffAbilityFlag::PlayerSkill) sum += player.GetPlayerSkillBuff(ability);
  return sum;
}

}  // namespace tenfold
