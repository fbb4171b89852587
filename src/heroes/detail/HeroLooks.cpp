/*
 * Names heroes through text tables and stands a hero's model on a screen's mount. MountHero
 * empties the mount through ClearMount before it loads the hero's prefab, so a mount filled this
 * way holds one figure at a time.
 */
#include "heroes/detail/HeroLooks.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/runtime/Object.h"
#include "host/world/Model.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

constexpr int kFirstRaceText = 474;
constexpr int kFirstClassText = 483;

}  // namespace

// Text ids run on from the first race, so race 2 reads text 476.
std::string RaceName(int race) { return TextOf(kFirstRaceText + race); }

std::string ClassName(int heroClass) { return TextOf(kFirstClassText + heroClass); }

// Stored levels count from zero: 0 shows as "LV.1".
std::string LevelCaption(int hero) { return Format("LV.{0}", PlayerMgr::Instance()->GetHeroLv(hero) + 1); }

Ref<Model> MountHero(Object& mount, int hero) {
  ClearMount(mount);
  Object& figure = *ResourceMgr::Instance()->GetPrefab("hero", hero);
  figure.SetParent(mount);
  figure.SetPosition({});
  for (const Ref<Visual>& visual : figure.AllBelow<Visual>()) visual->realTime = true;

  const Ref<Model> model = figure.FindBelow<Model>();
  model->Play("Idle");
  return model;
}

void ClearMount(Object& mount) {
  if (Model* model = mount.FindBelow<Model>()) model->Owner().Destroy();
}

}  // namespace tenfold
