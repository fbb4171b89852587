/*
 * Scrolls by moving the panel's own object and shifting its clip offset the opposite way. Drag()
 * moves the content at once and tallies the distance, Wheel() only adds speed, and Reveal() sets a
 * spring target; OnFrame() then carries on in one mode at a time: dragging, springing, or gliding
 * with a pull back from any gap at the ends. The extent of the content is measured afresh from the
 * shown children each time it is needed. The scroll bar looks up its view by name when drawn and
 * places its thumb from Hidden().
 */
#include "host/ui/ScrollView.h"

#include <algorithm>

#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Loader.h"
#include "host/ui/Canvas.h"
#include "host/ui/Grid.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace tenfold {
namespace {

// Rates are per second of real time.
constexpr float kGlideFriction = 4;
constexpr float kSpringRate = 14;
constexpr float kTopSpeed = 2800;
// Friction alone would only ever approach zero; with this cut-off a glide from top speed ends
// after about 1.5 seconds.
constexpr float kRestingSpeed = 8;
// Speed added per notch; against the glide friction one notch carries the content roughly 120
// units.
constexpr float kWheelSpeed = 480;
// The share of a drag that gets through while it widens a gap: 100 units move the content by 35.
constexpr float kRubberBand = 0.35f;

// The thumb never gets shorter than this, so that it stays easy to see on a long text.
constexpr float kShortestThumb = 32;
// How deep the fade over a view's far end is, and how much hidden content makes it whole.
constexpr float kFadeDepth = 40;

const LayoutTag kScrollBarTag("scroll-bar", [](LayoutNode& node) { node.Add<ScrollBar>().ReadAttributes(node); });

const LayoutTag kScrollTag("scroll", [](LayoutNode& node) {
  ScrollView& view = node.Add<ScrollView>();
  view.ReadAttributes(node);
  view.SetClips(true);
  view.axis = node.Choice("axis", {"horizontal", "vertical"}, view.axis);
});

/// What the object's shown children cover, in its own coordinates. A grid's children count as whole cells.
std::optional<Rect> Covered(const Object& object) {
  // Objects without a widget are measured through their children, and an empty one yields nothing,
  // so it does not stretch the result to its own position.
  const Grid* grid = object.Find<Grid>();
  std::optional<Rect> all;
  for (const auto& child : object.Children()) {
    if (!child->IsShown()) continue;
    // The bounds of a growing label come from its last layout, which may be stale or not yet made.
    if (Label* label = child->Find<Label>()) label->Layout();
    const Widget* widget = child->Find<Widget>();
    const std::optional<Rect> own = grid     ? Rect::Around({0, 0}, grid->cell)
                                    : widget ? widget->Bounds()
                                             : Covered(*child);
    if (!own) continue;
    const Rect placed{own->min + glm::vec2(child->position), own->max + glm::vec2(child->position)};
    all = all ? all->Union(placed) : placed;
  }
  return all;
}

}  // namespace

void ScrollView::Shift(glm::vec2 movement) {
  Owner().SetPosition(Owner().position + glm::vec3(movement, 0));
  // The clip offset counts in the object's own coordinates, so taking the movement off it cancels
  // the object's move.
  SetClipOffset(clipOffset - movement);
}

void ScrollView::ShiftAlongAxis(float distance) {
  Shift(axis == kVertical ? glm::vec2(0, distance) : glm::vec2(distance, 0));
}

void ScrollView::ScrollToStart() {
  RestAtStart();
  springTarget[axis] = speed_ = 0;
  springing_ = false;
}

void ScrollView::RestAtStart() {
  glm::vec3 position = Owner().position;
  glm::vec2 offset = clipOffset;
  position[axis] = offset[axis] = 0;
  Owner().SetPosition(position);
  SetClipOffset(offset);
}

float ScrollView::Overshoot() const {
  const float travelled = Owner().position[axis];
  const std::optional<Rect> content = Covered(Owner());
  const Rect view = Bounds();
  // Content that fits has no far end to scroll to, so any travel at all is overshoot.
  if (!content || content->Size()[axis] <= view.Size()[axis]) return -travelled;
  // With content from -300 to 100 and a view of -100 to 100 scrolled by 250, the view spans -350
  // to -150; the result is -50, which brings the content back to its end.
  if (content->min[axis] > view.min[axis]) return view.min[axis] - content->min[axis];
  return std::max(view.max[axis] - content->max[axis], 0.0f);
}

std::pair<float, float> ScrollView::Hidden() const {
  const std::optional<Rect> content = Covered(Owner());
  if (!content) return {0, 0};
  const Rect view = Bounds();
  // Vertical lists start at the top, and y grows upwards.
  if (axis == kVertical)
    return {std::max(content->max.y - view.max.y, 0.0f), std::max(view.min.y - content->min.y, 0.0f)};
  return {std::max(view.min.x - content->min.x, 0.0f), std::max(content->max.x - view.max.x, 0.0f)};
}

void ScrollView::Drag(glm::vec2, glm::vec2 movement) {
  dragging_ = true;
  springing_ = false;
  // Opposite signs mean that the drag widens the gap; a drag that closes it moves at full rate.
  const float distance = movement[axis] * (Overshoot() * movement[axis] < 0 ? kRubberBand : 1);
  draggedThisFrame_ += distance;
  ShiftAlongAxis(distance);
}

