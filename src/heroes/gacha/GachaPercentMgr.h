#pragma once

#include <string>

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Label;
class RewardPicture;

/// Lists everything that a gacha package can give, with its chance.
class GachaPercentMgr final : public ScrollPopup<GachaPercentMgr> {
 public:
  void Show(int package, int count);
  int GetPackage() const { return package_; }
  const std::string& GetGachaName(int row) const { return _GachaNameList[row]; }
  std::string GetGachaPercent(int row) const;
  void Click_Close();

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, CloseCaption, LabelCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Object> sureHeroNote_;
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
