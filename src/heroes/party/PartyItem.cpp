#include "heroes/party/PartyItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "heroes/party/HeroListMgr.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<PartyItem> kPartyItem("PartyItem");

}  // namespace

void ShowEditorCard(HeroCard& card, int hero) {
  const bool ownLevel = HeroListMgr::Instance()->_PartyType == PartyType::Normal;
  card.ShowOwned(hero);
  card.SetCaption(ownLevel ? Format("LV.{0}", PlayerMgr::Instance()->GetHeroLv(hero) + 1) : "");
}

void PartyItem::Bind(Binder& layout) {
  layout.Field("card", card_);
  layout.Field("name", name_);
  layout.Field("vacancy", vacancy_);
  layout.Field("mark", mark_);
  layout.Handler("OnClick", &PartyItem::OnClick);
}

void PartyItem::SetItem(int slot) {
  _Num = slot;
  const int hero = HeroListMgr::Instance()->_HeroSlot[slot];
  ShowEditorCard(*card_, hero);
  name_->SetText(hero < 0 ? "" : CSVMgr::Instance()->GetHeroName(hero));
  vacancy_->SetShown(hero < 0);
}

void PartyItem::OnClick() {
  PlayClick();
  HeroListMgr::Instance()->SelectNumAndEffect(_Num);
}

void PartyItem::CheckParticleOnOff(bool on) { mark_->SetShown(on); }

}  // namespace tenfold
