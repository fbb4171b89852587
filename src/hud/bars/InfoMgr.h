#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// Explains the HUD over the paused game, once, before a new player's first stage.
class InfoMgr final : public NormalPopup<InfoMgr> {
 public:
  void Bind(Binder& layout) override;

  void Show();
  void Click_Close();

 private:
  enum Labels { AutoSkill, Speed, PlayerInfo, ActiveSkill, GameStart, LabelCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
};

}  // namespace tenfold
