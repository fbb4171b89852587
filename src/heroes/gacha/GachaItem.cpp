/*
 * Dresses one card of a draw and reports how good it is. SetScreen clears what an earlier draw
 * left, hands over to the Dress method for the reward's type, and colours the card by the rarity
 * that method sets. The owner then calls Deal to place and show the card, and Turn to flip it.
 */
#include "heroes/gacha/GachaItem.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "core/sheets/TextLookup.h"
#include "core/types/Items.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Animator.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

const LayoutClass<GachaItem> kGachaItem("GachaItem");

// A negative number means there is no hero, and so no face to load.
Texture FaceOf(int hero) { return hero < 0 ? nullptr : ResourceMgr::Instance()->GetTexture("face", hero); }

}  // namespace

void GachaItem::Bind(Binder& layout) {
  layout.Field("_GachaFrame", _GachaFrame);
  layout.Field("_GachaPortrait", _GachaPortrait);
  layout.Field("_GachaArtifact", _GachaArtifact);
  layout.Field("_Effects", _Effects);
  layout.Field("motion", animator_);
  layout.Field("omen", omen_);
  layout.Field("stars", stars_);
  layout.Field("name", name_);
  layout.Field("pieces", pieces_);
  layout.Field("newTag", newTag_);
}

void GachaItem::SetScreen(int _Type, int _IDX, bool _OverlapHero) {
  _GachaType = _Type;
  _GachaIDX = _IDX;
  this->_OverlapHero = _OverlapHero;

  // Cards are reused, and each Dress method fills only the parts it needs, so the rest must be
  // blanked first or an old portrait would stay behind an artifact.
  _GachaPortrait->SetTexture(nullptr);
  _GachaArtifact->SetSprite("Empty");
  stars_->SetSprite("Empty");
  pieces_->Owner().Parent()->SetShown(_Type == GachaRewardType::HeroPiece);
  newTag_->SetShown(false);
  // Any type other than pieces or artifact is treated as a hero; About makes the same choice.
  if (_Type == GachaRewardType::HeroPiece) {
    DressAsPieces();
  } else if (_Type == GachaRewardType::Artifact) {
    DressAsArtifact();
  } else {
    DressAsHero();
  }

  // This has to follow the dressing, which sets rarity_. There are glows for Top, Second and Basic
  // only, so a Plain card lights none.
  omen_->SetColor(OmenOf(rarity_));
  for (int glow = 0; glow < Plain; ++glow) _Effects[glow]->SetShown(glow == rarity_);
}

std::string GachaItem::About() const {
  const CSVMgr& sheets = *CSVMgr::Instance();
  switch (_GachaType) {
    case GachaRewardType::HeroPiece:
      return sheets.GetItemDescription(_GachaIDX);
    case GachaRewardType::Artifact:
      return sheets.GetArtifactDescription(_GachaIDX, 0, 0);
    default:
      return sheets.GetHeroDescription(_GachaIDX);
  }
}

void GachaItem::DressAsPieces() {
  constexpr int kPiecesPerDrawRow = 0;
  constexpr int kUnitsText = 560;
  const CSVMgr& sheets = *CSVMgr::Instance();
  _GachaFrame->SetSprite("Gacha_Silver_02");
  // The item is a hero's piece, so the portrait is looked up through the hero it belongs to.
  _GachaPortrait->SetTexture(FaceOf(sheets.GetAwakenItemToHeroIDX(_GachaIDX)));
  name_->SetText(sheets.GetItemName(_GachaIDX));
  // The number of pieces comes from the sheet, not from the draw's result, so it is the same on
  // every such card.
  pieces_->SetText(Format("{0}{1}", sheets.GetEvent_Count(kPiecesPerDrawRow), TextOf(kUnitsText)));
  rarity_ = Basic;
}

void GachaItem::DressAsArtifact() {
  constexpr int kTopGrade = 4;
  const int grade = CSVMgr::Instance()->GetArtifactGrade(_GachaIDX);
  // Frame names count from one: grade 3 uses "Gacha_artifact_04".
  _GachaFrame->SetSprite(Format("Gacha_artifact_0{0}", grade + 1));
  _GachaArtifact->SetSprite(Format("Artifact{0}", _GachaIDX));
  name_->SetText(CSVMgr::Instance()->GetArtifactName(_GachaIDX));
  // Grade 4 is Top and 3 is Second. Lower grades are Plain, not Basic, so they get no glow and
  // rank below a hero piece when the best card is sought.
  rarity_ = grade == kTopGrade ? Top : grade == kTopGrade - 1 ? Second : Plain;
}

void GachaItem::DressAsHero() {
  constexpr Array<std::string_view, Plain + 1> kFrames{{"Gacha_Platinum_01", "Gacha_Gold_01", "Gacha_Silver_01", ""}};
  const int tier = CSVMgr::Instance()->GetAwaken(_GachaIDX);
  // The sheet's tier rises with worth while Rarity falls, so the values are mapped one by one: 2
  // is Top, 1 Second, 0 Basic. Any other tier is Plain. The result also picks the frame, so
  // kFrames must keep the order of Rarity.
  rarity_ = tier == 2 ? Top : tier == 1 ? Second : tier == 0 ? Basic : Plain;
  _GachaFrame->SetSprite(kFrames[rarity_]);
  _GachaPortrait->SetTexture(FaceOf(_GachaIDX));
  // Tier 0 shows "UI_Star1".
  stars_->SetSprite(Format("UI_Star{0}", tier + 1));
  name_->SetText(CSVMgr::Instance()->GetHeroName(_GachaIDX));
  newTag_->SetShown(!_OverlapHero);
}

// Basic and Plain share one colour, so the light doesn't tell them apart.
Color GachaItem::OmenOf(Rarity rarity) {
  return ThemeColor(rarity == Top ? "omen-top" : rarity == Second ? "omen-second" : "omen-basic");
}

void GachaItem::Deal(glm::vec2 place, float scale) {
  // Placed and scaled while still hidden, so the card doesn't appear in its old spot first.
  Owner().SetPosition({place, 0});
  Owner().SetScale(glm::vec3(scale));
  Owner().SetShown(true);
}

void GachaItem::Turn() { animator_->Play("Turning"); }

}  // namespace tenfold
