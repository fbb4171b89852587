/*
 * Lists the chance of each reward in a draw package. Show builds the names and chances side by
 * side, one entry per sheet row, and then opens the scroll list. Its items hold no data of their
 * own: each takes its row number and asks the popup and the sheet for the rest, so the lists and
 * package_ must belong to the same package.
 */
#include "heroes/gacha/GachaPercentMgr.h"

#include "core/device/ResourceMgr.h"
#include "core/popups/Notices.h"
#include "core/sheets/CSVMgr.h"
#include "core/widgets/RewardPicture.h"
#include "host/platform/Format.h"
#include "host/ui/Label.h"

namespace tenfold {
namespace {

const LayoutClass<GachaPercentMgr> kGachaPercentMgr("GachaPercentMgr");
const LayoutClass<GachaPercentItem> kGachaPercentItem("GachaPercentItem");

constexpr int kTitleText = 2384;

constexpr int kHeroesOnlyPackage = 2;
constexpr int kArtifactPackage = 3;
constexpr int kElevenDraw = 11;

List<float> ChancesOf(int package) {
  const CSVMgr& sheets = *CSVMgr::Instance();
  // The package's total is fetched once and passed to each row's lookup, which spares adding it up
  // again per row.
  const float all = sheets.GetGachaPercentAll(package);
  List<float> chances;
  for (int row = 0; row < sheets.GetGachaCnt(package); ++row) {
    chances.push_back(sheets.GetGachaPercent(package, row, all));
  }
  return chances;
}

// A hero is pictured as its piece; whatever is neither hero nor artifact counts as goods.
ItemType PictureKindOf(GachaRewardType type) {
  if (type == GachaRewardType::Artifact) return ItemType::Artifact;
  return type == GachaRewardType::Hero ? ItemType::HeroPiece : ItemType::Goods;
}

}  // namespace

void GachaPercentMgr::Bind(Binder& layout) {
  ScrollPopup::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("sureHeroNote", sureHeroNote_);
  layout.Handler("Click_Close", &GachaPercentMgr::Click_Close);
}

void GachaPercentMgr::Show(int _Package, int _Count) {
  package_ = _Package;
  _GachaPercentList = ChancesOf(_Package);
  _GachaNameList.clear();
  for (int row = 0; row < _GachaPercentList.Count(); ++row) {
    _GachaNameList.push_back(CSVMgr::Instance()->GetGachaName(_Package, row));
  }

  // One pull of eleven is sure to be a hero. The sheet lists the heroes first and in one order, so the rows match.
  const bool hasSureHero = _Count == kElevenDraw && _Package != kArtifactPackage;
  // The sure pull's chances are added on top, not averaged in: a hero at 2.5 here and 10 in the
  // heroes-only package is listed at 12.5. The figures are thus for the eleven pulls' two parts
  // together and may sum to more than a single pull's. The package needs at least as many rows as
  // the heroes-only one, since the sum runs over the latter.
  if (hasSureHero) {
    const List<float> sureHero = ChancesOf(kHeroesOnlyPackage);
    for (int row = 0; row < sureHero.Count(); ++row) _GachaPercentList[row] += sureHero[row];
  }
  sureHeroNote_->SetShown(hasSureHero);

  // The lists must be complete by now, because the rows read them as the scroll fills.
  Open();
  SetScreen();
}

void GachaPercentMgr::SetScreen() {
  _Label[Labels::Title]->SetText(TextOf(kTitleText));
  _Label[Labels::Close]->SetText(TextOf(kOkText));
  _DynamicScroll[0]->ShowFromStart(_GachaNameList.Count());
}

// At most three decimals and no trailing zeros: 12.5 gives "12.5%" and 0.1234 gives "0.123%".
std::string GachaPercentMgr::GetGachaPercent(int _Num) const { return Format("{0:0.###}%", _GachaPercentList[_Num]); }

void GachaPercentMgr::Click_Close() {
  PlayClick();
  Close();
}

void GachaPercentItem::Bind(Binder& layout) {
  DynamicScrollItem::Bind(layout);
  layout.Field("_Label", _Label);
  layout.Field("reward", picture_);
}

void GachaPercentItem::SetScreen() {
  const GachaPercentMgr& odds = *GachaPercentMgr::Instance();
  // _Num is the sheet row as well as the index into the popup's lists, so sorting or filtering
  // those lists alone would pair pictures with the wrong names.
  const CSVMgr::Gacha& reward = CSVMgr::Instance()->GetGacha(odds.GetPackage(), _Num);
  picture_->Show(PictureKindOf(reward._RewardType), reward._RewardID);
  _Label[Name]->SetText(odds.GetGachaName(_Num));
  _Label[Percent]->SetText(odds.GetGachaPercent(_Num));
}

}  // namespace tenfold
