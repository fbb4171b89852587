#pragma once

#include "core/base/NormalPopup.h"
#include "heroes/party/Roster.h"

namespace tenfold {

class FilterPanel;

/// Narrows the list of the party editor's tab. Each tab has a panel of its own, which remembers its ticks.
class HeroListFilterMgr final : public NormalPopup<HeroListFilterMgr> {
 public:
  void Show(HeroListType tab);
  void Click_OK();
  void Click_Close();
  void SelectNumAndEffect(int button);

  void Bind(Binder& layout) override;

 private:
  void FilterClear();

  Array<Ref<FilterPanel>, 3> _Filter;
  HeroListType curListType = HeroListType::Party;
  bool clearsWithEditor_ = false;
};

}  // namespace tenfold
