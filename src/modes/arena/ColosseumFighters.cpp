#include "battle/fighters/EnemyMgr.h"
#include "battle/fighters/HeroRules.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/markup/Binder.h"
#include "modes/arena/ColosseumMgr.h"
#include "modes/shared/ChallengeHero.h"

// Both sides of a match are rated alike: by the owner's level and artifacts, the hero's grade and the party itself.
// Rebirth skills and the size of a collection count for neither.
namespace tenfold {
namespace {

constexpr int kArenaSources =
    GetBuffAbilityFlag::PassiveSkill | GetBuffAbilityFlag::ActiveSkill | GetBuffAbilityFlag::PartyEffect;

/// A hero of the player's arena line-up. Its active skill waits for the player's tap, whatever boost is running.
class ColosseumHeroMgr final : public ChallengeHero {
 public:
  ColosseumHeroMgr() { _PowerSources = _AimSources = kArenaSources; }

 private:
  int HeroInSlot(int slot) const override { return PlayerMgr::Instance()->GetColosseumHeroSlot(slot); }
  const PartyBuffs& GetPartyBuffs() const override { return PlayerMgr::Instance()->_C_PartyBuff; }
  Collection GetCollection() const override { return {}; }
  bool CastsUnasked() const override { return false; }
};

/// The opponent's hero of the same slot.
class ColosseumEnemyMgr final : public EnemyMgr {
 public:
  ColosseumEnemyMgr() {
    _PowerSources = _AimSources = kArenaSources;
    _AvoidInDouble = false;  // rated as a hero is
  }

  void SetStatus() override {
    constexpr float kFirstCooldown = 0.15f;
    EnemyMgr::SetStatus();
    SetLevel(Master()._PlayerLv);
    _Grade = Master()._Heros[_SlotNum]._Grade;
    _Awaken = Master()._Heros[_SlotNum]._Awaken;
    LearnActiveSkill();
    StartCooldowns(kFirstCooldown);
  }

  double GetMaxHP() const override { return GetOwnedMaxHP(); }
  float GetPlayerLvRate() const override { return PlayerLevelRate(Master()._PlayerLv); }

  float GetTotalEquipAbility(AbilityType _AbilityType) const override {
    const Opponent& master = Master();
    float sum = 0;
    for (int artifact = 0; artifact < master._Equips.Count(); ++artifact) {
      if (!IsServedBy(master.GetArtifactTargetType(artifact), master.GetArtifactTargetValue(artifact))) continue;
      for (int slot = 0; slot < CSVMgr::kAbilitySlots; ++slot) {
        if (master.GetArtifactAbilityType(artifact, slot) == _AbilityType) {
          sum += master.GetArtifactAbilityTotalValue(artifact, slot);
        }
      }
    }
    return sum;
  }

 private:
  static const Opponent& Master() { return ColosseumMgr::Instance()->GetOpponent().value(); }

  const PartyBuffs& GetPartyBuffs() const override { return Master()._PartyBuff; }
};

const LayoutClass<ColosseumHeroMgr> kColosseumHeroMgr("ColosseumHeroMgr");
const LayoutClass<ColosseumEnemyMgr> kColosseumEnemyMgr("ColosseumEnemyMgr");

}  // namespace
}  // namespace tenfold
