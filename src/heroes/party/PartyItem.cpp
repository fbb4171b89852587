#include "heroes/party/PartyItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/HeroCard.h"
#include "heroes/detail/HeroLooks.h"
#include "heroes/party/HeroListMgr.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<PartyItem> kPartyItem("PartyItem");

}  // namespace

void PartyItem::Bind(Binder& layout) {
  layout.Field("card", card_);
  layout.Field("name", name_);
  layout.Field("vacancy", vacancy_);
  layout.Field("mark", mark_);
  layout.Handler("OnClick", &PartyItem::OnClick);
}

void PartyItem::SetItem(int slot) {
  _Num = slot;
  _HeroNum = HeroListMgr::Instance()->_HeroSlot[slot];
  card_->ShowOwned(_HeroNum);
  name_->SetText(_HeroNum < 0 ? "" : CSVMgr::Instance()->GetHeroName(_HeroNum));
  vacancy_->SetShown(_HeroNum < 0);
}

void PartyItem::OnClick() {
  PlayClick();
  HeroListMgr::Instance()->SelectNumAndEffect(_Num);
}

void PartyItem::CheckParticleOnOff(bool on) { mark_->SetShown(on); }

void PartyItem::LevelOnOff(bool on) { card_->SetCaption(on && _HeroNum >= 0 ? LevelCaption(_HeroNum) : ""); }

}  // namespace tenfold
