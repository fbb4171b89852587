#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;
class Sprite;

/// A box that asks for confirmation. Ints are text ids; the callbacks run once the box has closed.
template <class T>
class ConfirmationBox : public NormalPopup<T> {
 public:
  void Show(Action onOk, Action onClose, int okButton, int closeButton, int title, int info);
  void Show(Action onOk, Action onClose, int okButton, int closeButton, int title, const std::string& info);
  /// With a line under the body: a text, a sprite and another text.
  void Show(Action onOk, Action onClose, int okButton, int closeButton, int title, int info, const std::string& sprite,
            int leftOfSprite, const std::string& rightOfSprite);
  void Click_OK() { Answer(onOk_); }
  void Click_Close() { Answer(onClose_); }

  void Bind(Binder& layout) override;

 private:
  enum Labels { Info, OkCaption, CloseCaption, Title, LabelCount };
  enum LabelInfos { Left, Right, LabelInfoCount };

  void Answer(const Action& callback);

  Array<Ref<Label>, LabelCount> _Label;
  Ref<Sprite> _SpriteInfo2;
  Array<Ref<Label>, LabelInfoCount> _LabelInfo2;
  Action onOk_;
  Action onClose_;
};

/// The confirmation box that the screens use.
class TwoButtonMgr final : public ConfirmationBox<TwoButtonMgr> {};

/// A second one, for a question asked while the first is open.
class GameTwoButtonMgr final : public ConfirmationBox<GameTwoButtonMgr> {};

extern template class ConfirmationBox<TwoButtonMgr>;
extern template class ConfirmationBox<GameTwoButtonMgr>;

}  // namespace tenfold
