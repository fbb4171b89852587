#pragma once

#include <string>

#include "core/base/ScrollPopup.h"
#include "core/types/Heroes.h"
#include "core/types/Social.h"
#include "core/widgets/Tabs.h"
#include "host/runtime/Color.h"

namespace tenfold {

class Button;
class Label;
class Sprite;

/// One player's line on a leaderboard.
struct RankingEntry {
  int _Rank = 0;
  int _Score = 0;
  int _Lv = 0;  // From 0.
  std::string _Name;
  Array<int, kPartySize> _Heroes{};  // -1 is an empty slot.
};

/// The channel's leaderboards by stage, rebirths and arena score, over a row for the player.
class RankingMgr final : public ScrollPopup<RankingMgr> {
 public:
  void Show(RankingType rankingType);
  void Click_Close();

  // What the server's reply calls, in this order.
  void SetRanking(int _Rank, int _Score, int _Lv, const std::string& _Name, int _H_IDX0, int _H_IDX1, int _H_IDX2,
                  int _H_IDX3);
  /// The player's own row, with the score drawn as it is given.
  void SetMyRanking(int _Rank, const std::string& _Score, int _Lv, const std::string& _Name,
                    const Array<int, kPartySize>& _Heroes);
  void SetScroll();

  const RankingEntry& GetEntry(int row) const { return entries_[row]; }
  /// The name of what the shown board counts.
  std::string GetTabLabel() const;
  RankingType GetSelectTab() const { return _SelectTab; }

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, MyInfo, ScoreInfo, Info, LabelCount };
  enum MyLabels { Name, Level, Score, Rank, MyLabelCount };
  static constexpr int kBoards = 3;
  static constexpr int kTabs = kBoards + 1;  // The last has no board behind it.
  /// Caption of the tabs not chosen; the chosen one's is black.
  static constexpr Color _Button_Color = kSandCaption;

  struct Tab {
    Ref<Label> _Label;
    Ref<Button> _Sprite;
  };

  void SetScreen();
  void Tab_StageRanking() { ChooseTab(RankingType::Stage); }
  void Tab_RebirthRanking() { ChooseTab(RankingType::Rebirth); }
  void Tab_ColosseumRanking() { ChooseTab(RankingType::Colosseum); }
  /// The tab with no board behind it only takes the lock.
  void Tab_Ranking3() { TakeLock(); }
  void ChooseTab(RankingType kind);
  /// Bars requests for a second. False if they are barred already.
  bool TakeLock();
  void OnOffTab(RankingType _NewTabNum);
  Routine WaitCoolTime();
  void ResetScroll();
  void SetMyData();
  void Click_Reward();

  List<RankingEntry> entries_;
  RankingType _SelectTab = RankingType::Stage;
  bool _CoolTime = false;              // A request was made within the last second.
  Array<int, kPartySize> _HeroSlot{};  // The player's line-up for the board on show.
  Array<Ref<Label>, LabelCount> _Label;
  Array<Tab, kTabs> _MainTab;
  Array<Ref<Label>, MyLabelCount> _MyInfoLabel;
  Array<Ref<Sprite>, kPartySize> _MyHero;
};

/// A row of the leaderboard.
class RankingItem final : public DynamicScrollItem {
 public:
  void SetScreen() override;
  void Bind(Binder& layout) override;

 private:
  enum Labels { Rank, Name, Level, ScoreInfo, ScoreData, LabelCount };

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Sprite>, kPartySize> _Texture;
  Ref<Sprite> _RankSprite;
};

}  // namespace tenfold
