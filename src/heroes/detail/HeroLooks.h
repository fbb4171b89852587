#pragma once

#include <string>

#include "host/runtime/Ref.h"

// How the hero screens name and show a hero.
namespace tenfold {

class Model;
class Object;

std::string RaceName(int race);
std::string ClassName(int heroClass);
/// An owned hero's level, for its card.
std::string LevelCaption(int hero);

/// Puts the hero's model on a screen's mount, in place of any that stood there. It moves even while the game is paused.
Ref<Model> MountHero(Object& mount, int hero);
void ClearMount(Object& mount);

}  // namespace tenfold
