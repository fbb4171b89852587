/*
 * Pictures the quest box at an ordinary quest, at the last one and past the end, then the three
 * tabs of goals and a claim. Progress and quests are changed on the running player, after the
 * login.
 */
#include "core/types/Goals.h"
#include "core/sheets/CSVMgr.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

const TourStop kGoals("goals", [](Tour& tour) {
  tour.Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.Write(account, "T_Player", {{"Quest", 4}});
  });
  PlayerMgr& player = *PlayerMgr::Instance();
  player.AddGoalProgress(GoalType::DaysLoggedIn, 1);
  player.AddGoalProgress(GoalType::HeroLevelsBought, 64);
  player.AddGoalProgress(GoalType::BossesBeaten, 23);
  player.AddGoalProgress(GoalType::DungeonClears, 1);

  tour.Tap("TopBar/Quest");
  tour.Shot("quest");
  // The number is a step from the current quest: with 40 quests and quest 4, it is 35 and leads to
  // 39, the last when counting from 0.
  player.SetQuest(CSVMgr::Instance()->GetQuestCnt() - player.GetQuest() - 1, true);
  // One tap closes the box and the next opens it again with the new quest.
  tour.Tap("TopBar/Quest");
  tour.Tap("TopBar/Quest");
  tour.Shot("quest-last");
  player.SetQuest(1, true);
  tour.Tap("TopBar/Quest");
  tour.Tap("TopBar/Quest");
  tour.Shot("quests-done");
  tour.Tap("TopBar/Quest");

  tour.Tap("TopBar/Menu");
  tour.Tap("SideMenu/Goals");
  tour.Shot("goals-daily");
  tour.Tap("AchieveMgr/Weekly");
  tour.Shot("goals-weekly");
  tour.Tap("AchieveMgr/Normal");
  tour.Shot("goals-lifetime");
  tour.Tap("AchieveMgr/Daily");
  tour.Tap("AchieveMgr/ClaimAll");
  tour.Tap("OneButtonMgr/OK");
  tour.ScrollTo("AchieveMgr/Scroll", "AchieveMgr/9/Claim");
  tour.Shot("goals-claimed", 1.5);
});

}  // namespace
}  // namespace tenfold
