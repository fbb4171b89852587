/*
 * Pictures a stage of each of eight episodes, with a fresh login for each, because the stage is
 * written to the account before play begins.
 */
#include <fmt/format.h>

#include "battle/field/UnitMgr.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

const TourStop kEpisodes("episodes", [](Tour& tour) {
  constexpr int kEpisodeCount = 8;
  constexpr int kStagesPerEpisode = 10;
  for (int episode = 0; episode < kEpisodeCount; ++episode) {
    tour.Begin([episode](server::AccountStore& store, int account) {
      if (episode == 0) accounts::Rich(store, account);
      // Gives stage 82 for episode 0 and 152 for episode 7.
      store.SetStage(account, (kEpisodeCount + episode) * kStagesPerEpisode + 2);
    });
    tour.WaitUntil([] { return !UnitMgr::Instance()->_EnemyList.empty(); }, 60, "the enemies");
    tour.Shot(fmt::format("episode-{}", episode), 2.4);
    tour.Leave();
  }
});

}  // namespace
}  // namespace tenfold
