/*
 * Holds the rules that depend on a hero's table number, awakening or owner rather than on a
 * fighter in battle. EquippedAbility walks the player's artifacts and asks ArtifactServes whether
 * each equipped one applies to the hero, and LightWeapon colours the model's glows by awakening.
 * Nothing is cached, so a change of equipment shows at the next call.
 */
#include "battle/fighters/HeroRules.h"

#include <algorithm>

#include "core/sheets/CSVMgr.h"
#include "host/runtime/Object.h"
#include "host/world/Particles.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

// A row for each awakening from 1, and a column for each of the model's glows in turn.
const List<List<Color>> _WeaponColor{
    {Rgb(167, 255, 167), Rgb(0, 170, 0), Rgb(0, 255, 0), Rgb(131, 255, 131), Rgb(255, 255, 255)},
    {Rgb(180, 180, 255), Rgb(0, 0, 255), Rgb(166, 166, 0), Rgb(197, 197, 131), Rgb(255, 255, 255)},
    {Rgb(255, 186, 247), Rgb(114, 0, 255), Rgb(232, 74, 234), Rgb(255, 128, 251), Rgb(255, 255, 255)},
    {Rgb(255, 236, 186), Rgb(255, 207, 0), Rgb(255, 217, 107), Rgb(255, 228, 158), Rgb(255, 255, 255)}};

}  // namespace

float PlayerLevelRate() { return PlayerLevelRate(PlayerMgr::Instance()->GetLv()); }

bool ArtifactServes(int hero, int targetType, int targetValue) {
  switch (targetType) {
    case ArtifactTargetType::Race:
      return targetValue == CSVMgr::Instance()->GetRace(hero);
    case ArtifactTargetType::Type:
      return targetValue == CSVMgr::Instance()->GetType(hero);
    case ArtifactTargetType::TableNum:
      return targetValue == hero;
    default:
      // A type that is neither listed above nor All serves no hero.
      return targetType == ArtifactTargetType::All;
  }
}

float EquippedAbility(int hero, AbilityType ability) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  float sum = 0;
  for (int position = 0; position < player.GetArtifactCnt(); ++position) {
    const int id = player.GetArtifactIDX(position);
    if (player.GetArtifactEquip(id) < 1) continue;
    if (!ArtifactServes(hero, player.GetArtifactTargetType(id), player.GetArtifactTargetValue(id))) continue;
    for (int slot = 0; slot < CSVMgr::kAbilitySlots; ++slot) {
      // Values add up, both across artifacts and across slots of one artifact that hold the same
      // ability.
      if (player.GetArtifactAbilityType(id, slot) == ability) sum += player.GetArtifactAbilityTotalValue(id, slot);
    }
  }
  return sum;
}

void LightWeapon(const List<Ref<Particles>>& glows, int awaken) {
  // Awakening 1 takes row 0 and 4 takes row 3; higher ones stay on row 3. The clamp also keeps the
  // index valid at 0, where the glows are hidden anyway.
  const List<Color>& colors = _WeaponColor[std::clamp(awaken - 1, 0, _WeaponColor.Count() - 1)];
  for (int i = 0; i < glows.Count(); ++i) {
    glows[i]->Owner().SetShown(awaken > 0);
    // A model with more glows than colours starts over: the sixth takes the first colour.
    glows[i]->color = colors[i % colors.Count()];
  }
}

}  // namespace tenfold
