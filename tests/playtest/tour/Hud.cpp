/*
 * Pictures the main screen: a newcomer's first play, the bars with boosts running, and the help
 * topics. The first two stops differ mainly in the account they prepare, while the help stop
 * repeats one routine for each topic: bring it into view, tap it, take the picture.
 */
#include "host/ui/ScrollView.h"
#include "playtest/Tour.h"

namespace tenfold {
namespace {

// The side list stays where it is when a topic is chosen, so a player first drags the topic wholly into view.
void BringIntoView(Tour& tour, const std::string& list, const std::string& path) {
  // The bound ends the search even for a topic larger than the list, which could never fit inside
  // it.
  constexpr int kMostNudges = 12;
  constexpr float kMargin = 0.5f;
  tour.ScrollTo(list, path);
  float direction = 1;
  for (int nudge = 0; nudge < kMostNudges; ++nudge) {
    const Rect area = screen::Find(list)->CanvasBounds();
    const Rect topic = screen::Find(path)->CanvasBounds();
    // On each axis this is how far the topic sticks out past the worse of the two edges; a
    // negative value means that it lies inside. Which edge it was is lost here, so the direction
    // of the drag has to be tried.
    const glm::vec2 over = glm::max(topic.max - area.max, area.min - topic.min);
    if (over.x <= kMargin && over.y <= kMargin) return;
    const bool vertical = dynamic_cast<ScrollView*>(screen::Find(list))->axis == ScrollView::kVertical;
    const float amount = (vertical ? over.y : over.x) + kMargin;
    // The first try assumes a topic beyond the right edge or below the lower one, which a drag to
    // the left or upwards brings in.
    const glm::vec2 way = vertical ? glm::vec2(0, amount) : glm::vec2(-amount, 0);
    tour.Drag(area.Centre(), area.Centre() + direction * way);
    const Rect moved = screen::Find(path)->CanvasBounds();
    const glm::vec2 overNow = glm::max(moved.max - area.max, area.min - moved.min);
    // A larger overhang means the wrong way was tried. With 30 sticking out, a wrong drag of 30.5
    // leaves 60.5; the next one goes back by 61 and ends just inside.
    if ((vertical ? overNow.y : overNow.x) > (vertical ? over.y : over.x)) direction = -direction;
  }
}

const TourStop kFirstPlay("hud-first-play", [](Tour& tour) {
  tour.Prepare(accounts::Settled);
  tour.ReachStage();
  tour.Shot("hud-first-play", 1);
  tour.Tap("InfoMgr/Start");
  tour.Shot("hud-newcomer", 5);
  tour.Tap("BottomUIMgr/Challenge");
  tour.Shot("hud-challenges-locked");
});

const TourStop kBars("hud-bars", [](Tour& tour) {
  tour.Begin([](server::AccountStore& store, int account) {
    accounts::Rich(store, account);
    store.SetStage(account, 69);
    // Nine hours, or 32400 seconds, after the first morning; both timed values share this moment.
    const double evening = Backend::kFirstMorning + 9 * 3600;
    store.Write(account, "T_Player",
                {{"Temple", 0}, {"AutoSkill", evening}, {"PlaySpeed", 2}, {"PlaySpeedTime", evening}});
  });
  tour.Shot("hud-stage", 4);
  tour.Tap("TopBar/Menu");
  tour.Shot("hud-side-menu");
  tour.Tap("SideMenu/Dim");
  tour.Tap("BottomUIMgr/Hub");
  tour.Shot("hud-signpost");
  tour.Back();
  tour.Tap("BottomUIMgr/Challenge");
  tour.Shot("hud-challenges");
  tour.Tap("ChallengeMgr/Help");
  tour.Shot("hud-challenge-help-dungeon");
  tour.Tap("ChallengeHelpMgr/Raid");
  tour.Shot("hud-challenge-help-raid");
  tour.Tap("ChallengeHelpMgr/Close");
  tour.Tap("BottomUIMgr/Panel/Close");
  tour.Tap("BottomUIMgr/Boss");
  tour.WaitForScene("Boss");
  tour.Shot("hud-boss", 4);
});

const TourStop kHelp("hud-help", [](Tour& tour) {
  tour.Begin();
  tour.Tap("BottomUIMgr/Hub");
  tour.Tap("ContentsMgr/Help");
  tour.Wait(0.5);
  for (const std::string topic : {"Grade", "Awaken", "Dungeon", "Raid", "ArenaRules", "ArenaRewards", "Boss", "Enchant",
                                  "ArtifactStars", "Combine"}) {
    // The list stays where the previous topic left it, so each topic needs its own search before
    // the tap.
    BringIntoView(tour, "HeroInfoHelpMgr/Scroll", "HeroInfoHelpMgr/" + topic);
    tour.Tap("HeroInfoHelpMgr/" + topic);
    tour.Shot("hud-help-" + topic);
  }
});

}  // namespace
}  // namespace tenfold
