#pragma once

#include "core/base/NormalPopup.h"
#include "core/widgets/GuideSpeech.h"

namespace tenfold {

/// The guide's words in the temple.
class TempleText final : public NormalPopup<TempleText>, private GuideSpeech {
 public:
  /// Without a callback, passing the last page moves a running tutorial on.
  void Show(Action _OnFinished, List<int> _Text);
  void Click_Next();

  void Bind(Binder& layout) override;

  Ref<Object> _Obj;  // The box with the area that takes its taps, for the tutorial to lift.
};

/// Plays the next step of the tutorial if its overlay is open: in the temple, taps go to the real controls.
void AdvanceTempleTutorial();

}  // namespace tenfold
