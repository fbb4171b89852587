/*
 * Ends the event stage with a choice of three pouches. Show stops the game clock and SetScreen
 * draws the reward in advance; Open then reveals it at the tapped pouch, grants it and spends a
 * ticket. The close button stays hidden until that is done, and closing leads on to the next event
 * stage.
 */
#include "modes/event/EventResultMgr.h"

#include "core/device/ConfigMgr.h"
#include "core/device/ResourceMgr.h"
#include "core/types/Items.h"
#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Random.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Pictures.h"
#include "host/ui/Sprite.h"
#include "host/world/Particles.h"
#include "modes/event/EventStageMgr.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {
const LayoutClass<EventResultMgr> kEventResultMgr("EventResultMgr");

// The sprites before this index are the three pouches, so it serves both as the banner's place and
// as the number of pouches.
constexpr int kBanner = 3;
constexpr int kHeading = 0, kSecondLine = 1, kCaption = 2, kAmount = 3;
constexpr int kArtifactIcon = 0, kItemIcon = 1;
}  // namespace

void EventResultMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Label", _Label);
  layout.Field("_CloseBtn", _CloseBtn);
  layout.Field("_ParticleSystem", _ParticleSystem);
  layout.Field("_Item", _Item);
  layout.Field("_Textures", _Textures);
  layout.Handler("Click_Box0", &EventResultMgr::Click_Box0);
  layout.Handler("Click_Box1", &EventResultMgr::Click_Box1);
  layout.Handler("Click_Box2", &EventResultMgr::Click_Box2);
  layout.Handler("Click_Close", &EventResultMgr::Click_Close);
}

void EventResultMgr::Show() {
  GameClock().SetScale(0);
  // Named with its class because Open(int) below hides the inherited Open.
  NormalPopup::Open();
  SetScreen();
}

void EventResultMgr::SetScreen() {
  constexpr int kPouchGroup = 18;
  constexpr int kHeadingText = 1805, kCaptionText = 2;
  // True while a pouch is still to be chosen; Open clears it.
  _Open = true;
  _Item[kArtifactIcon]->SetShown(false);
  _Item[kItemIcon]->SetShown(false);
  _Textures->SetShown(false);
  _Label[kAmount]->SetShown(false);

  _Reward.clear();
  _Reward = CSVMgr::Instance()->GetRewardGroup(kPouchGroup);
  // Settled before the tap, so the choice of pouch decides where the reward appears and not what
  // it is.
  _RewardNum = Service<Random>().Int(0, _Reward.Count());

  for (int i = 0; i < kBanner; ++i) {
    _Sprite[i]->SetSprite("LuckyPoket");
    _Sprite[i]->SetShown(true);
  }
  const std::string country = ConfigMgr::Instance()->GetCountry();
  Sprite& banner = *_Sprite[kBanner];
  banner.SetSprite(country == "Taiwan" || country == "Japan" ? "Image_victory" : "Image_victory_2");
  // Fits the banner to the chosen picture's own size. Without a texture it keeps the size it had.
  if (const Texture picture = banner.GetTexture()) banner.SetSize(picture->size);

  _CloseBtn->SetShown(false);
  _Label[kHeading]->SetText(CSVMgr::GetLanguage({kHeadingText}) + "\n\n\n");
  _Label[kSecondLine]->SetText("");
  _Label[kCaption]->SetText(CSVMgr::GetLanguage({kCaptionText}));
}

void EventResultMgr::Open(int index) {
  constexpr float kIconShift = -10;
  const glm::vec3 kAmountOnIcon{32, -23, 0};
  PlayerMgr& player = *PlayerMgr::Instance();
  // The clock has stood still since Show, so it is set going again before the particles play.
  GameClock().SetScale(player.GetPlaySpeed());
  _Open = false;
  Sprite& pouch = *_Sprite[index];
  pouch.SetSprite("LuckyPoket");

  _ParticleSystem->Owner().SetPosition(pouch.Owner().position);
  _ParticleSystem->Play();

  // An empty reward group has no row to take.
  Sprite* icon = nullptr;
  if (_RewardNum < _Reward.Count()) {
    const CSVMgr::RewardGroup& row = _Reward[_RewardNum];
    switch (row._RewardType) {
      case ItemType::Goods:
        icon = _Item[kItemIcon].Get();
        icon->SetSprite(Format("Item{0}", row._RewardID));
        player.AddResource(row._RewardID, row._RewardCount, true);
        break;
      case ItemType::HeroPiece:
        icon = _Textures.Get();
        icon->SetTexture(ResourceMgr::Instance()->GetTexture("Face", row._RewardID));
        player.AddHero(row._RewardID, HeroSource::EventStage, true);
        break;
      case ItemType::Artifact:
        icon = _Item[kArtifactIcon].Get();
        icon->SetSprite(Format("Artifact{0}", row._RewardID));
        player.AddArtifact(row._RewardID, ToInt(row._RewardCount), 0);
        break;
      // A reward of another type grants nothing here. The icon stays null, and so neither a
      // picture nor an amount is shown.
      default:
        break;
    }
    if (icon) {
      Object& placed = icon->Owner();
      // Only x follows the pouch: one at x = 200 puts the icon at 190, while y and z stay as the
      // layout has them.
      placed.SetPosition({pouch.Owner().position.x + kIconShift, placed.position.y, placed.position.z});
      icon->SetShown(true);
      Label& amount = *_Label[kAmount];
      // The amount label is shared by the three icons, so it is hung on the one in use first and
      // then placed by its offset from it.
      amount.Owner().SetParent(icon->Owner());
      amount.Owner().SetPosition(kAmountOnIcon);
      amount.SetText(ToText(row._RewardCount));
      amount.SetShown(true);
    }
  }

  // Spending a ticket that is not there would leave the count below zero and send that to the server.
  if (player.GetChargedItem(ChargedItemType::EventTicket) > 0) player.UseChargedItem(ChargedItemType::EventTicket);
  // Shown last, and also when there was no reward or ticket, so the player can always leave.
  _CloseBtn->SetShown(true);
}

void EventResultMgr::Click_Close() {
  GameClock().SetScale(PlayerMgr::Instance()->GetPlaySpeed());
  PlayClick();
  Close();
  EventStageMgr::Instance()->Next();
}

}  // namespace tenfold
