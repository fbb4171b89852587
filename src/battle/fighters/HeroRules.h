#pragma once

#include "core/types/Abilities.h"
#include "host/runtime/List.h"
#include "host/runtime/Ref.h"

// What holds for a hero on the battlefield and on the screens alike.
namespace tenfold {

class Particles;

// For each grade in the owner's collection.
constexpr float kHpPerGrade = 500;
constexpr float kPowerPerGrade = 50;

/// What a grade adds to its own hero's attack, defence and HP.
constexpr int GradePerMille(int grade) { return grade < 0 ? 0 : grade * (grade + 1) * 50; }
/// The share that its owner's level adds to them.
constexpr float PlayerLevelRate(int level) { return static_cast<float>(level) * 0.05f; }
float PlayerLevelRate();

/// Whether an artifact of that ArtifactTargetType and value works for the hero.
bool ArtifactServes(int hero, int targetType, int targetValue);
/// What the player's equipped artifacts add to an ability of the hero.
float EquippedAbility(int hero, AbilityType ability);

/// Gives a model's particle systems, in the model's order, the weapon glow of that awakening; there is none at 0.
void LightWeapon(const List<Ref<Particles>>& glows, int awaken);

}  // namespace tenfold
