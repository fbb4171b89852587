/*
 * Fills one row of the skill shop and carries out its purchases. SetScreen copies the skill's
 * level, limit and prices into members, and ShowOffer, Ask and Buy work from that copy, so it has
 * to run before a tap is handled. A tap goes to Ask, which turns it away, asks a question or
 * passes it on to Buy. Buy pays, raises the level, then refills the row and the balance that
 * ResurrectionMgr shows.
 */
#include "player/rebirth/ResurrectionItem.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "player/rebirth/ResurrectionMgr.h"
#include "player/state/PlayerMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ResurrectionItem> kResurrectionItem("ResurrectionItem");

constexpr int kMaxText = 8;
constexpr int kAtMaximumText = 27;
constexpr int kLevelUpText = 116;
constexpr int kBuyQuestionText = 1643;
constexpr int kLockedText = 2212;
constexpr int kLevelsAtOnce = 10;
constexpr std::string_view _On_Button = "UI_Button";
constexpr std::string_view _Off_Button = "UI_Button_off";

}  // namespace

// Takes the difference of two sums, where priceUpTo(n) adds up the levels 0 to n as an arithmetic
// series. With base 10 and step 5, going from -1 to 1 costs 25 - 0, which is 10 + 15. A skill not
// yet learned needs no special case, because at -1 the last factor is zero.
int ResurrectionItem::PriceOfLevels(int base, int step, int from, int to) {
  const auto priceUpTo = [&](int level) {
    return (2 * static_cast<float>(base) + static_cast<float>(step * level)) * 0.5f * static_cast<float>(level + 1);
  };
  return ToInt(priceUpTo(to) - priceUpTo(from));
}

void ResurrectionItem::Bind(Binder& layout) {
  layout.Field("_Label", _Label);
  layout.Field("_Sprite", _Sprite);
  layout.Field("_Button", _Button);
  layout.Handler("Click_Purchase", &ResurrectionItem::Click_Purchase);
  layout.Handler("Click_Purchase10", &ResurrectionItem::Click_Purchase10);
}

void ResurrectionItem::SetScreen() {
  const CSVMgr& sheets = *CSVMgr::Instance();
  const PlayerMgr& player = *PlayerMgr::Instance();
  _SelectTab = ResurrectionMgr::Instance()->GetSelectTab();
  _IDX = player.GetPlayerSkillIDX(sheets.GetPlayer_Skill(_SelectTab, _Num));
  _NowLv = player.GetPlayerSkillEnchant(_IDX);
  _MaxLv = sheets.GetPlayerSkillMaxEnchant(_IDX);
  _PriceType = sheets.GetPlayerSkillEnchantPriceType(_IDX);
  // The price of one level comes ready from PlayerMgr, while the price of ten is worked out from
  // the two sheet values below.
  _PriceValue = player.GetPlayerSkillEnchantTotalPriceValue(_IDX);
  _EnchantPriceValue = sheets.GetPlayerSkillEnchantPriceValue(_IDX);
  _EnchantAddPriceValue = sheets.GetPlayerSkillEnchantAddPriceValue(_IDX);
  const int rebirthsNeeded = sheets.GetPlayerSkillRebirthCount(_IDX);
  const bool locked = player.GetResurrection() < rebirthsNeeded;

  _Sprite[Plate]->SetSprite(_SelectTab == RebirthSkillType::Normal ? "Title_12" : "Title_10");
  _Sprite[Icon]->SetSprite(locked ? "Icon_skilllock" : "Icon_Contents_Skill");
  // Levels are stored from zero, with -1 for none, so one is added for display: a stored maximum
  // of 9 reads MAX 10, and a skill not yet learned reads LV. 0.
  _Label[Name]->SetText(Format("{0} (MAX {1})", sheets.GetPlayerSkillName(_IDX), _MaxLv + 1));
  _Label[Level]->SetText(Format("LV. {0}", _NowLv + 1));
  _Label[Effect]->SetText(locked ? Format(TextOf(kLockedText), rebirthsNeeded)
                                 : sheets.GetPlayerSkillDescription(_IDX, _NowLv, _MaxLv));
  _Label[OneCaption]->SetText(TextOf(kLevelUpText));
  _Label[TenCaption]->SetText("+10 " + TextOf(kLevelUpText));
  ShowOffer(One, locked);
  ShowOffer(Ten, locked);
}

void ResurrectionItem::ShowOffer(Purchase purchase, bool locked) {
  const bool atMaximum = _NowLv >= _MaxLv;
  const int price = PriceOf(purchase);
  const bool onSale = !locked && !atMaximum && PlayerMgr::Instance()->GetResource(_PriceType) >= price;
  // The sprite doubles as the button's state: Ask drops a tap while the off sprite shows.
  _Button[purchase]->SetSprite(onSale ? _On_Button : _Off_Button);
  // A locked row leaves its prices as the row last showed them.
  if (!locked) _Label[purchase == One ? OnePrice : TenPrice]->SetText(atMaximum ? TextOf(kMaxText) : ToText(price));
  _Sprite[purchase == One ? OneCurrency : TenCurrency]->SetSprite(Format("Item{0}", _PriceType));
}

int ResurrectionItem::LevelsOf(Purchase purchase) const {
  // Near the end fewer than ten levels are left: at 95 of 99 this gives 4, and PriceOf then
  // charges for the levels 96 to 99 alone.
  return purchase == One ? 1 : std::min(kLevelsAtOnce, _MaxLv - _NowLv);
}

int ResurrectionItem::PriceOf(Purchase purchase) const {
  if (purchase == One) return _PriceValue;
  return PriceOfLevels(_EnchantPriceValue, _EnchantAddPriceValue, _NowLv, _NowLv + LevelsOf(purchase));
}

void ResurrectionItem::Ask(Purchase purchase) {
  PlayClick();
  if (_Button[purchase]->SpriteName() == _Off_Button) return;
  if (_NowLv >= _MaxLv) return ShowNotice(kAtMaximumText);
  if (PlayerMgr::Instance()->GetPlayerSkillIsMaxEnchant(_IDX)) return;

  const Action buy(this, purchase == One ? &ResurrectionItem::PurchaseOK : &ResurrectionItem::Purchase10OK);
  // Both kinds of diamonds need a confirmation first; other balances are charged at once.
  if (_PriceType == PaymentType::Diamond || _PriceType == PaymentType::FreeCash) {
    AskToConfirm(kBuyQuestionText, buy);
  } else {
    buy();
  }
}

void ResurrectionItem::Buy(Purchase purchase) {
  PlayerMgr& player = *PlayerMgr::Instance();
  // The balance may have changed since the row was filled, so UseResource checks it again. When it
  // refuses, it has told the player itself, and no level is given.
  if (!player.UseResource(_PriceType, PriceOf(purchase))) return;
  SystemMgr::Instance()->Tracker_ResurrectionSkill(_IDX, purchase == Ten);
  player.AddPlayerSkillEnchant(_IDX, LevelsOf(purchase));
  player.UpdatePlayerSkillBuff();
  // Comes after the payment and the new level, since PriceOf and LevelsOf both read _NowLv, which
  // this refreshes.
  SetScreen();
  ResurrectionMgr::Instance()->SetItem();
}

}  // namespace tenfold
