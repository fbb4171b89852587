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
  void Click_OK() { Answer(OnFinishs::OK); }
  void Click_Close() { Answer(OnFinishs::Close); }

  void Bind(Binder& layout) override;

 private:
  enum class Labels { Info, OK, Close, Title, Count };
  enum class OnFinishs { OK, Close, Count };
  enum LabelInfos { Left, Right, LabelInfoCount };

  void Answer(OnFinishs button);

  Array<Ref<Label>, static_cast<size_t>(Labels::Count)> _Label;
  Ref<Sprite> _SpriteInfo2;
  Array<Ref<Label>, LabelInfoCount> _LabelInfo2;
  Array<Action, static_cast<size_t>(OnFinishs::Count)> _OnFinished;
};

/// The confirmation box that the screens use.
class TwoButtonMgr final : public ConfirmationBox<TwoButtonMgr> {};

/// A second one, for a question asked while the first is open.
class GameTwoButtonMgr final : public ConfirmationBox<GameTwoButtonMgr> {};

extern template class ConfirmationBox<TwoButtonMgr>;
extern template class ConfirmationBox<GameTwoButtonMgr>;

}  // namespace tenfold
