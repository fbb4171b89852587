/*
 * Shows two documents of terms, either to ask for consent or just to be read. For consent each
 * document has a tick; once both are set, the agreement is stored and closing leads on to the
 * title's login check. For reading there is a close button instead, and closing does nothing more.
 * _Option, set by Show, tells the two modes apart.
 */
#include "net/title/TermMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "net/title/TitleUIMgr.h"

namespace tenfold {
namespace {

const LayoutClass<TermMgr> kTermMgr("TermMgr");

constexpr int kCloseMessage = 0;
constexpr int kTitleMessage = 12;
// The titles are consecutive messages: document 0 takes 13 and document 1 takes 14.
constexpr int kFirstDocumentMessage = 13;
constexpr int kAgreeMessage = 15;
constexpr int kFallbackLanguage = 1;

}  // namespace

void TermMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Title", _Title);
  layout.Field("_Close", _Close);
  layout.Field("_TermTitle", _TermTitle);
  layout.Field("_TermText", _TermText);
  layout.Field("_Agree", _Agree);
  layout.Field("_TermCheck", _TermCheck);
  layout.Field("_Obj", _Obj);
  layout.Handler("Click_Term0", &TermMgr::Click_Term0);
  layout.Handler("Click_Term1", &TermMgr::Click_Term1);
  layout.Handler("Click_Close", &TermMgr::Click_Close);
}

void TermMgr::Show(bool _Option) {
  this->_Option = _Option;
  _Escape = _Option;  // The back key is no way round the consent.
  Open();

  _Title->SetText(CSVMgr::GetSystemMsg(kTitleMessage));
  _Close->SetText(CSVMgr::GetSystemMsg(kCloseMessage));
  for (int document = 0; document < kDocuments; ++document) {
    _TermTitle[document]->SetText(CSVMgr::GetSystemMsg(kFirstDocumentMessage + document));
    _TermText[document]->SetText(LoadTermText(document));
    _Agree[document]->SetText(CSVMgr::GetSystemMsg(kAgreeMessage));
  }
  _Obj[Objects::Term]->SetShown(!_Option);
  _Obj[Objects::Close]->SetShown(_Option);
  // Document 0 alone decides this: without its text, the sprite is shown in its place.
  const bool hasText = !_TermText[0]->Text().empty();
  _Obj[Objects::Left_Text]->SetShown(hasText);
  _Obj[Objects::Left_Sprite]->SetShown(!hasText);
}

std::string TermMgr::LoadTermText(int _Num) {
  // Tries the player's language and then the fallback. If neither has the document the result is
  // empty, which Show tests for.
  for (const int language : {PrefsMgr::Instance()->GetLanguage(), kFallbackLanguage}) {
    const std::string path = Format("Term/{0}{1}", ConfigMgr::Instance()->GetLanguage(language), _Num);
    if (const auto text = Service<ResourceStore>().Text(path)) return *text;
  }
  return {};
}

void TermMgr::ToggleTick(int document) {
  PlayClick();
  // The mark's visibility is itself the state of the tick, and TermCheck reads it back; there is
  // no separate flag.
  _TermCheck[document]->SetShown(!_TermCheck[document]->IsShown());
  TermCheck();
}

void TermMgr::TermCheck() {
  if (!_TermCheck[0]->IsShown() || !_TermCheck[1]->IsShown()) return;
  PrefsMgr::Instance()->SetTerm(1);
  Close();
}

void TermMgr::Click_Close() {
  PlayClick();
  Close();
}

void TermMgr::Close() {
  NormalPopup::Close();
  // In consent mode this call is what takes the title on to the login.
  if (!_Option) TitleUIMgr::Instance()->LoginCheck();
}

}  // namespace tenfold
