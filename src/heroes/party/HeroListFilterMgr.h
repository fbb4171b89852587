#pragma once

#include "core/base/NormalPopup.h"
#include "heroes/party/Roster.h"

namespace tenfold {

/// Narrows the list of the party editor's tab. Each tab has a panel of its own, which remembers its ticks.
class HeroListFilterMgr final : public NormalPopup<HeroListFilterMgr> {
 public:
  /// A panel: buttons in one or two groups, with one tick in each group.
  class Filter;

  void Show(HeroListType tab);
  void Click_OK();
  void Click_Close();
  void SelectNumAndEffect(int button);

  void Bind(Binder& layout) override;

 private:
  void FilterClear();

  Array<Ref<Filter>, 3> _Filter;
  HeroListType curListType = HeroListType::Party;
  bool notInit = false;
};

}  // namespace tenfold
