/*
 * Declares the guide popup, in which the Tab_ handlers and Show all arrive at SelectTopic. The
 * label enums serve as array indexes, and the closing entry of each one gives its array the
 * length.
 */
#pragma once

#include "core/base/NormalPopup.h"
#include "core/types/Guidance.h"

namespace tenfold {

class Label;
class ScrollView;
class Sprite;

/// The game guide: a list of topics, and for the current one an explanation with a picture or a table.
class HeroInfoHelpMgr final : public NormalPopup<HeroInfoHelpMgr> {
 public:
  /// A topic's tab in the side list.
  struct SideTab final : Component {
    void Bind(Binder& layout) override;
    void SetCurrent(bool current);

    Ref<Label> _Label;
    Ref<Sprite> _Sprite;
    // Not bound from the layout as the two handles above are: OnWake copies it from pages_.
    Ref<Object> _Visible;  // its part of the page
  };

  void Bind(Binder& layout) override;
  void OnWake() override;

  // Rewrites the texts on each call and scrolls the side list towards the topic's tab.
  void Show(HelpInfoType topic);
  void Click_Close();

 private:
  enum Labels { Title, SubTitle, Info, LabelCount };
  // clang-format off
  enum GradeLabels {
    // The order is tied to consecutive text ids, so an entry added in between would shift the
    // texts of those after it.
    Grade1, Grade2, Grade3, Grade4, Grade5, Percent1, Percent2, Percent3, Percent4, Percent5, GradeLabelCount
  };
  enum RankLabels {
    // The first four are headings, written one by one. Winner to Iron are filled by a loop over
    // consecutive text ids and must stay together in this order.
    Rank, Rank_Reward, Percent, Percent_Reward, Winner, Top5, Top10, Top50, Challenger, GrandMaster, Master, Diamond,
    Emerald, Platinum, Gold, Silver, Bronze, Iron, RankLabelCount
  };
  // clang-format on
  static constexpr int kTopicCount = 10;

  void SetScreen(HelpInfoType topic);
  void SetTables();
  void SelectTopic(HelpInfoType topic);
  void OnOffSideTab(SideTab& tab);
  void Tab_Grade() { SelectTopic(HelpInfoType::Grade); }
  void Tab_Awaken() { SelectTopic(HelpInfoType::Awaken); }
  void Tab_Dungeon() { SelectTopic(HelpInfoType::Dungeon); }
  void Tab_Raid() { SelectTopic(HelpInfoType::Raid); }
  void Tab_ColosseumRule() { SelectTopic(HelpInfoType::ColosseumRule); }
  void Tab_ColosseumReward() { SelectTopic(HelpInfoType::ColosseumReward); }
  void Tab_BossDungeon() { SelectTopic(HelpInfoType::BossDungeon); }
  void Tab_ArtifactReinforce() { SelectTopic(HelpInfoType::ArtifactReinforce); }
  void Tab_ArtifactAwaken() { SelectTopic(HelpInfoType::ArtifactAwaken); }
  void Tab_ArtifactCompose() { SelectTopic(HelpInfoType::ArtifactCompose); }

  Array<Ref<Label>, LabelCount> _Labels;
  Array<Ref<SideTab>, kTopicCount> _SideTabs;
  Array<Ref<Object>, kTopicCount> pages_;
  Array<Ref<Label>, GradeLabelCount> _GradeLabel;
  Array<Ref<Label>, RankLabelCount> _RankName;
  Ref<ScrollView> sideList_;
  // Empty until a topic is first selected; afterwards the one tab that is lit.
  Ref<SideTab> _CurTab;
};

}  // namespace tenfold
