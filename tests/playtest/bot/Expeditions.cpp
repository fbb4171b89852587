/*
 * Goes through the towns in order and stops at the first one that has a finished expedition or can
 * take a new one. There it claims what is due and sends a party out. A call serves one town at
 * most, so three ready towns take three calls.
 */
#include <algorithm>

#include "features/exploration/Expedition.h"
#include "heroes/party/Roster.h"
#include "playtest/bot/Habits.h"

namespace tenfold::bot {
namespace {

bool IsBack(int town) { return Expedition(town).GetState() == Expedition::State::Finished; }

bool CanSetOut(int town) {
  const double best = Player().GetAchievementValue(AchieveType::Normal, GoalType::BestStage);
  if (best < Sheet().GetExplorationStage(town) || Expedition(town).GetState() != Expedition::State::Free) return false;
  const auto mayGo = [town](int hero) {
    return Player().GetHeroLv(hero) >= 0 && Player().CheckExplorationHero(hero) &&
           Sheet().GetAwaken(hero) >= Sheet().GetExplorationAwaken(town);
  };
  const auto race = static_cast<RaceType>(Sheet().GetExplorationRace(town));
  const auto free = std::ranges::count_if(ListHeroes(race, ClassType::All), mayGo);
  // Heroes counted for the town already and heroes free to go are added up, so a partly filled
  // town needs fewer free ones.
  return Player().GetExplorationHeroCnt(town) + free >= Expedition::kHeroes;
}

}  // namespace

void SendExpeditions(Bot& bot) {
  for (int town = 0; town < Sheet().GetExplorationCnt(); ++town) {
    if (!IsBack(town) && !CanSetOut(town)) continue;
    bot.Tap("BottomUIMgr/Hub");
    bot.Tap("ContentsMgr/Expeditions");
    bot.Tap(fmt::format("ExplorationMgr/Town{}", town));
    // A town that was free rather than finished has nothing to claim.
    if (IsBack(town)) bot.Tap("ExplorationListMgr/Claim");
    bot.Tap("ExplorationListMgr/Auto");
    bot.Tap("ExplorationListMgr/Start");
    return;
  }
}

}  // namespace tenfold::bot
