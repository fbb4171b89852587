#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class Label;
class Sprite;

/// The first scene of every run: it loads what ships with the game, wakes the outside services and opens the title.
class ReadyUIMgr final : public SingleTon<ReadyUIMgr> {
 public:
  /// The start-up hook is SystemMgr::FirstLoad; this scene has nothing to do before it starts.
  static void FirstLoad() {}

  void Bind(Binder& layout) override;
  void OnStart() override;

 private:
  void FacebookComplete();

  Ref<Label> _Copyright;
  Ref<Sprite> _TitleTexture;
};

}  // namespace tenfold
