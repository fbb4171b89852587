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
void ConfirmationBox<T>::Show(Action onOk, Action onClose, int okButton, int closeButton, int title, int info) {
  Show(std::move(onOk), std::move(onClose), okButton, closeButton, title, TextOf(info));
}

template <class T>
void ConfirmationBox<T>::Show(Action onOk, Action onClose, int okButton, int closeButton, int title,
                              const std::string& info) {
  this->Open();
  _OnFinished[OnFinishs::OK] = std::move(onOk);
  _OnFinished[OnFinishs::Close] = std::move(onClose);
  _Label[Labels::Title]->SetText(TextOf(title));
  _Label[Labels::Info]->SetText(info);
  _Label[Labels::OK]->SetText(TextOf(okButton));
  _Label[Labels::Close]->SetText(TextOf(closeButton));
  _SpriteInfo2->SetSprite("Empty");
  for (const Ref<Label>& label : _LabelInfo2) label->SetText("");
}

template <class T>
void ConfirmationBox<T>::Show(Action onOk, Action onClose, int okButton, int closeButton, int title, int info,
                              const std::string& sprite, int leftOfSprite, const std::string& rightOfSprite) {
  Show(std::move(onOk), std::move(onClose), okButton, closeButton, title, TextOf(info) + "\n");
  _SpriteInfo2->SetSprite(sprite);
  _LabelInfo2[Left]->SetText(TextOf(leftOfSprite));
  _LabelInfo2[Right]->SetText(rightOfSprite);
}

template <class T>
void ConfirmationBox<T>::Answer(OnFinishs button) {
  PlayClick();
  const bool wasOpen = this->isOpen;
  this->Close();
  if (wasOpen) _OnFinished[button]();
}

template class ConfirmationBox<TwoButtonMgr>;
template class ConfirmationBox<GameTwoButtonMgr>;

}  // namespace tenfold
