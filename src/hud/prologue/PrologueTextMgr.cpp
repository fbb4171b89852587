/*
 * Plays the captions in list order on one label, taking each through delay, fade in, hold and fade
 * out on the game clock. Play starts a single PlayRoutine, which awaits the show and hide routines
 * in turn, and Stop can cut it off at any point together with the voice. PrologueMgr polls the
 * playing flag to learn when the captions are over.
 */
#include "hud/prologue/PrologueTextMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<PrologueTextMgr> kPrologueTextMgr("PrologueTextMgr");
const LayoutClass<PrologueTextMgr::Element> kElement("PrologueCaption");

}  // namespace

void PrologueTextMgr::Element::Bind(Binder& layout) {
  layout.Setting("key", _LanguageIDX);
  layout.Setting("delay", _ShowDelay);
  layout.Setting("fadeIn", _ShowDuration);
  layout.Setting("hold", _Duration);
  layout.Setting("fadeOut", _HideDuration);
  layout.Setting("voice", _Voice);
}

void PrologueTextMgr::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Elements", _Elements);
  layout.Setting("hideTextInTestMode", _HideTextInTestMode);
}

void PrologueTextMgr::OnWake() {
  SingleTon::OnWake();
  Stop();
}

void PrologueTextMgr::Play() {
  // Set before the routine starts, because the routine clears it at its end; with an empty list,
  // setting it later could undo that.
  _IsPlaying = true;
  _Label->SetText("");
  RestartRoutine("PlayRoutine", PlayRoutine());
}

void PrologueTextMgr::Stop() {
  // A stopped routine never reaches its own last lines, so the text and the flag are cleared here
  // as well.
  StopRoutine("PlayRoutine");
  if (_Voice >= 0 && ResourceMgr::Instance()) ResourceMgr::Instance()->StopSound("Voice", _Voice);
  _Label->SetText("");
  _IsPlaying = false;
}

Routine PrologueTextMgr::PlayRoutine() {
  for (const Ref<Element>& caption : _Elements) {
    // The delay counts from the end of the previous caption. Delay 1, fade in 0.5, hold 3 and fade
    // out 0.5 take about 5 seconds in all.
    co_await GameSeconds(caption->_ShowDelay);
    co_await ShowTextRoutine(caption->_LanguageIDX, caption->_ShowDuration, caption->_Voice);
    co_await GameSeconds(caption->_Duration);
    co_await HideTextRoutine(caption->_HideDuration);
  }
  _Label->SetText("");
  _IsPlaying = false;
}

Routine PrologueTextMgr::ShowTextRoutine(int text, float seconds, int voice) {
  _Voice = voice;
  if (voice >= 0 && ResourceMgr::Instance()) ResourceMgr::Instance()->PlaySound("Voice", voice);
  // A caption without text still runs through its times, so it can carry a voice alone or serve as
  // a pause.
  if (text < 0) {
    _Label->SetText("");
  } else if (!CSVMgr::Instance()) {
    _Label->SetText(_HideTextInTestMode ? "" : ToText(text));
  } else {
    _Label->SetText(TextOf(text));
  }
  co_await Fade(0, 1, seconds);
}

Routine PrologueTextMgr::HideTextRoutine(float seconds) {
  co_await Fade(1, 0, seconds);
  _Label->SetText("");
}

// A fade of no time at all goes straight to its end, rather than dividing nothing by nothing.
Routine PrologueTextMgr::Fade(float from, float to, float seconds) {
  for (float elapsed = 0; seconds > 0 && elapsed <= seconds; elapsed += GameClock().Delta()) {
    _Label->SetOpacity(glm::mix(from, to, elapsed / seconds));
    co_await NextFrame();
  }
  // Frames seldom land on the exact end: with a fade of 1 second and steps of 0.4, the loop last
  // draws at 0.8.
  _Label->SetOpacity(to);
}

}  // namespace tenfold
