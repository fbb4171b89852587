#pragma once

#include "core/base/ScrollPopup.h"

namespace tenfold {

class Label;

/// The five cells for equipped artifacts, hosted in the bottom bar's panel. Rebirths open them one by one.
class EquipMgr final : public ScrollPopup<EquipMgr> {
 public:
  static constexpr int kCellCount = 5;
  static constexpr int kRebirthsPerCell = 5;

  void Show();
  void SetScreen();
  /// The number of the highest open cell, counted from 0.
  static int GetSlotCnt();
  int GetArtifactIDXCnt() const { return _ArtifactIDX.Count(); }
  int GetArtifactIDX(int _Num) const { return _ArtifactIDX[_Num]; }

  void Bind(Binder& layout) override;

 private:
  enum Labels { Title, Info, LabelCount };

  void SetArtifactIDX();

  Array<Ref<Label>, LabelCount> _Labels;
  List<int> _ArtifactIDX;  // the equipped ones, oldest first
};

}  // namespace tenfold
