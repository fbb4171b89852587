#include "modes/event/EventResultMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/ResourceMgr.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Sprite.h"
#include "modes/event/EventStageMgr.h"
#include "modes/shared/ChestChoice.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<EventResultMgr> kEventResultMgr("EventResultMgr");
}  // namespace

void EventResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Banner", _Banner);
  layout.Field("_Pouches", _Pouches);
  layout.Field("_CloseBtn", _CloseBtn);
  layout.Handler("Click_Box0", &EventResultMgr::Click_Box0);
  layout.Handler("Click_Box1", &EventResultMgr::Click_Box1);
  layout.Handler("Click_Box2", &EventResultMgr::Click_Box2);
  layout.Handler("Click_Close", &EventResultMgr::Click_Close);
}

void EventResultMgr::Show() {
  constexpr int kPouchGroup = 18;
  const std::string country = ConfigMgr::Instance()->GetCountry();
  GameClock().SetScale(0);
  NormalPopup::Open();
  _Banner->SetSprite(country == "Taiwan" || country == "Japan" ? "Image_victory" : "Image_victory_2");
  _Pouches->Offer(kPouchGroup);
}

void EventResultMgr::Open(int _Num) {
  if (!_Pouches->Open(_Num, ChargedItemType::EventTicket, HeroSource::EventStage)) return;
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  _CloseBtn->SetShown(true);
}

void EventResultMgr::Click_Close() {
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  PlayClick();
  Close();
  EventStageMgr::Instance()->Next();
}

}  // namespace tenfold
