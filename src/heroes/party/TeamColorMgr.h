#pragma once

#include "core/types/Heroes.h"
#include "heroes/party/EditorPage.h"

namespace tenfold {

/// The party effects: those that the saved normal line-up earns, or all of one kind.
class TeamColorMgr final : public EditorPage<TeamColorMgr> {
 public:
  /// None keeps the kind on show, or begins with the effects in force.
  void Show(PartyEffectType kind);
  void Close();

  int GetTeamColorIDX(int row) const { return _PE_IDX[row]; }

 private:
  PartyEffectType _SelectType = PartyEffectType::None;  // until the first opening
  List<int> _PE_IDX;
};

}  // namespace tenfold
