#pragma once

#include <string>

#include "core/base/ScrollPopup.h"
#include "core/types/Heroes.h"
#include "core/types/Social.h"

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
  void SetRanking(RankingEntry entry) { entries_.push_back(std::move(entry)); }
  void SetMyRanking(const RankingEntry& entry);
  void SetScroll();

  const RankingEntry& GetEntry(int row) const { return entries_[row]; }
  /// The name of what the shown board counts.
  std::string GetTabLabel() const;
  RankingType GetSelectTab() const { return _SelectTab; }

  void Bind(Binder& layout) override;

 private:
  enum MyLabels { Name, Level, Score, Rank, ScoreInfo, MyLabelCount };
  static constexpr int kBoards = 3;

  void Tab_StageRanking() { ChooseTab(RankingType::Stage); }
  void Tab_RebirthRanking() { ChooseTab(RankingType::Rebirth); }
  void Tab_ColosseumRanking() { ChooseTab(RankingType::Colosseum); }
  void ChooseTab(RankingType kind);
  void OnOffTab(RankingType kind);
  Routine WaitCoolTime();
  void ResetScroll();
  void SetMyData();
  void Click_Reward();

  List<RankingEntry> entries_;
  RankingType _SelectTab = RankingType::Stage;
  bool _CoolTime = false;  // A request was made within the last second.
  Array<Ref<Button>, kBoards> _MainTab;
  Array<Ref<Label>, MyLabelCount> _MyInfoLabel;
  Array<Ref<Sprite>, kPartySize> _MyHero;
  Ref<Object> rewardBadge_;
  Ref<Object> nobody_;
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
