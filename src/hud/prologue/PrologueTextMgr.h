#pragma once

#include "core/base/SingleTon.h"

namespace tenfold {

class Label;

/// The prologue's narrator: captions that fade in and out on one label, each with a voice.
class PrologueTextMgr final : public SingleTon<PrologueTextMgr> {
 public:
  /// One caption. Times are in game seconds; a negative text or voice is none.
  struct Element final : Component {
    void Bind(Binder& layout) override;

    int _LanguageIDX = -1;
    float _ShowDelay = 0;
    float _ShowDuration = 0;
    float _Duration = 0;
    float _HideDuration = 0;
    int _Voice = -1;
  };

  void Play();
  void Stop();
  bool GetIsPlaying() const { return _IsPlaying; }

  void Bind(Binder& layout) override;
  void OnWake() override;

 private:
  Routine PlayRoutine();
  Routine ShowTextRoutine(int text, float seconds, int voice);
  Routine HideTextRoutine(float seconds);
  Routine Fade(float from, float to, float seconds);

  Ref<Label> _Label;
  List<Ref<Element>> _Elements;
  // Without the sheets (a scene loaded on its own) a caption shows its text id, or nothing if this is set.
  bool _HideTextInTestMode = false;
  bool _IsPlaying = false;
  int _Voice = 0;  // Of the caption last shown.
};

}  // namespace tenfold
