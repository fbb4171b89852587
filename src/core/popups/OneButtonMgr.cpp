/*
 * Every form of Show goes through ShowMessage, which resets the box to plain text; the reward
 * forms then add the picture, the effect and perhaps a countdown. The countdown ends in
 * Click_Close, so a click and a timeout reach the callback by the same path.
 */
#include "core/popups/OneButtonMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "core/widgets/RewardPicture.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/world/Particles.h"

namespace tenfold {
namespace {

const LayoutClass<OneButtonMgr> kOneButtonMgr("OneButtonMgr");

constexpr int kCountdownText = 1735;
// Put in front of a reward's text, these line breaks push it down to clear the picture.
constexpr const char* kRoomForReward = "\n\n\n\n\n";

}  // namespace

void OneButtonMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_ItemBG", _ItemBG);
  layout.Field("_Effect", _Effect);
  layout.Field("_Particle", _Particle);
  layout.Handler("Click_Close", &OneButtonMgr::Click_Close);
}

void OneButtonMgr::Show(Action _OnFinished, int _Button, int _Title, int _Info) {
  ShowMessage(std::move(_OnFinished), _Button, _Title, TextOf(_Info));
}

void OneButtonMgr::Show(Action _OnFinished, int _Button, const std::string& _Info) {
  ShowMessage(std::move(_OnFinished), _Button, kNoticeTitleText, _Info);
}

void OneButtonMgr::Show(Action _OnFinished, int _Button, int _Title, int _Info, int _ItemType, int _ItemIDX,
                        double _ItemValue, int _Timer) {
  // Goods other than gold are rounded here: 2.6 becomes 3, while 2.6 gold stays as it is. The
  // overload that takes a string does no rounding.
  const bool countsWhole = _ItemType == ItemType::Goods && _ItemIDX != PaymentType::Gold;
  Show(std::move(_OnFinished), _Button, _Title, TextOf(_Info), _ItemType, _ItemIDX,
       countsWhole ? std::round(_ItemValue) : _ItemValue, _Timer);
}

void OneButtonMgr::Show(Action _OnFinished, int _Button, int _Title, const std::string& _Info, int _ItemType,
                        int _ItemIDX, double _ItemValue, int _Timer) {
  // Has to come first, since it hides the picture and the effect that are shown again below.
  ShowMessage(std::move(_OnFinished), _Button, _Title, kRoomForReward + _Info);
  _ItemBG->Show(_ItemType, _ItemIDX, _ItemValue);
  if (_Timer >= 1) {
    // Set before the routine starts, because CloseTimer counts this field down.
    this->_Timer = _Timer;
    StartRoutine("CloseTimer", CloseTimer());
  }
  _ItemBG->Owner().SetShown(true);
  _Effect->SetShown(true);
  _Particle->Play();
}

void OneButtonMgr::ShowMessage(Action onFinished, int button, int title, std::string info) {
  // A countdown left over from the previous message would otherwise close this one early and run
  // its callback.
  StopRoutine("CloseTimer");
  Open();
  _OnFinished = std::move(onFinished);
  _Label[Title]->SetText(TextOf(title));
  _Label[Info]->SetText(std::move(info));
  _Label[Button]->SetText(TextOf(button));
  _ItemBG->Owner().SetShown(false);
  _Effect->SetShown(false);
}

void OneButtonMgr::Click_Close() {
  PlayClick();
  StopRoutine("CloseTimer");
  // Read before Close, so that a click on a box that is already closed does not run the callback
  // again.
  const bool wasOpen = isOpen;
  Close();
  if (wasOpen) _OnFinished();
}

Routine OneButtonMgr::CloseTimer() {
  // A timer of 3 shows 3, 2 and 1 for a second each, then closes the box.
  for (; _Timer > 0; --_Timer) {
    _Label[Info]->SetText(Format(TextOf(kCountdownText), _Timer));  // in place of the body
    co_await RealSeconds(1);
  }
  Click_Close();
}

}  // namespace tenfold
