#pragma once

#include <string>

#include "host/runtime/Component.h"

namespace tenfold {

class Label;
class Sprite;

/// Stars drawn at fixed sizes: each star this wide, narrower from four stars on, and this high.
struct StarSteps {
  float belowFour;
  float fromFour;
  float height;
};

/// A hero's portrait on its grade's colour, with stars, race and class: the class behind the <hero-card> piece.
class HeroCard final : public Component {
 public:
  /// A hero of -1 leaves the card empty.
  void Show(int hero, int grade, int awaken);
  /// The same with stars of fixed sizes.
  void Show(int hero, int grade, int awaken, StarSteps steps);
  /// As the player has it; one that is not owned is shown grey, as the sheet has it.
  void ShowOwned(int hero);
  /// An owned hero's face and grade frame, with its awakening + 1 written as a number in place of stars and signs.
  void ShowNumbered(int hero);
  /// A line above the stars, such as the level.
  void SetCaption(std::string caption);
  void SetGrey(bool grey);

  void Bind(Binder& layout) override;

 private:
  Ref<Object> portrait_;  // the portrait's object: face, frame, signs and stars
  Ref<Object> _Empty;     // the dashed figure of a place without a hero
  Ref<Sprite> _Grade;
  Ref<Sprite> _Portrait;
  Ref<Sprite> _Star;
  Ref<Sprite> _Race;
  Ref<Sprite> _Class;
  Ref<Label> caption_;
};

/// Shows awakening + 1 stars, as wide as they need to be at the sprite's height.
void ShowStars(Sprite& stars, int awaken);
void ShowStars(Sprite& stars, int awaken, StarSteps steps);

}  // namespace tenfold
