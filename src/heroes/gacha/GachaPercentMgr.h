/*
 * Declares a popup that holds a package's reward names and chances in two separate lists, and the
 * scroll row that shows one reward with its picture.
 */
#pragma once

#include <string>

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Label;
class RewardPicture;

/// Lists everything that a gacha package can give, with its chance.
class GachaPercentMgr final : public ScrollPopup<GachaPercentMgr> {
 public:
  void Show(int _Package, int _Count);
  int GetPackage() const { return package_; }
  const std::string& GetGachaName(int _Num) const { return _GachaNameList[_Num]; }
  std::string GetGachaPercent(int _Num) const;
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  struct Labels {
    // Count is the number of labels and sizes _Label, so a new label goes before it.
    enum : int { Title, Close, Count };
  };

  void SetScreen();

  Array<Ref<Label>, Labels::Count> _Label;
  Ref<Object> sureHeroNote_;
  // Rows ask for a name by number, so the list has to be filled before rows are shown.
  List<std::string> _GachaNameList;
  List<float> _GachaPercentList;
  int package_ = 0;
};

/// One reward and its chance.
class GachaPercentItem final : public DynamicScrollItem {
 public:
  void SetScreen() override;

  void Bind(Binder& layout) override;

 private:
  enum Labels { Name, Percent, LabelCount };

  Array<Ref<Label>, LabelCount> _Label;
  Ref<RewardPicture> picture_;
};

}  // namespace tenfold