void ScrollView::Reveal(const Widget& entry) {
  const Rect view = CanvasBounds(), shown = entry.CanvasBounds();
  float distance = 0;
  if (shown.min[axis] < view.min[axis]) distance = view.min[axis] - shown.min[axis];
  if (shown.max[axis] > view.max[axis]) distance = view.max[axis] - shown.max[axis];
  // An entry longer than the view could never show whole, so it is left where it is. For the rest
  // at most one of the two tests above applies.
  if (distance == 0 || shown.Size()[axis] > view.Size()[axis]) return;
  // Starting from the present position keeps the spring from moving the content across the axis.
  springTarget = glm::vec2(Owner().position);
  springTarget[axis] += distance;
  speed_ = 0;
  Spring();
}

bool ScrollView::Wheel(float notches) {
  springing_ = false;
  // Positive notches lead back to the start on both axes: y grows on the way down a vertical list,
  // whereas x falls on the way along a horizontal one.
  speed_ += notches * kWheelSpeed * (axis == kVertical ? -1.0f : 1.0f);
  return true;
}

void ScrollView::OnFrame() {
  const float seconds = GameClock().RealDelta();
  // The drag speed below divides by this time.
  if (seconds <= 0) return;
  // The share of a gap to close this frame, independent of the frame rate: about 21% in a sixtieth
  // of a second.
  const float pull = 1 - std::exp(-kSpringRate * seconds);

  if (dragging_) {
    // Averages with the earlier speed to smooth the fling. A finger held still adds nothing, so
    // the speed halves each frame and a late release hardly flings.
    speed_ = glm::mix(speed_, std::exchange(draggedThisFrame_, 0) / seconds, 0.5f);
  } else if (springing_) {
    const glm::vec2 way = springTarget - glm::vec2(Owner().position);
    springing_ = glm::length(way) > 0.5f;
    // Within half a unit the last step covers the whole rest, so the spring lands exactly on its
    // target.
    Shift(springing_ ? way * pull : way);
  } else if (speed_ != 0 || Owner().position[axis] != 0) {
    if (std::abs(speed_) < kRestingSpeed || Service<Canvas>().IsCovered(*this)) speed_ = 0;
    speed_ = std::clamp(speed_, -kTopSpeed, kTopSpeed);
    ShiftAlongAxis(speed_ * seconds);
    const float overshoot = Overshoot();
    // Moving further into a gap is braked at 28 per second instead of 4, so that a fling dies soon
    // after passing the end.
    speed_ *= std::exp(-(overshoot * speed_ < 0 ? 2 * kSpringRate : kGlideFriction) * seconds);
    ShiftAlongAxis(std::abs(overshoot) > 0.5f ? overshoot * pull : overshoot);
    // Snapping to exactly 0 makes the condition of this branch false, so a view at rest is no
    // longer measured every frame.
    if (speed_ == 0 && std::abs(Owner().position[axis]) < 0.01f) RestAtStart();
  }
}

void ScrollView::OnDisable() {
  speed_ = 0;
  dragging_ = false;
}

void ScrollBar::Draw(Painter& painter) {
  const Object* parent = Owner().Parent();
  const Object* named = parent ? parent->FindNamed(of_) : nullptr;
  const ScrollView* view = named ? named->Find<ScrollView>() : nullptr;
  if (!view) return;
  const auto [before, after] = view->Hidden();
  const float seen = view->size[view->axis];
  // Also keeps the division for the travelled share from being by zero.
  if (before + after < 0.5f || seen <= 0) return;

  const Rect track = Bounds();
  const int along = size.x >= size.y ? 0 : 1;
  const float length = track.Size()[along];
  // A bar of 200 for a view of 100 with 50 hidden before and 250 after gets a thumb of 200 * 100 /
  // 400 = 50, placed (200 - 50) * 50 / 300 = 25 from the start. The inner min keeps the lower
  // limit from exceeding the upper on a very short bar, as std::clamp requires.
  const float thumb = std::clamp(length * seen / (seen + before + after), std::min(kShortestThumb, length), length);
  const float travelled = before / (before + after);
  Rect placed = track;
  if (along == 0) {
    placed.min.x = track.min.x + (length - thumb) * travelled;
    placed.max.x = placed.min.x + thumb;
  } else {  // from the top down
    placed.max.y = track.max.y - (length - thumb) * travelled;
    placed.min.y = placed.max.y - thumb;
  }
  if (trough_) painter.Picture(*trough_, track, {});
  if (thumb_) painter.Picture(*thumb_, placed, {color});
  if (fade_ && after > 0) {
    // The view where it stands among its siblings, in this bar's own units.
    const glm::vec2 offset = glm::vec2(named->position) - glm::vec2(Owner().position);
    const Rect seenArea{view->Bounds().min + offset, view->Bounds().max + offset};
    Rect end = seenArea;
    if (view->axis == ScrollView::kVertical) {
      end.max.y = end.min.y + kFadeDepth;
    } else {
      end.min.x = end.max.x - kFadeDepth;
    }
    // The fade thins out near the end: with 10 units left its opacity is 0.25.
    painter.Picture(*fade_, end, {Color(1, 1, 1, std::min(after / kFadeDepth, 1.0f))});
  }
}

void ScrollBar::ReadAttributes(LayoutNode& node) {
  Widget::ReadAttributes(node);
  node.Read("of", of_);
  trough_ = ReadSprite(node, "trough");
  thumb_ = ReadSprite(node, "sprite");
  fade_ = ReadSprite(node, "fade");
}

}  // namespace tenfold
