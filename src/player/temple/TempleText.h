#pragma once

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The guide's words in the temple, one text to a tap.
class TempleText final : public NormalPopup<TempleText> {
 public:
  /// Without a callback, passing the last page moves a running tutorial on.
  void Show(Action onFinished, List<int> texts);
  void Click_Next();

  void Bind(Binder& layout) override;

  Ref<Object> _Obj;  // The box with the area that takes its taps, for the tutorial to lift.

 private:
  enum Labels { Speaker, Speech, LabelCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  Action _OnFinished;
  List<int> _Text;
  int _Num = 0;  // The position of the text on show.
};

/// Plays the next step of the tutorial if its overlay is open: in the temple, taps go to the real controls.
void AdvanceTempleTutorial();

}  // namespace tenfold
