/*
 * Puts up a picture drawn at random from one of two sets, together with the busy indicator, and
 * closes the two as a pair.
 */
#include "core/popups/LoadingMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/popups/WaitingMgr.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

const LayoutClass<LoadingMgr> kLoadingMgr("LoadingMgr");

constexpr int kPicturesPerSet = 11;

// The country is tested first, so the language setting counts only outside the three countries
// named here.
bool UsesKoreanSet() {
  const std::string country = ConfigMgr::Instance()->GetCountry();
  if (country == "Taiwan" || country == "Japan" || country == "China") return false;
  return PrefsMgr::Instance()->GetLanguage() == 0;
}

}  // namespace

void LoadingMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Texture", _Texture);
}

void LoadingMgr::Show() {
  // The sets lie back to back: the Korean one starts at picture 11, the other at 0.
  const int first = UsesKoreanSet() ? kPicturesPerSet : 0;
  const int picture = Service<Random>().Int(first, first + kPicturesPerSet);
  _Texture->SetTexture(ResourceMgr::Instance()->GetTexture("Loading", picture));
  Open();
  WaitingMgr::Instance()->Show(WaitingMgr::kPleaseWaitMessage, WaitingMgr::BottomRight, false);
}

void LoadingMgr::Close() {
  NormalPopup::Close();
  // The indicator does not count its shows, so this also ends one that other code has started
  // meanwhile.
  WaitingMgr::Instance()->Close();
}

}  // namespace tenfold
