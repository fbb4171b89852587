/*
 * Checks all that is sold or drawn: gacha packages, the packages on offer, the two stores, the
 * purchase counters and tickets, and the exchanger. An offer names a package, and a package's
 * first line may name a gacha package, so one purchase is checked link by link across three
 * sheets. CheckStore starts with the draws and packages and then turns to the offers that lead to
 * them. The lookups into ResetItem and ChargedItem depend on reserved row numbers, which are the
 * constants below.
 */
#include <fmt/format.h>

#include "content/Rules.h"
#include "core/types/Items.h"
#include "core/types/Store.h"

namespace tenfold::check {
namespace {

constexpr int kTabs = 5, kDrawTab = 3;
constexpr int kPackageLines = 6, kDailyLines = 2;
constexpr int kGuaranteedHeroGacha = 2, kArtifactGacha = 3;
constexpr int kBigDraw = 11;
constexpr int kFirstStoreCooldown = 6;
constexpr int kExchangerCounter = 39, kExchangerSlots = 20;

// The packages that analytics report by row.
constexpr int kTrackedPackages[] = {26, 28, 31, 32, 33, 34, 36, 37, 39, 45,  46,  47,  49,  50,
                                    51, 53, 54, 55, 56, 58, 60, 64, 66, 67,  69,  71,  72,  73,
                                    75, 76, 77, 81, 84, 88, 91, 95, 98, 101, 105, 109, 110, 114};

// The rate list of an eleven-draw adds the guaranteed hero's chances row by row.
void RequireSameStart(const Sheet& gacha, int package) {
  const auto guaranteed = gacha.Where("_Package", kGuaranteedHeroGacha);
  const auto rows = gacha.Where("_Package", package);
  // Keeps rows[i] in range below, since the loop runs over the length of package 2.
  if (!gacha.Require(rows.size() >= guaranteed.size(), fmt::format("package {} is shorter than package 2", package)))
    return;
  for (size_t i = 0; i < guaranteed.size(); ++i) {
    const bool same = rows[i]["_RewardType"].Int() == GachaRewardType::Hero &&
                      rows[i]["_RewardID"].Int() == guaranteed[i]["_RewardID"].Int();
    // Stops at the first difference, because one inserted row shifts all later ones and would
    // otherwise be reported again and again.
    if (!rows[i]["_RewardID"].Require(same, "differs from the same place in package 2")) return;
  }
}

void CheckGacha(const Sheet& gacha) {
  // RequireSameStart compares against package 2, and an empty one would match every package.
  gacha.Require(!gacha.Where("_Package", kGuaranteedHeroGacha).empty(), "needs package 2");
  for (const Row row : gacha) {
    const Cell kind = row["_RewardType"];
    if (row["_Package"].Int() == kGuaranteedHeroGacha) kind.Is(GachaRewardType::Hero);
    // A draw's three kinds are numbered like the first three kinds of reward.
    RequireReward(kind, row["_RewardID"], row["_RewardPercent"],
                  {ItemType::Goods, ItemType::HeroPiece, ItemType::Artifact});
  }
}

// The six product lines and the two daily lines follow different rules, so a kind allowed in one
// group may be refused in the other: a draw may stand only in the first product line.
void CheckPackage(const Content& content, Row package) {
  for (int line = 0; line < kPackageLines; ++line) {
    const Cell kind = package.Slot("_ProductType", line);
    const Cell id = package.Slot("_ProductID", line);
    const Cell amount = package.Slot("_ProductValue", line);
    // For a draw, the id is a value of Gacha's _Package column, not a row number, and the amount
    // is the number of draws, from 1 to 11.
    if (kind.Int() == ItemType::Gacha) {
      kind.Require(line == 0, "is a draw, which belongs in the first line");
      amount.Between(1, kBigDraw);
      id.Require(!content["Gacha"].Where("_Package", id.Int()).empty(), "is an empty gacha package");
      // Only a full draw of eleven adds the guaranteed hero. Artifact draws have none, so package
      // 3 need not start like package 2.
      if (amount.Int() == kBigDraw && id.Int() != kArtifactGacha) RequireSameStart(content["Gacha"], id.Int());
    } else if (kind.Int() == ItemType::GameSpeed) {
      // A product line writes the speed as 0 or 1. The daily lines below go through RequireReward
      // instead, where the same kind takes 2 or 3, so a value cannot be moved from one to the
      // other unchanged.
      id.Require(id.Int() == 0 || id.Int() == 1, "must be 0 for double or 1 for triple speed");
      amount.Positive();
    } else if (!kind.IsNone()) {
      RequireReward(kind, id, amount, {ItemType::Goods, ItemType::Artifact, ItemType::Treasure, ItemType::AutoSkill});
    }
  }
  for (int line = 0; line < kDailyLines; ++line) {
    const Cell kind = package.Slot("_DailyProductType", line);
    // An empty line is skipped without ending the loop, so the second may be used alone.
    if (kind.IsNone()) continue;
    RequireReward(kind, package.Slot("_DailyProductID", line), package.Slot("_DailyProductValue", line),
                  {ItemType::Goods, ItemType::Artifact, ItemType::GameSpeed, ItemType::Treasure, ItemType::AutoSkill});
  }
}

void CheckOffer(Row offer) {
  offer["_Name"].NamesText();
  offer["_TextureIDX"].NamesAsset(Asset::Texture, "Store");
  if (!offer["_BuyTextIDX"].IsNone()) offer["_BuyTextIDX"].NamesText();
  // From 0 upwards the price kind is a row of the item sheet. A negative kind that passes the
  // lower bound has no item to look up.
  if (offer["_PriceIDX"].AtLeast(BuyType::Ads) && offer["_PriceIDX"].Int() >= 0) offer["_PriceIDX"].Names("item");
  for (const Cell price : {offer["_PriceValue0"], offer["_PriceValue1"]}) {
    // The cast drops the fraction, so 4.99 becomes 4 and no longer equals itself, while 5 passes.
    price.Require(price.Number() > 0 && price.Number() == static_cast<long>(price.Number()),
                  "must be whole and above 0");
  }
  if (const auto package = offer["_PackageID"].Names("Package")) {
    // The first line decides: a package that leaves it blank counts as empty even if a later line
    // is filled.
    offer["_PackageID"].Require(!(*package)["_ProductType0"].IsNone(), "is an empty package");
  }
}

void CheckOffers(const Content& content) {
  // Both sets run across the two stores. A product id may appear once in either, while a package
  // may be offered repeatedly; the second set only notes what is on sale.
  std::set<int> products, packages;
  for (const char* sheet : {"Store_Normal", "Store_Daily"}) {
    for (const Row offer : content[sheet]) {
      CheckOffer(offer);
      offer["_ProductID"].Require(products.insert(offer["_ProductID"].Int()).second, "is another row's product id");
      packages.insert(offer["_PackageID"].Int());
    }
  }
  // Runs after both stores have been read, since a tracked package may be sold in either.
  for (const int package : kTrackedPackages) {
    content["Package"][package]["_IDX"].Require(packages.contains(package), "is tracked by analytics but not on sale");
  }

  for (const Row offer : content["Store_Normal"]) {
    offer["_Description"].NamesText(1);
    if (!offer["_RI_IDX"].IsNone() && offer["_RI_IDX"].Names("ResetItem")) {
      offer["_RI_IDX"].Require(offer["_RI_IDX"].Int() != kExchangerCounter, "counts the exchanger's refreshes");
    }
    // The ChargedItem rows before 6 are not cooldowns of the store, so an offer may point only
    // from row 6 to the last.
    if (!offer["_CI_IDX"].IsNone()) offer["_CI_IDX"].Between(kFirstStoreCooldown, content["ChargedItem"].Count() - 1);
  }
  for (const Row offer : content["Store_Daily"]) {
    offer["_Description"].NamesText();
    offer["_DailyCount"].Positive();
  }
}

void CheckTabs(const Content& content) {
  const Sheet& store = content["Store_Normal"];
  for (int tab = 0; tab < kTabs; ++tab) {
    store.Require(!store.Where("_StoreTab", tab).empty(), fmt::format("has nothing in tab {}", tab));
  }

  // The tutorials point at the first and the third draw.
  const auto draws = store.Where("_StoreTab", kDrawTab);
  // A shorter list is reported here, and the loop below still checks the draws that are there.
  store.Require(draws.size() >= 3, "needs three draws in tab 3");
  for (size_t i = 0; i < draws.size(); ++i) {
    const Cell id = draws[i]["_PackageID"];
    const Row package = content["Package"][id.Int()];
    id.Require(package["_ProductType0"].Int() == ItemType::Gacha, "is not a draw");
    // An artifact draw counts as 0 heroes, so it satisfies neither of the tutorial's places,
    // whatever its amount is.
    const int heroes = package["_ProductID0"].Int() == kArtifactGacha ? 0 : package["_ProductValue0"].Int();
    if (i == 0) id.Require(heroes == 1, "must be the single hero draw");
    if (i == 2) id.Require(heroes == kBigDraw, "must be the draw of eleven heroes");
  }
}

void CheckLimits(const Content& content) {
  for (const Row counter : content["ResetItem"]) {
    counter["_Max"].Positive();
    counter["_Reset"].Between(PurchaseLimitType::Count, PurchaseLimitType::Monthly);
  }
  // CheckOffers keeps this row free of store offers, so the daily reset serves the exchanger
  // alone.
  content["ResetItem"][kExchangerCounter]["_Reset"].Is(PurchaseLimitType::Daily);

  const Sheet& tickets = content["ChargedItem"];
  tickets.HasRows(kFirstStoreCooldown);
  for (const Row ticket : tickets) {
    ticket["_ChargeMax"].Positive();
    ticket["_ChargeTime"].Positive();
  }
  // 3599 is one less than the seconds in an hour.
  tickets[ChargedItemType::ColosseumTicket]["_ChargeTime"].Between(1, 3599);  // Its countdown shows no hours.
  tickets[ChargedItemType::EventTicket]["_ChargeMax"].Is(1);
}

void CheckExchanger(const Sheet& exchanger) {
  for (const Row offer : exchanger) {
    offer["_Name"].NamesText();
    offer["_PriceIDX"].Names("item");
    offer["_PriceValue"].Positive();
    RequireReward(offer["_ProductType"], offer["_ProductID"], offer["_ProductCount"],
                  {ItemType::Goods, ItemType::Artifact});
    const bool rolled = offer["_PhacaseLimit"].Int() == 1;
    // A fixed offer must hold exactly 1 here, as both bounds are 1; a rolled one may hold 1 to 100
    // and also needs a count limit.
    offer["_SelectPercent"].Between(1, rolled ? 100 : 1);
    if (rolled) offer["_CountLimit"].Positive();
  }
  // With at most 19 fixed offers, at least one of the 20 slots is left for a rolled offer, and the
  // next line makes sure that there is one to fill it.
  exchanger.Require(exchanger.Where("_PhacaseLimit", 0).size() < kExchangerSlots, "has 20 or more fixed offers");
  exchanger.Require(!exchanger.Where("_PhacaseLimit", 1).empty(), "needs a rolled offer");
}

}  // namespace

void CheckStore(Content& content) {
  CheckGacha(content["Gacha"]);
  for (const Row package : content["Package"]) CheckPackage(content, package);
  CheckOffers(content);
  CheckTabs(content);
  CheckLimits(content);
  CheckExchanger(content["Secret_Store"]);
}

}  // namespace tenfold::check
