/*
 * Fills a hero's card from the sheets and the player's own data. The overloads of Show do the
 * drawing, while ShowOwned and ShowNumbered choose what to pass and then adjust the result. Those
 * adjustments must come after Show, which sets the stars anew and clears the grey.
 */
#include "core/widgets/HeroCard.h"

#include "core/device/ResourceMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Format.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "player/state/PlayerMgr.h"

namespace tenfold {
namespace {

const LayoutClass<HeroCard> kHeroCard("HeroCard");

}  // namespace

void HeroCard::Bind(Binder& layout) {
  layout.Field("portrait", portrait_);
  layout.Field("vacant", _Empty);
  layout.Field("grade", _Grade);
  layout.Field("face", _Portrait);
  layout.Field("stars", _Star);
  layout.Field("race", _Race);
  layout.Field("class", _Class);
  layout.Field("caption", caption_);
}

void HeroCard::Show(int hero, int grade, int awaken) {
  portrait_->SetShown(hero >= 0);
  _Empty->SetShown(hero < 0);
  // For an empty place the sprites keep their last content, as their parent object is hidden.
  if (hero < 0) return;
  _Portrait->SetTexture(ResourceMgr::Instance()->GetTexture("face", hero));
  // A grade of -1, a hero not owned, has no frame.
  _Grade->SetShown(grade >= 0);
  if (grade >= 0) _Grade->SetSprite(Format("Grade_0{0}", grade));
  _Race->SetSprite(Format("Race{0}", CSVMgr::Instance()->GetRace(hero)));
  _Class->SetSprite(Format("Class{0}", CSVMgr::Instance()->GetType(hero)));
  ShowStars(*_Star, awaken);
  SetGrey(false);
}

void HeroCard::Show(int hero, int grade, int awaken, StarSteps steps) {
  Show(hero, grade, awaken);
  // The first Show has already sized the stars by the sprite's height, so the fixed sizes have to
  // be applied after it.
  if (hero >= 0) ShowStars(*_Star, awaken, steps);
}

void HeroCard::ShowOwned(int hero) {
  PlayerMgr& player = *PlayerMgr::Instance();
  if (hero < 0) return Show(hero, 0, 0);
  // A level below 0 means that the hero is not owned; level 0 is the first level of an owned one.
  if (player.GetHeroLv(hero) >= 0) return Show(hero, player.GetHeroGrade(hero), player.GetHeroAwaken(hero));
  Show(hero, CSVMgr::Instance()->GetGrade(hero), CSVMgr::Instance()->GetAwaken(hero));
  SetGrey(true);
}

void HeroCard::ShowNumbered(int hero) {
  ShowOwned(hero);
  if (hero < 0) return;
  for (const Ref<Sprite>& sign : {_Star, _Race, _Class}) sign->Owner().SetShown(false);
  caption_->SetText(Format("{0}", PlayerMgr::Instance()->GetHeroAwaken(hero) + 1));
}

void HeroCard::SetCaption(std::string caption) { caption_->SetText(std::move(caption)); }

void HeroCard::SetGrey(bool grey) {
  for (const Ref<Sprite>& sprite : {_Grade, _Portrait, _Star, _Race, _Class}) sprite->grey = grey;
}

// Awakening counts from 0, so 2 gives the sprite UI_Star3, and at a height of 20 a width of 20 * 3
// = 60.
void ShowStars(Sprite& stars, int awaken) {
  stars.SetSprite(Format("UI_Star{0}", awaken + 1));
  stars.SetSize({stars.size.y * static_cast<float>(awaken + 1), stars.size.y});
}

// The narrower step begins at awakening 3, which is four stars. With steps of 20 and 16, three
// stars are 60 wide and four are 64.
void ShowStars(Sprite& stars, int awaken, StarSteps steps) {
  constexpr int kNarrowFrom = 4;
  const int count = awaken + 1;
  ShowStars(stars, awaken);
  stars.SetSize({(count < kNarrowFrom ? steps.belowFour : steps.fromFour) * static_cast<float>(count), steps.height});
}

}  // namespace tenfold
