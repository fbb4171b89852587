#pragma once

#include <string>

#include "core/base/ScrollPopup.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "hud/bars/BottomUIMgr.h"

namespace tenfold {

class Button;

/// A side mode's list in the bottom bar's panel, under a title, a line of advice and the entries left.
template <class T>
class ModeMenu : public ScrollPopup<T> {
 public:
  void Bind(Binder& layout) override {
    ScrollPopup<T>::Bind(layout);
    layout.Field("_Labels", _Labels);
    layout.Handler("Click_Close", &T::Click_Close);
  }

 protected:
  enum Labels { Title, Info, Count, Back };

  /// Opens it, to be closed along with the panel.
  void OpenInPanel() {
    this->Open();
    BottomUIMgr::Instance()->CurUICloseAction.Add({static_cast<T*>(this), &T::Close});
  }

  void SetHeader(std::string title, std::string info, int entries, int mostEntries) {
    constexpr int kEntriesText = 886;
    _Labels[Title]->SetText(std::move(title));
    _Labels[Info]->SetText(std::move(info));
    _Labels[Count]->SetText(Format(TextOf(kEntriesText), entries, mostEntries));
  }

  /// For a menu whose back button has a caption.
  void SetBack() {
    constexpr int kBackText = 519;
    _Labels[Back]->SetText(TextOf(kBackText));
  }

  void ShowRows(int count) { this->_DynamicScroll[0]->ShowFromStart(count); }
  /// Null if no row shows that entry.
  template <class Row>
  Row* RowOf(int number) const {
    return static_cast<Row*>(this->_DynamicScroll[0]->GetItem(number));
  }

  List<Ref<Label>> _Labels;
};

// A button of these menus keeps its state in its look, and still takes taps while it is off.
void SetMainButton(Button& button, bool on);
/// The same for a button whose caption is a label of its own, which dims with it.
void SetMainButton(Button& button, Label& caption, bool on);
void SetSideButton(Button& button, bool on);
bool IsOn(const Button& button);

/// As a duration text.
std::string TimeToNextTicket(ChargedItemType ticket);

/// Closes the panel and loads a mode's scene. A tutorial closes the panel itself, and has not clicked yet.
void EnterMode(const std::string& scene, bool isTutorial);

}  // namespace tenfold
