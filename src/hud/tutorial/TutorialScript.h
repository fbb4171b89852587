#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "host/runtime/List.h"

namespace tenfold {
class Object;
}

/// The words in which tutorials are written. A script only describes; TutorialMgr plays it.
namespace tenfold::tutorial {

using Deed = std::function<void()>;
using Condition = std::function<bool()>;

/// Something on a screen. It is looked for anew each time, since screens come and go while a tutorial plays.
struct Control {
  using Finder = std::function<Object*()>;  // Returns null while there is none.

  Finder find;
  Deed press;       // What a tap on it does.
  Finder findCard;  // If it sits on a card that shows what it acts on: that is lifted with it.
};

/// One beat of a tutorial. The overlay shows nothing but what the step asks for.
struct Step {
  enum class Kind { Say, Remark, Point, HandOver, Wait, Gift, Passed };

  /// Brings the control out from under the shade, and keeps the guide's words off it.
  Step Lifting(Control lifted) &&;
  Step Times(int count) &&;
  /// Waits that long before it shows anything or, for a wait, after its condition holds.
  Step After(float seconds) &&;
  Step Until(Condition condition) &&;
  /// What a tap does before the next step, besides pressing the control.
  Step OnTap(Deed deed) &&;
  /// From here to the end of the tutorial the game is not paused.
  Step WithTheGameRunning() &&;
  /// What the step before lifted goes back switched off, its screen having closed under it.
  Step PuttingBackHidden() &&;
  /// From this step on, until a step sets it again, a tap this wide and high about the hand goes on.
  Step WithTapArea(float width, float height) &&;
  /// The hand goes that far from the position of what is lifted, in place of the overlay's offset for a button.
  Step PointedFrom(float x, float y) &&;
  /// The hand goes the overlay's offset for the first hero slot from it.
  Step AtHeroSlot() &&;

  Kind kind = Kind::Wait;
  int text = -1;
  Control control;
  // Where a hand goes from the position of what it points at, unless the step gives its own `correction`.
  enum class Aim { AtButton, AtHeroSlot, Own };
  Aim aim = Aim::AtButton;
  glm::vec2 correction{};  // of a remark's bubble or of the hand, from the position of its subject
  Deed onEnter;
  float seconds = 0;
  Condition until;
  Deed onLeave;
  int times = 1;
  bool releasesClock = false;
  bool hidesLifted = false;
  std::optional<glm::vec2> tapArea;
};

using Script = List<Step>;

/// The guide speaks, until a tap anywhere.
Step Say(int text);
/// The guide speaks in a bubble beside the subject, offset from its position by `correction`, until a tap anywhere.
Step Remark(int text, Control subject, glm::vec2 correction);
/// The hand points at the control, until a tap there presses it.
Step Point(Control control);
/// The hand points, but taps go to the control itself, and its screen says when to go on.
Step HandOver(Control control);
/// A wait ends by playing the next step at once, and the step after that one is passed over.
Step WaitFor(Condition condition);
Step Pause(float seconds);
Step Do(Deed deed);
/// The row that a wait passes over.
Step Passed();
/// A reward box, where `kind` is an ItemType. Closing it runs `grant`.
Step Gift(std::string words, int kind, int id, double amount, Deed grant);
Step GiftOfGold(std::string_view shownAmount, double amount);

}  // namespace tenfold::tutorial
