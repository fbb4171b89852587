/*
 * Draws an artifact from its type, grade, stars and enchantment by composing sprite names from
 * those numbers. ShowOwned looks an id up in the player's state and passes the result through the
 * two Show overloads, the first of which takes the grade from the sheets.
 */
#include "heroes/artifacts/ArtifactCard.h"

#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<ArtifactCard> kArtifactCard("ArtifactCard");

}  // namespace

void ArtifactCard::Bind(Binder& layout) {
  layout.Field("grade", grade_);
  layout.Field("picture", picture_);
  layout.Field("stars", stars_);
  layout.Field("enchant", enchant_);
  layout.Setting("starWidth", starWidth_);
  layout.Setting("crowdedStarWidth", crowdedStarWidth_);
  layout.Setting("crowdedFrom", crowdedFrom_);
}

void ArtifactCard::Show(int type, int awaken, int enchant) {
  Show(type, CSVMgr::Instance()->GetArtifactGrade(type), awaken, enchant);
}

void ArtifactCard::Show(int type, int grade, int awaken, int enchant) {
  Owner().SetShown(true);
  grade_->SetSprite(Format("Grade_0{0}", grade));
  picture_->SetSprite(Format("Artifact{0}", type));
  stars_->SetSprite(Format("UI_Star{0}", awaken));
  const float perStar = awaken < crowdedFrom_ ? starWidth_ : crowdedStarWidth_;
  // The strip's width follows from its height: 20 high, with 3 stars and a star width of 1, makes
  // 60, and no stars make 0.
  stars_->SetSize({stars_->size.y * perStar * static_cast<float>(awaken), stars_->size.y});
  enchant_->SetText(Format("+{0}", enchant));
}

void ArtifactCard::ShowOwned(int id) {
  // A negative id hides the card before any lookup; Show brings it back for the next artifact.
  if (id < 0) return Owner().SetShown(false);
  const PlayerMgr& player = *PlayerMgr::Instance();
  Show(player.GetArtifactType(id), player.GetArtifactAwaken(id), player.GetArtifactEnchant(id));
}

}  // namespace tenfold
