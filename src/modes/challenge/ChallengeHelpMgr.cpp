/*
 * Shows one of two help pages at a time under a pair of tabs. Show opens the popup and fills in
 * the texts, and both tabs end in Select, which keeps the chosen tab, the buttons and the pages in
 * step.
 */
#include "modes/challenge/ChallengeHelpMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/widgets/Tabs.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<ChallengeHelpMgr> kChallengeHelpMgr("ChallengeHelpMgr");

constexpr int kDungeonText = 885;
constexpr int kRaidText = 912;
constexpr int kTitleText = 1494;
constexpr int kDungeonRulesText = 1495;
constexpr int kRaidRulesText = 1496;

}  // namespace

void ChallengeHelpMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Labels", _Labels);
  layout.Field("_TabButtons", _TabButtons);
  layout.Field("_TabViews", _TabViews);
  layout.Handler("Tab_Dungeon", &ChallengeHelpMgr::Tab_Dungeon);
  layout.Handler("Tab_Raid", &ChallengeHelpMgr::Tab_Raid);
  layout.Handler("Click_Close", &ChallengeHelpMgr::Click_Close);
}

void ChallengeHelpMgr::Show() {
  Open();
  SetScreen();
}

void ChallengeHelpMgr::SetScreen() {
  // The order has to match that of _Labels in the layout: the title, the two tab names, then the
  // two pages of rules.
  constexpr Array<int, kLabelCount> kTexts{{kTitleText, kDungeonText, kRaidText, kDungeonRulesText, kRaidRulesText}};
  for (int label = 0; label < kLabelCount; ++label) _Labels[label]->SetText(TextOf(kTexts[label]));
  // Each opening starts on the dungeon page, whichever tab was left selected.
  Tab_Dungeon();
}

void ChallengeHelpMgr::Select(Tabs selected) {
  PlayClick();
  _Selected = selected;
  ShowTabs(_TabButtons, selected);
  for (const Tabs tab : {Dungeon, Raid}) _TabViews[tab]->SetShown(tab == selected);
}

void ChallengeHelpMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
