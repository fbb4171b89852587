/*
 * Fills the guide popup and switches between its topics. A topic's number indexes kTopics, the
 * side tabs and the pages alike, so all three must keep the order of HelpInfoType. Show opens the
 * popup, writes the texts and selects a topic, while a tap on a tab goes straight to SelectTopic.
 * Both end in OnOffSideTab, which uses _CurTab to switch off the one tab that was lit before.
 */
#include "hud/help/HeroInfoHelpMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

const LayoutClass<HeroInfoHelpMgr> kHeroInfoHelpMgr("HeroInfoHelpMgr");
const LayoutClass<HeroInfoHelpMgr::SideTab> kSideTab("HelpSideTab");

// Holds text ids; TextOf turns them into words whenever the screen is filled or a topic is
// selected.
struct TopicTexts {
  int name;
  int info;
};

// By HelpInfoType.
constexpr Array<TopicTexts, 10> kTopics{{{{539, 1492},
                                          {540, 1493},
                                          {885, 1495},
                                          {912, 1496},
                                          {110, 1525},
                                          {108, 1524},
                                          {2397, 2401},
                                          {2398, 2402},
                                          {2399, 2403},
                                          {2400, 2404}}}};

constexpr int kTitleText = 115;
constexpr int kRewardText = 1499;
// The first of ten consecutive ids, 1500 to 1509, in the order of GradeLabels.
constexpr int kFirstGradeText = 1500;
// The first of fourteen consecutive ids, 1510 for Winner to 1523 for Iron.
constexpr int kFirstRankText = 1510;
constexpr int kRankText = 1528;
constexpr int kPercentileText = 2550;

}  // namespace

void HeroInfoHelpMgr::SideTab::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
}

void HeroInfoHelpMgr::SideTab::SetCurrent(bool current) {
  constexpr Color _On_Side_Color{0.88f, 0.74f, 0.36f, 1};
  constexpr Color _Off_Side_Color{0.69f, 0.66f, 0.57f, 1};
  constexpr const char* _On_Side_Tab = "Side_Tab_ON";
  constexpr const char* _Off_Side_Tab = "Side_Tab_OFF";
  _Sprite->SetSprite(current ? _On_Side_Tab : _Off_Side_Tab);
  _Label->SetColor(current ? _On_Side_Color : _Off_Side_Color);
  // The page follows its tab, so _Visible must have been set by OnWake before this runs.
  _Visible->SetShown(current);
}

void HeroInfoHelpMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Labels", _Labels);
  layout.Field("_SideTabs", _SideTabs);
  layout.Field("pages", pages_);
  layout.Field("_GradeLabel", _GradeLabel);
  layout.Field("_RankName", _RankName);
  layout.Field("sideList", sideList_);
  layout.Handler("Tab_Grade", &HeroInfoHelpMgr::Tab_Grade);
  layout.Handler("Tab_Awaken", &HeroInfoHelpMgr::Tab_Awaken);
  layout.Handler("Tab_Dungeon", &HeroInfoHelpMgr::Tab_Dungeon);
  layout.Handler("Tab_Raid", &HeroInfoHelpMgr::Tab_Raid);
  layout.Handler("Tab_ColosseumRule", &HeroInfoHelpMgr::Tab_ColosseumRule);
  layout.Handler("Tab_ColosseumReward", &HeroInfoHelpMgr::Tab_ColosseumReward);
  layout.Handler("Tab_BossDungeon", &HeroInfoHelpMgr::Tab_BossDungeon);
  layout.Handler("Tab_ArtifactReinforce", &HeroInfoHelpMgr::Tab_ArtifactReinforce);
  layout.Handler("Tab_ArtifactAwaken", &HeroInfoHelpMgr::Tab_ArtifactAwaken);
  layout.Handler("Tab_ArtifactCompose", &HeroInfoHelpMgr::Tab_ArtifactCompose);
  layout.Handler("Click_Close", &HeroInfoHelpMgr::Click_Close);
}

void HeroInfoHelpMgr::OnWake() {
  NormalPopup::OnWake();
  for (int topic = 0; topic < kTopicCount; ++topic) {
    // The layout supplies tabs and pages as two lists, which are paired here by position. This
    // must come before SetCurrent, which shows or hides the page through _Visible.
    _SideTabs[topic]->_Visible = pages_[topic];
    _SideTabs[topic]->SetCurrent(false);
  }
}

void HeroInfoHelpMgr::Show(HelpInfoType topic) {
  constexpr int _GridSize = 60;
  constexpr int kEndOfList = 274;
  Open();
  SetScreen(topic);
  sideList_->ScrollToStart();
  // Scrolling to the start first makes the offset count from the top of the list and not from
  // where it was left. Topic 3 shifts it by 180; topic 5 would need 300 and is held at 274, as are
  // all later ones.
  sideList_->Shift({0, std::min(topic * _GridSize, kEndOfList)});
}

void HeroInfoHelpMgr::SetScreen(HelpInfoType topic) {
  _Labels[Title]->SetText(TextOf(kTitleText));
  for (int tab = 0; tab < kTopicCount; ++tab) _SideTabs[tab]->_Label->SetText(TextOf(kTopics[tab].name));
  SetTables();
  SelectTopic(topic);
}

void HeroInfoHelpMgr::SetTables() {
  // Label and id advance together: Percent2 is 6 and takes text 1506.
  for (int label = Grade1; label <= Percent5; ++label) _GradeLabel[label]->SetText(TextOf(kFirstGradeText + label));
  _RankName[Rank]->SetText(TextOf(kRankText));
  _RankName[Rank_Reward]->SetText(TextOf(kRewardText));
  _RankName[Percent]->SetText(TextOf(kPercentileText));
  _RankName[Percent_Reward]->SetText(TextOf(kRewardText));
  // Winner is entry 4, after the four headings, so it is subtracted to start the ids at 1510.
  for (int rank = Winner; rank <= Iron; ++rank) _RankName[rank]->SetText(TextOf(kFirstRankText + rank - Winner));
}

void HeroInfoHelpMgr::SelectTopic(HelpInfoType topic) {
  OnOffSideTab(*_SideTabs[topic]);
  _Labels[SubTitle]->SetText(TextOf(kTopics[topic].name));
  _Labels[Info]->SetText(TextOf(kTopics[topic].info));
}

void HeroInfoHelpMgr::OnOffSideTab(SideTab& tab) {
  // Show comes through here as well, so opening the guide also plays the click.
  PlayClick();
  // No tab is current the first time. The old tab goes off before the new one comes on; in the
  // reverse order, choosing the current tab again would leave its page hidden.
  if (_CurTab) _CurTab->SetCurrent(false);
  _CurTab = &tab;
  tab.SetCurrent(true);
}

void HeroInfoHelpMgr::Click_Close() {
  PlayClick();
  Close();
}

}  // namespace tenfold
