/*
 * Shows the event stage's entrance and opens it once the player holds a ticket. Show lays out a
 * single row, whose SetScreen starts a routine that keeps the button closed and counts down until
 * a ticket is there. The routine then opens the button and refreshes the popup's header, which
 * shows the ticket count.
 */
#include "features/missions/EventContentMgr.h"

#include "core/device/ResourceMgr.h"
#include "host/ui/Button.h"
#include "modes/challenge/ChallengeMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<EventContentMgr> kEventContentMgr("EventContentMgr");
const LayoutClass<EventContentItem> kEventContentItem("EventContentItem");

int EventTickets() { return PlayerMgr::Instance()->GetChargedItem(ChargedItemType::EventTicket); }

}  // namespace

void EventContentMgr::Show() {
  OpenInPanel();
  ShowRows(1);
  SetScreen();
}

void EventContentMgr::SetScreen() {
  constexpr int kTitleText = 1802;
  constexpr int kInfoText = 1803;
  constexpr int kBackText = 890;
  SetHeader(TextOf(kTitleText), TextOf(kInfoText), EventTickets(), 1);
  _Labels[Back]->SetText(TextOf(kBackText));
}

void EventContentMgr::Click_Close() {
  PlayClick();
  Close();
  ChallengeMgr::Instance()->Show();
}

void EventContentItem::Bind(Binder& layout) {
  layout.Field("_Button", _Button);
  layout.Field("caption", caption_);
  layout.Handler("Click_Enter", &EventContentItem::Click_Enter);
}

void EventContentItem::SetScreen() { RestartRoutine("UpdateContents", UpdateContents()); }

Routine EventContentItem::UpdateContents() {
  constexpr int kEnterText = 891;
  constexpr int kNextTicketText = 1658;
  // The closed look comes first so that a reused row does not keep an open button during the wait.
  // With a ticket in hand the loop is skipped and the button opens at once.
  SetMainButton(*_Button, false);
  while (EventTickets() <= 0) {
    caption_->SetText(Format(TextOf(kNextTicketText), TimeToNextTicket(ChargedItemType::EventTicket)));
    co_await RealSeconds(1);
  }
  _Button->SetSprite("Button_005");
  caption_->SetText(TextOf(kEnterText));
  // Brings the header's ticket count up to date after a wait. The routine ends here, so a later
  // loss of the ticket shows only after the row's next SetScreen.
  EventContentMgr::Instance()->SetScreen();
}

// The button's look says whether the way in is open; it follows the tickets.
void EventContentItem::Click_Enter() {
  // Must stay the same sprite name that UpdateContents sets, or the open button would do nothing
  // when clicked.
  constexpr std::string_view kOpenLook = "Button_005";
  PlayClick();
  if (_Button->SpriteName() == kOpenLook) EnterMode("Event", false);
}

}  // namespace tenfold
