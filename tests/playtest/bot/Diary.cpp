/*
 * Turns repeated looks at the running game into a list of finished fights and rebirths, and
 * answers questions about them. Observe follows the current battle, remembers its rung while it is
 * undecided and writes one entry when the result is known. The other methods only read these
 * lists, which are in order of time.
 */
#include "playtest/bot/Diary.h"

#include <algorithm>

#include "battle/field/Battle.h"
#include "core/sheets/CSVMgr.h"
#include "host/runtime/Runtime.h"
#include "player/state/PlayerMgr.h"

namespace tenfold::bot {
namespace {

int RungOf(std::string_view scene) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  if (scene == "Dungeon") return CSVMgr::Instance()->GetDungeonDifficulty(player._PlayDungeon);
  if (scene == "Raid") return CSVMgr::Instance()->GetRaidDifficulty(player._PlayRaidIDX);
  if (scene == "Tower") return player.GetFloor();
  if (scene == "Colosseum") return player.GetColosseumScore();
  // Covers the stage, its boss and any scene not named above.
  return player.GetStageFull();
}

}  // namespace

void Diary::Observe(double minute) {
  const PlayerMgr& player = *PlayerMgr::Instance();
  // Adds at most one rebirth per look, so a count that is two ahead takes two looks to catch up.
  // Once level, the size of the list is the number of the current life.
  if (player.GetResurrection() > std::ssize(rebirths)) rebirths.push_back(minute);

  const Ref<Battle> battle = Battle::Instance();
  // A finished battle stays around for many frames, and without the check against `noted_` each of
  // them would add the same fight again.
  if (!battle || battle == noted_) return;
  const std::string& scene = Service<Runtime>().SceneName();
  if (battle->_Result == BattleResult::Unknown) {
    // Refreshed at every look until the result is known, so the entry below gets the last value
    // from before it.
    rung_ = RungOf(scene);
    return;
  }
  noted_ = battle;
  fights.push_back({minute, scene, rung_, player.GetResurrection(), battle->_Result == BattleResult::Success,
                    player.GetLv(), player.GetPlaySpeed()});
}

std::optional<double> Diary::FirstWin(std::string_view scene) const {
  const auto win = std::ranges::find_if(fights, [&](const Fight& fight) { return fight.won && fight.scene == scene; });
  return win == fights.end() ? std::nullopt : std::optional(win->minute);
}

std::vector<std::string> Diary::ScenesWon() const {
  std::vector<std::string> scenes;
  for (const Fight& fight : fights) {
    // Each scene is listed once, in the order of the first wins.
    if (fight.won && std::ranges::count(scenes, fight.scene) == 0) scenes.push_back(fight.scene);
  }
  return scenes;
}

bool Diary::HasLostInThisLife(std::string_view scene) const {
  return std::ranges::any_of(fights, [&](const Fight& fight) {
    // Only fights of the current life count, so a rebirth clears the record of defeats.
    return !fight.won && fight.life == std::ssize(rebirths) && fight.scene == scene;
  });
}

int Diary::BestStage(int life) const {
  int best = 0;
  for (const Fight& fight : fights) {
    // Lost fights count too, so this is the furthest stage fought and not the furthest won. A life
    // without stage fights gives 0.
    if (fight.life == life && fight.scene == "Stage") best = std::max(best, fight.rung);
  }
  return best;
}

std::string Diary::Describe() const {
  std::string lines;
  for (const Fight& fight : fights) {
    // Stage wins are the ordinary case and would drown the rest.
    if (fight.won && fight.scene == "Stage") continue;
    // Life and level are kept from 0 and printed from 1, so life 0 reads as "life 1".
    lines += fmt::format("{:6.1f} min, life {}, level {:3}, x{}: {} {} {}\n", fight.minute, fight.life + 1,
                         fight.level + 1, fight.speed, fight.won ? "won" : "LOST", fight.scene, fight.rung + 1);
  }
  return lines;
}

}  // namespace tenfold::bot
