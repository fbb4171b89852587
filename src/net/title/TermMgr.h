#pragma once

#include <string>

#include "core/base/NormalPopup.h"

namespace tenfold {

class Label;

/// The terms of use and the privacy notice, side by side. The title asks for a tick under each; the options only show
/// them.
class TermMgr final : public NormalPopup<TermMgr> {
 public:
  void Show(bool _Option);
  void Click_Term0() { ToggleTick(0); }
  void Click_Term1() { ToggleTick(1); }
  void Click_Close();
  void Close();

  void Bind(Binder& layout) override;

 private:
  enum class Objects { Term, Close, Left_Text, Left_Sprite, Count };
  static constexpr int kDocuments = 2;

  static std::string LoadTermText(int _Num);
  void ToggleTick(int document);
  void TermCheck();

  Ref<Label> _Title;
  Ref<Label> _Close;
  Array<Ref<Label>, kDocuments> _TermTitle;
  Array<Ref<Label>, kDocuments> _TermText;
  Array<Ref<Label>, kDocuments> _Agree;
  Array<Ref<Object>, kDocuments> _TermCheck;  // A box is ticked while its mark is shown.
  Array<Ref<Object>, static_cast<size_t>(Objects::Count)> _Obj;
  bool _Option = false;  // View only, as opened from the options.
};

}  // namespace tenfold
