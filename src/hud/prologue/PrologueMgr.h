#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

/// The scene that opens a new player's story: pictures shown one after another, under PrologueTextMgr's captions.
class PrologueMgr final : public SingleTon<PrologueMgr> {
 public:
  /// One picture, whose animator plays while it is shown.
  struct Element final : Component {
    void Bind(Binder& layout) override;

    float _ShowTime = 10;
  };

  void Bind(Binder& layout) override;
  void OnWake() override;
  void OnStart() override;

 private:
  void Click_Skip();
  void SkipOK();
  Routine SkipButtonActive();
  Routine PrologueStart();

  List<Ref<Element>> _Elements;
  Ref<Object> _SkipButton;
  // A scene loaded on its own, without the game around it, offers the skip from the start unless this is set.
  bool _HideSkipInTestMode = false;
  bool _Skip = false;
};

}  // namespace tenfold
