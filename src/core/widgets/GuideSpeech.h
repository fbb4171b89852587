#pragma once

#include "host/runtime/Component.h"

namespace tenfold {

class Label;

/// The part of a popup in which the guide speaks, one text to a tap.
class GuideSpeech {
 protected:
  void BindSpeech(Binder& layout);
  void BeginSpeech(Action onFinished, List<int> texts);
  /// Shows the next text. False when there is none.
  bool TurnPage();

  Action _OnFinished;  // For the popup to run after the last text.

 private:
  enum Labels { Speaker, Speech, LabelCount };

  void SetScreen();

  Array<Ref<Label>, LabelCount> _Label;
  List<int> _Text;
  int _Num = 0;  // The position of the text on show.
};

}  // namespace tenfold
