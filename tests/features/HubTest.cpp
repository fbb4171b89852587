/*
 * Opens each shortcut of the hub in turn and checks that the hub gives way to the right screen and
 * that Back closes it again.
 */
#include "playtest/Playtest.h"

namespace tenfold {
namespace {

class Hub : public Playtest {};

TEST_F(Hub, EveryShortcutClosesTheHubAndOpensItsScreen) {
  // The first of each pair is the button in the hub, the second a control that shows only while
  // its screen is open.
  const std::pair<std::string, std::string> shortcuts[] = {
      {"Guilds", "GuildListMgr/Search"},      {"Expeditions", "ExplorationMgr/Town0"},
      {"Exchange", "StoreMgr/Restock"},       {"RebirthSkills", "ResurrectionMgr/Close"},
      {"Workshop", "ArtifactMgr/EnchantTab"}, {"Bag", "InventoryMgr/Pieces"},
      {"HeroBook", "HeroViewMgr/Page"},       {"Bonds", "TeamColorMgr/Page"},
      {"Help", "HeroInfoHelpMgr/Close"},
  };
  Begin(accounts::Settled);
  for (const auto& [button, landmark] : shortcuts) {
    Tap("BottomUIMgr/Hub");
    Tap("ContentsMgr/" + button);
    Wait(1);
    EXPECT_TRUE(screen::Shows(landmark)) << button;
    EXPECT_FALSE(screen::Shows("ContentsMgr/Window")) << button;
    Back();
    // Lets the screen close before the next round taps the hub again.
    Wait(0.5);
    EXPECT_FALSE(screen::Shows(landmark)) << button;
  }
}

}  // namespace
}  // namespace tenfold
