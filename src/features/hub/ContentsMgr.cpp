/*
 * Fills a popup of captions and turns each shortcut button into a move to another screen. Show
 * opens the popup and then writes the captions, so the texts are looked up afresh at each opening.
 * Bind ties the handlers to the layout by name. Each shortcut goes through Click_Close first,
 * which plays the click sound and closes this popup, and then asks the target's singleton to show
 * itself. Nothing is remembered between openings.
 */
#include "features/hub/ContentsMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Heroes.h"
#include "features/exploration/ExplorationMgr.h"
#include "features/guild/GuildListMgr.h"
#include "features/store/StoreMgr.h"
#include "heroes/artifacts/ArtifactMgr.h"
#include "heroes/inventory/InventoryMgr.h"
#include "heroes/party/HeroViewMgr.h"
#include "heroes/party/TeamColorMgr.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "hud/help/HeroInfoHelpMgr.h"
#include "player/rebirth/ResurrectionMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ContentsMgr> kContentsMgr("ContentsMgr");

constexpr int kTitleText = 10;
constexpr int kTapToCloseText = 2209;
constexpr int kGuildsText = 2225;
constexpr int kRebirthSkillsText = 11;
constexpr int kExpeditionsText = 2009;
constexpr int kArtifactsText = 12;
constexpr int kBagText = 559;
constexpr int kHelpText = 115;
constexpr int kBondsText = 1950;
constexpr int kHeroBookText = 1749;
constexpr int kExchangeText = 1684;

constexpr int kNoArtifact = -1;

}  // namespace

// The strings are the names the layout uses for its fields and events, so renaming a method here
// means keeping its string or changing the layout with it.
void ContentsMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Handler("Click_Close", &ContentsMgr::Click_Close);
  layout.Handler("Click_Skill", &ContentsMgr::Click_Skill);
  layout.Handler("Click_Exploration", &ContentsMgr::Click_Exploration);
  layout.Handler("Click_StoreSecret", &ContentsMgr::Click_StoreSecret);
  layout.Handler("Click_Artifact", &ContentsMgr::Click_Artifact);
  layout.Handler("Click_Inventory", &ContentsMgr::Click_Inventory);
  layout.Handler("Click_Help", &ContentsMgr::Click_Help);
  layout.Handler("Click_Connection", &ContentsMgr::Click_Connection);
  layout.Handler("Click_Guild", &ContentsMgr::Click_Guild);
  layout.Handler("Click_Dictionary", &ContentsMgr::Click_Dictionary);
}

void ContentsMgr::Show() {
  Open();
  SetScreen();
}

void ContentsMgr::SetScreen() {
  // Captions go by position: entry 2, kGuildsText, lands in _Label[2]. The order here must
  // therefore match the order of the labels in the layout, and a new caption needs kLabelCount
  // raised along with it.
  constexpr Array<int, kLabelCount> kTexts{{kTitleText, kTapToCloseText, kGuildsText, kRebirthSkillsText,
                                            kExpeditionsText, kArtifactsText, kBagText, kHelpText, kBondsText,
                                            kHeroBookText, kExchangeText}};
  for (int label = 0; label < kLabelCount; ++label) _Label[label]->SetText(TextOf(kTexts[label]));
}

void ContentsMgr::Click_Close() {
  PlayClick();
  Close();
}

// Click_Close already plays the click, so a shortcut that called PlayClick itself would sound
// twice. The same holds for the handlers below.
void ContentsMgr::Click_Skill() {
  Click_Close();
  ResurrectionMgr::Instance()->Show();
}

void ContentsMgr::Click_Exploration() {
  Click_Close();
  ExplorationMgr::Instance()->Show();
}

void ContentsMgr::Click_StoreSecret() {
  Click_Close();
  StoreMgr::Instance()->Show(StoreType::Exchanger, 0);
}

void ContentsMgr::Click_Artifact() {
  Click_Close();
  // No particular artifact is meant from here, hence the -1 in place of an artifact's id.
  ArtifactMgr::Instance()->Show(kNoArtifact);
}

void ContentsMgr::Click_Inventory() {
  Click_Close();
  InventoryMgr::Instance()->Show();
}

void ContentsMgr::Click_Help() {
  Click_Close();
  HeroInfoHelpMgr::Instance()->Show(HelpInfoType::Grade);
}

void ContentsMgr::Click_Connection() {
  Click_Close();
  TeamColorMgr::Instance()->Show(PartyEffectType::Kizuna);
}

void ContentsMgr::Click_Guild() {
  Click_Close();
  GuildListMgr::Instance()->Show();
}

void ContentsMgr::Click_Dictionary() {
  Click_Close();
  HeroViewMgr::Instance()->Show();
}

}  // namespace tenfold
