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
  void Show(Action _OnFinished1, Action _OnFinished2, int _BtnOK, int _BtnClose, int _Title, int _Info);
  void Show(Action _OnFinished1, Action _OnFinished2, int _BtnOK, int _BtnClose, int _Title, const std::string& _Info);
  /// With a line under the body: a text, a sprite and another text.
  void Show(Action _OnFinished1, Action _OnFinished2, int _BtnOK, int _BtnClose, int _Title, int _Info,
            const std::string& _Sprite, int _SpriteLeftLabel, const std::string& _SpriteRightLabel);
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

/// A second one, for a question asked while the first is open. Its buttons are the first and the second.
class GameTwoButtonMgr final : public ConfirmationBox<GameTwoButtonMgr> {
 public:
  void Show(Action _OnFinished1, Action _OnFinished2, int _Button1, int _Button2, int _Title, int _Info) {
    ConfirmationBox::Show(std::move(_OnFinished1), std::move(_OnFinished2), _Button1, _Button2, _Title, _Info);
  }
  void Show(Action _OnFinished1, Action _OnFinished2, int _Button1, int _Button2, int _Title,
            const std::string& _Info) {
    ConfirmationBox::Show(std::move(_OnFinished1), std::move(_OnFinished2), _Button1, _Button2, _Title, _Info);
  }
  void Show(Action _OnFinished1, Action _OnFinished2, int _Button1, int _Button2, int _Title, int _Info,
            const std::string& _Sprite, int _SpriteLeftLabel, const std::string& _SpriteRightLabel) {
    ConfirmationBox::Show(std::move(_OnFinished1), std::move(_OnFinished2), _Button1, _Button2, _Title, _Info, _Sprite,
                          _SpriteLeftLabel, _SpriteRightLabel);
  }
};

extern template class ConfirmationBox<TwoButtonMgr>;
extern template class ConfirmationBox<GameTwoButtonMgr>;

}  // namespace tenfold
