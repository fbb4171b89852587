/*
 * Holds the bodies of the confirmation box template and builds them for two box classes, each with
 * its own labels and callbacks. The Show overloads all pass through the one that takes a string,
 * which stores both callbacks and fills the labels. Either button ends in Answer, which picks its
 * callback by the button.
 */
#include "core/popups/TwoButtonMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

const LayoutClass<TwoButtonMgr> kTwoButtonMgr("TwoButtonMgr");
const LayoutClass<GameTwoButtonMgr> kGameTwoButtonMgr("GameTwoButtonMgr");

}  // namespace

template <class T>
void ConfirmationBox<T>::Bind(Binder& layout) {
  NormalPopup<T>::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("_SpriteInfo2", _SpriteInfo2);
  layout.Field("_LabelInfo2", _LabelInfo2);
  layout.Handler("Click_OK", &ConfirmationBox::Click_OK);
  layout.Handler("Click_Close", &ConfirmationBox::Click_Close);
}

template <class T>
void ConfirmationBox<T>::Show(Action _OnFinished1, Action _OnFinished2, int _BtnOK, int _BtnClose, int _Title,
                              int _Info) {
  // TextOf yields a string, so this picks the string overload and does not call itself.
  Show(std::move(_OnFinished1), std::move(_OnFinished2), _BtnOK, _BtnClose, _Title, TextOf(_Info));
}

template <class T>
void ConfirmationBox<T>::Show(Action _OnFinished1, Action _OnFinished2, int _BtnOK, int _BtnClose, int _Title,
                              const std::string& _Info) {
  // The base class depends on T, so its members are found only through this->.
  this->Open();
  _OnFinished[OnFinishs::OK] = std::move(_OnFinished1);
  _OnFinished[OnFinishs::Close] = std::move(_OnFinished2);
  _Label[Labels::Title]->SetText(TextOf(_Title));
  _Label[Labels::Info]->SetText(_Info);
  _Label[Labels::OK]->SetText(TextOf(_BtnOK));
  _Label[Labels::Close]->SetText(TextOf(_BtnClose));
  // Clears the line under the body, which may still hold the sprite and texts of an earlier
  // question.
  _SpriteInfo2->SetSprite("Empty");
  for (const Ref<Label>& label : _LabelInfo2) label->SetText("");
}

template <class T>
void ConfirmationBox<T>::Show(Action _OnFinished1, Action _OnFinished2, int _BtnOK, int _BtnClose, int _Title,
                              int _Info, const std::string& _Sprite, int _SpriteLeftLabel,
                              const std::string& _SpriteRightLabel) {
  // Must precede the lines below, as it empties the sprite and both labels that they fill. The
  // added line break makes the body one line longer above them.
  Show(std::move(_OnFinished1), std::move(_OnFinished2), _BtnOK, _BtnClose, _Title, TextOf(_Info) + "\n");
  _SpriteInfo2->SetSprite(_Sprite);
  _LabelInfo2[Left]->SetText(TextOf(_SpriteLeftLabel));
  _LabelInfo2[Right]->SetText(_SpriteRightLabel);
}

template <class T>
void ConfirmationBox<T>::Answer(OnFinishs button) {
  PlayClick();
  // Taken before Close, so a second click on either button gets no second answer.
  const bool wasOpen = this->isOpen;
  this->Close();
  if (wasOpen) _OnFinished[button]();
}

// The header declares these as extern, so a further box class needs its own line both there and
// here, or it will not link.
template class ConfirmationBox<TwoButtonMgr>;
template class ConfirmationBox<GameTwoButtonMgr>;

}  // namespace tenfold
