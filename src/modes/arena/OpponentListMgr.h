#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Button;
class Label;

/// The three opponents on offer, beside the player's own standing and the button that draws three others.
class OpponentListMgr final : public ScrollPopup<OpponentListMgr> {
 public:
  /// The caller has asked for the opponents; the busy indicator stays up until they arrive.
  void Show();
  void SetScreen();
  void Close();
  void Click_Close();
  void Click_Refresh();

  /// Chooses the opponent at that position, and asks the server whether the season still runs.
  void Challenge(int position);
  /// The server has agreed.
  void EnterChallenge();

  void Bind(Binder& layout) override;

  bool _EnableFreeRefresh = false;  // After a fight, the next visit draws new opponents without a ticket.

 private:
  enum Labels { Title, Score, Rank, Refresh, Back, LabelCount };

  Routine UpdateContents();

  Array<Ref<Label>, LabelCount> _Labels;
  Ref<Button> _RefreshButton;
  double _RemainRefreshTime = 0;  // seconds, as last worked out
  int _RefreshCount = 0;          // as the refresh last found it
  bool _AwaitsDraw = false;       // The rows on show are about to be replaced.
};

}  // namespace tenfold
