/*
 * Places the widgets of the runtime's two object trees on the screen and turns input into presses,
 * drags and taps. Arrange collects both trees afresh into sorted layers, which WidgetAt searches
 * from the front. LayerSprites instead keeps a plan of steps between calls and lays again what was
 * altered. Both go through Lay and ClipBelow, so a change there reaches both. On the input side,
 * Handle passes events to methods that share pressed_ and dragged_, which LetGo ends together.
 */
#include "host/ui/Canvas.h"

#include <algorithm>
#include <ranges>

#include "host/platform/Device.h"
#include "host/runtime/Runtime.h"
#include "host/ui/Panel.h"
#include "host/ui/TextField.h"

namespace tenfold {
namespace {

// Also the slack by which a point may miss the pressed widget and still count as on it.
constexpr float kDragThreshold = 12;
constexpr float kPortraitSize = 128;

/// An object's placement as the canvas sees it; turning about X or Y only foreshortens.
glm::mat3 FlatMatrix(const Object& object) {
  glm::vec2 scale(object.scale);
  // Spares the full matrix for an object that is not turned. The values go column by column, with
  // the position in the last.
  if (object.angles == glm::vec3(0)) return {scale.x, 0, 0, 0, scale.y, 0, object.position.x, object.position.y, 1};
  const glm::mat4 full = object.LocalMatrix();
  return {{glm::vec2(full[0]), 0}, {glm::vec2(full[1]), 0}, {glm::vec2(full[3]), 1}};
}

glm::mat3 MoveAndScale(glm::vec2 offset, glm::vec2 scale) {
  return {scale.x, 0, 0, 0, scale.y, 0, offset.x, offset.y, 1};
}

// Goes from the widget itself outwards through its holders; a null widget gives null. The test may
// act as well as ask, as it does for the wheel.
template <class Test>
Widget* FirstFrom(Widget* widget, Test test) {
  for (Object* object = widget ? &widget->Owner() : nullptr; object; object = object->Parent()) {
    if (Widget* candidate = object->Find<Widget>(); candidate && test(*candidate)) return candidate;
  }
  return nullptr;
}

}  // namespace

// A group of widgets that is sorted as one, by depth and then by show order. Within it they keep
// the order of the tree, holders before what they hold.
struct Canvas::Layer {
  int depth;
  std::uint64_t showOrder;
  std::vector<PlacedWidget> widgets;
};

Canvas::Canvas(Runtime& runtime, Projection projection) : runtime_(runtime), projection_(std::move(projection)) {
  runtime.onInput.Add({this, &Canvas::Handle});
}

std::vector<PlacedWidget> Canvas::Arrange() const {
  // The first layer, of depth 0, takes whatever lies in no layer of its own. A panel of depth -1
  // therefore comes behind it.
  std::vector<Layer> layers(1);
  const PlacedWidget screen{nullptr, glm::mat3(1), kScreen, 1, nullptr, false};
  Collect(runtime_.SceneRoot(), screen, 0, layers);
  Collect(runtime_.KeptRoot(), screen, 0, layers);
  std::ranges::sort(layers, {}, [](const Layer& layer) { return std::pair(layer.depth, layer.showOrder); });

  std::size_t count = 0;
  for (const Layer& layer : layers) count += layer.widgets.size();
  std::vector<PlacedWidget> all;
  all.reserve(count);
  for (const Layer& layer : layers) all.insert(all.end(), layer.widgets.begin(), layer.widgets.end());
  return all;
}

// Takes the place by value, so that what one child does to it does not reach the next. The layer
// goes down as an index because the vector may grow, and move, further below.
void Canvas::Collect(const Object& object, PlacedWidget placed, std::size_t layer, std::vector<Layer>& layers) const {
  // An object that cannot be laid takes all that it holds off the canvas.
  if (!Lay(object, placed)) return;
  Widget* const widget = placed.widget;
  const Panel* const panel = widget ? widget->AsPanel() : nullptr;
  // Being lifted comes before the panel's own depth.
  if (&object == lifted_.Get()) {
    layer = layers.size();
    layers.push_back({liftedDepth_, 0});
  } else if (panel && panel->Depth()) {
    layer = layers.size();
    layers.push_back({*panel->Depth(), panel->ShowOrder()});
  }
  // A disabled widget is neither listed nor clips, but its children are still collected. The clip
  // is narrowed after the widget is listed, so a panel does not clip itself.
  if (widget && widget->IsEnabled()) {
    layers[layer].widgets.push_back(placed);
    ClipBelow(placed);
  }
  for (const auto& child : object.Children()) Collect(*child, placed, layer, layers);
}

// Lists the object and what it holds, holders first, leaving out pins with all below them. Hidden
// objects get steps too, so showing one later needs no new plan. A holder of -1 marks the top of a
// layer.
void Canvas::CollectUnpinned(const Object& object, int holder, std::size_t top) const {
  const Widget* const widget = object.Find<Widget>();
  if (widget && widget->IsPin()) return;
  const int step = static_cast<int>(plan_.steps.size());
  plan_.steps.push_back({&object, holder, top});
  for (const auto& child : object.Children()) CollectUnpinned(*child, step, top);
}

// Drops the steps that neither are sprites nor hold any, and numbers the sprites. If a panel holds
// a group with a sprite and an empty group, the steps 0, 1 and 2 stay and 3 goes.
void Canvas::Prune(Plan& plan) {
  std::vector<char> sprite(plan.steps.size(), 0);
  std::vector<char> kept(plan.steps.size(), 0);
  // Runs backwards, so that a step has heard from all below it before it tells its own holder.
  for (std::size_t index = plan.steps.size(); index-- > 0;) {
    const Step& step = plan.steps[index];
    const Widget* const widget = step.object->Find<Widget>();
    sprite[index] = widget && widget->AsSprite();
    kept[index] = kept[index] || sprite[index];
    if (kept[index] && step.holder >= 0) kept[step.holder] = 1;
  }
  std::vector<int> moved(plan.steps.size(), -1);
  std::vector<Step> steps;
  for (std::size_t index = 0; index < plan.steps.size(); ++index) {
    if (!kept[index]) continue;
    moved[index] = static_cast<int>(steps.size());
    Step step = plan.steps[index];
    // The holder came earlier and was kept along with this step, so its new index is already
    // known.
    if (step.holder >= 0) step.holder = moved[step.holder];
    if (sprite[index]) step.sprite = plan.sprites++;
    steps.push_back(step);
  }
  // Steps come in tree order, so what lies below one follows it.
  for (std::size_t index = steps.size(); index-- > 0;) {
    Step& step = steps[index];
    // The end is one past the last step below. Going backwards, each step's end is final before it
    // is handed to the holder.
    step.end = std::max(step.end, index + 1);
    if (step.holder >= 0) steps[step.holder].end = std::max(steps[step.holder].end, step.end);
  }
  plan.steps = std::move(steps);
}

// On entry the place is that of the holder, on success that of the object. Opacity multiplies on
// the way down: 0.5 within 0.5 is 0.25. After a false return the place must not be used, as it may
// be half changed.
bool Canvas::Lay(const Object& object, PlacedWidget& placed) const {
  if (!object.IsShown()) return false;
  Widget* const widget = placed.widget = object.Find<Widget>();

  const std::optional<glm::mat3> transform = Placement(object, widget, placed.transform);
  if (!transform) return false;
  placed.transform = *transform;
  placed.pinned = placed.pinned || (widget && widget->IsPin());
  if (BeginsLayer(object)) placed.layer = &object;
  if (widget && widget->IsEnabled()) {
    placed.opacity *= std::clamp(widget->opacity, 0.0f, 1.0f);
    if (const float dip = widget->PressScale(); dip != 1) {
      // Shrinks about the centre. With the centre at 50 and a dip of 0.9, the offset is 5 and 50 *
      // 0.9 + 5 is 50 again.
      placed.transform *= MoveAndScale(widget->Bounds().Centre() * (1 - dip), glm::vec2(dip));
    }
  }
  return true;
}

void Canvas::ClipBelow(PlacedWidget& placed) {
  const Panel* const panel = placed.widget ? placed.widget->AsPanel() : nullptr;
  if (panel && panel->clips) placed.clip = placed.clip.Intersection(placed.Bounds());
}

// Must agree with the cases in which Collect opens a layer, or the two ways of arranging would
// part.
bool Canvas::BeginsLayer(const Object& object) const {
  const Widget* const widget = object.Find<Widget>();
  const Panel* const panel = widget ? widget->AsPanel() : nullptr;
  return &object == lifted_.Get() || (panel && panel->Depth());
}

// Works out the place that surrounds an object by laying its holders from the root down, with the
// same start as Arrange. It is none if a holder is hidden or is a pin out of sight.
std::optional<PlacedWidget> Canvas::Around(const Object& object) const {
  if (&object == &runtime_.SceneRoot() || &object == &runtime_.KeptRoot()) {
    return PlacedWidget{nullptr, glm::mat3(1), kScreen, 1, nullptr, false};
  }
  const Object* const holder = object.Parent();
  if (!holder) return std::nullopt;  // It lies in neither of the trees that the canvas shows.
  std::optional<PlacedWidget> placed = Around(*holder);
  if (!placed || !Lay(*holder, *placed)) return std::nullopt;
  if (placed->widget && placed->widget->IsEnabled()) ClipBelow(*placed);
  return placed;
}

std::vector<const Object*> Canvas::LayerTops() const {
  std::vector<const Object*> tops;
  const auto consider = [&](const Object& object) {
    if (!object.IsVisible()) return;
    for (const Object* holder = object.Parent(); holder; holder = holder->Parent()) {
      if (BeginsLayer(*holder)) return;  // It comes with the layer that holds it.
    }
    // The lifted object may also be a layered panel, which is already in the list.
    if (std::ranges::find(tops, &object) == tops.end()) tops.push_back(&object);
  };
  for (const Panel* panel : Panel::Layered()) consider(panel->Owner());
  if (const Object* lifted = lifted_.Get()) consider(*lifted);
  return tops;
}

namespace {

bool SamePlace(const std::optional<PlacedWidget>& one, const std::optional<PlacedWidget>& other) {
  // Two missing places are the same: a layer that stays off the canvas need not be laid again.
  if (!one || !other) return one.has_value() == other.has_value();
  return one->widget == other->widget && one->transform == other->transform && one->clip == other->clip &&
         one->opacity == other->opacity && one->layer == other->layer && one->pinned == other->pinned;
}

}  // namespace

// Each layer is collected from where it begins, as Arrange would come to it. While the plan of the last time holds,
// only the steps whose objects have been marked altered since, and what lies below them, are laid again, each within
// the place that its holder now has; a whole layer is, when what holds it has changed.
const std::vector<LayerSprite>& Canvas::LayerSprites() const {
  std::vector<const Object*>& altered = plan_.altered;
  Object::TakeAltered(altered);

  bool fresh = !plan_.made;
  const Object* const lifted = lifted_.Get();
  const bool liftedShown = lifted && lifted->IsVisible();
  // Listing the tops walks up from every layered panel, so it waits for a sign that layers may
  // have changed. Even then the plan is made anew only if the list differs.
  if (fresh || Object::Relayerings() != plan_.relayerings || lifted != plan_.lifted ||
      liftedShown != plan_.liftedShown) {
    std::vector<const Object*> tops = LayerTops();
    fresh = fresh || tops != plan_.tops;
    plan_.tops = std::move(tops);
    plan_.relayerings = Object::Relayerings();
    plan_.lifted = lifted;
    plan_.liftedShown = liftedShown;
  }
  if (!fresh && Object::Rearrangements() != plan_.rearrangements) {
    for (std::size_t top = 0; top < plan_.tops.size() && !fresh; ++top) {
      // The shared counter also moves for objects outside these layers, so each top is asked
      // whether something below it was rearranged.
      fresh = plan_.tops[top]->Rearranged() != plan_.rearranged[top];
    }
    plan_.rearrangements = Object::Rearrangements();
  }

  // What to lay again: whole layers whose holders have moved them, and what lies below each altered step.
  std::vector<std::pair<std::size_t, std::size_t>>& relay = plan_.relay;
  relay.clear();
  const bool holdersAltered =
      std::ranges::any_of(altered, [](const Object* object) { return object->Watched() == kHoldsLayer; });
  if (fresh || holdersAltered) {
    std::vector<std::optional<PlacedWidget>> arounds;
    for (const Object* top : plan_.tops) arounds.push_back(Around(*top));
    if (fresh) {
      Replan(std::move(arounds));
      changedFrom_ = spritesChanges_;
      // A new plan numbers the sprites afresh, so spritesFound_ moves along with spritesChanges_;
      // smaller changes leave it behind.
      spritesChanges_ = spritesFound_ = ++changes_;
      return sprites_;
    }
    for (std::size_t top = 0; top < arounds.size(); ++top) {
      if (!SamePlace(arounds[top], plan_.arounds[top])) {
        // The steps of one top lie together, up to the first step of the next.
        relay.emplace_back(plan_.firstSteps[top], plan_.firstSteps[top + 1]);
      }
    }
    plan_.arounds = std::move(arounds);
  }
  for (const Object* object : altered) {
    const int index = object->Watched();
    // The number may come from an earlier plan, so it counts only if that step still belongs to
    // this object.
    if (index >= 0 && static_cast<std::size_t>(index) < plan_.steps.size() && plan_.steps[index].object == object) {
      relay.emplace_back(index, plan_.steps[index].end);
    }
  }
  // In order, as each step is laid within its holder as that now lies. What lies below a step follows it.
  std::ranges::sort(relay);
  std::vector<std::size_t>& changed = plan_.changed;
  changed.clear();
  std::size_t next = 0;
  for (const auto& [first, end] : relay) {
    // Ranges may lie within each other, and next keeps a step from being laid twice. For 2 to 6, 3
    // to 5 and 8 to 9, ends excluded, this lays 2, 3, 4, 5 and 8.
    for (std::size_t index = std::max(first, next); index < end; ++index) {
      if (Relay(index)) changed.push_back(plan_.steps[index].sprite);
    }
    next = std::max(next, end);
  }
  // If nothing differs, the counters stay, and so does the list of changed sprites from the last
  // time.
  if (!changed.empty()) {
    changedFrom_ = spritesChanges_;
    spritesChanges_ = ++changes_;
    changedSprites_.swap(changed);
  }
  return sprites_;
}

void Canvas::Replan(std::vector<std::optional<PlacedWidget>> arounds) const {
  Plan& plan = plan_;
  plan.made = true;
  plan.steps.clear();
  plan.sprites = 0;
  plan.rearranged.clear();
  plan.firstSteps.clear();
  plan.rearrangements = Object::Rearrangements();
  plan.arounds = std::move(arounds);
  for (std::size_t top = 0; top < plan.tops.size(); ++top) {
    plan.rearranged.push_back(plan.tops[top]->Rearranged());
    CollectUnpinned(*plan.tops[top], -1, top);
    for (const Object* holder = plan.tops[top]->Parent(); holder; holder = holder->Parent()) {
      // These lie outside the plan but move whole layers, so altering one makes LayerSprites
      // compare the surroundings again.
      holder->Watch(kHoldsLayer);
    }
  }
  Prune(plan);
  // Notes where the steps of each top begin, plus the total at the end. Three tops with steps of
  // top 0, 0 and 2 give 0, 2, 2, 3, so a top without steps has an empty range.
  for (std::size_t top = 0, index = 0; top <= plan.tops.size(); ++top) {
    while (index < plan.steps.size() && plan.steps[index].top < top) ++index;
    plan.firstSteps.push_back(index);
  }
  // Comes after Prune, which changes the indices.
  for (std::size_t index = 0; index < plan.steps.size(); ++index)
    plan.steps[index].object->Watch(static_cast<int>(index));
  plan.holding.assign(plan.steps.size(), {});
  plan.laid.assign(plan.steps.size(), 0);
  sprites_.assign(plan.sprites, {});
  // The steps run in order because Relay reads what was stored for the holder.
  for (std::size_t index = 0; index < plan.steps.size(); ++index) Relay(index);
}

// Lays one step within its holder's stored place and tells whether its sprite came out different.
// If the holder was not laid, neither is this step, and its sprite goes blank.
bool Canvas::Relay(std::size_t index) const {
  const Step& step = plan_.steps[index];
  const std::optional<PlacedWidget>& around = plan_.arounds[step.top];
  const PlacedWidget* const holder = step.holder < 0
                                         ? (around ? &*around : nullptr)
                                         : (plan_.laid[step.holder] ? &plan_.holding[step.holder] : nullptr);
  LayerSprite sprite;
  // Cleared first, so that a step that fails also stops those below it.
  plan_.laid[index] = 0;
  if (holder) {
    PlacedWidget& placed = plan_.holding[index] = *holder;
    if (Lay(*step.object, placed) && !placed.pinned) {
      if (placed.widget && placed.widget->IsEnabled()) {
        // Taken before ClipBelow, as a widget is not cut by its own clip.
        if (step.sprite >= 0) sprite = {placed.Bounds(), placed.clip, placed.opacity, placed.widget->color.a, true};
        ClipBelow(placed);
      }
      plan_.laid[index] = 1;
    }
  }
  if (step.sprite < 0 || sprite == sprites_[step.sprite]) return false;
  sprites_[step.sprite] = sprite;
  return true;
}

std::optional<glm::mat3> Canvas::Placement(const Object& object, const glm::mat3& parent) const {
  return Placement(object, object.Find<Widget>(), parent);
}

std::optional<glm::mat3> Canvas::Placement(const Object& object, const Widget* widget, const glm::mat3& parent) const {
  // A pin ignores its holder's transform and its own turning: it sits where its world position is
  // seen, at its own scale.
  if (!widget || !widget->IsPin()) return parent * FlatMatrix(object);
  const std::optional<glm::vec2> seenAt = projection_(object.WorldPosition());
  if (!seenAt) return std::nullopt;
  return MoveAndScale(*seenAt, object.scale);
}

// Looks at neither visibility nor the dip of a press, so a hidden widget has bounds too. There are
// none if a pin on the way is out of sight.
std::optional<Rect> Canvas::BoundsOf(const Widget& widget) const {
  const std::optional<glm::mat3> transform = PlacementFromRoot(widget.Owner());
  if (!transform) return std::nullopt;
  return widget.Bounds().Transformed(*transform);
}

std::optional<glm::mat3> Canvas::PlacementFromRoot(const Object& object) const {
  // Where a pin lies does not depend on what holds it, which could only take it off the canvas by being a pin out of
  // sight itself: so below a single pin, the way down begins at the pin.
  const Object* nearestPin = nullptr;
  for (const Object* holder = &object; holder; holder = holder->Parent()) {
    if (const Widget* widget = holder->Find<Widget>(); widget && widget->IsPin()) {
      // With a second pin further up, the whole way is walked, since either may be out of sight.
      if (nearestPin) return PlacementBelow(object, nullptr);
      nearestPin = holder;
    }
  }
  return PlacementBelow(object, nearestPin);
}

// Starts from the identity at the top and comes down by recursion; a null top means the root.
std::optional<glm::mat3> Canvas::PlacementBelow(const Object& object, const Object* top) const {
  const Object* const parent = &object == top ? nullptr : object.Parent();
  const std::optional<glm::mat3> around = parent ? PlacementBelow(*parent, top) : glm::mat3(1);
  if (!around) return std::nullopt;
  return Placement(object, *around);
}

Widget* Canvas::WidgetAt(glm::vec2 point) const {
  const std::vector<PlacedWidget> all = Arrange();
  // What comes last lies in front, so the first hit from the end wins.
  for (const PlacedWidget& placed : all | std::views::reverse) {
    const float slack = placed.widget == pressed_.Get() ? kDragThreshold : 0;  // It has shrunk under the finger.
    if (placed.Takes(point, slack)) return placed.widget;
  }
  return nullptr;
}

// Tests the centre of the part that lies on the screen. A widget held by this one does not cover
// it, but finding nothing there counts as covered.
bool Canvas::IsCovered(const Widget& widget) const {
  const Widget* front = WidgetAt(widget.CanvasBounds().Intersection(kScreen).Centre());
  return !front || !front->Owner().IsWithin(widget.Owner());
}

void Canvas::Lift(const Object* object, int depth) {
  lifted_ = object;
  liftedDepth_ = depth;
}

void Canvas::Focus(TextField* field) {
  // Spares the device a call when the focus stays where it is.
  if (focused_.Get() == field) return;
  focused_ = field;
  Service<Device>().SetTextInput(field != nullptr);
}

Texture Canvas::FindTexture(std::string_view name) const { return Service<Pictures>().FindTexture(name); }

Texture Canvas::Portrait(const std::string& model) {
  // A model asked for before gets its existing entry.
  return &portraits_.try_emplace(model, PictureInfo{model, glm::vec2(kPortraitSize)}).first->second;
}

void Canvas::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      pointer_ = event.position;
      return PointerDown();
    case InputEvent::Kind::PointerMove:
      // The exchange stores the new position and gives back the old one, which leaves the movement
      // between them.
      return PointerMove(event.position - std::exchange(pointer_, event.position));
    case InputEvent::Kind::PointerUp:
      pointer_ = event.position;
      return PointerUp();
    case InputEvent::Kind::Wheel:
      // Offers the wheel outwards from the front widget until one takes it.
      FirstFrom(WidgetAt(event.position), [&](Widget& widget) { return widget.Wheel(event.wheel); });
      return;
    case InputEvent::Kind::Text:
    case InputEvent::Kind::Erase:
    case InputEvent::Kind::Submit:
      if (focused_) focused_->Type(event);
      return;
    case InputEvent::Kind::FocusLost:
      return LetGo();
    default:
      return;
  }
}

void Canvas::PointerDown() {
  // Ends a press or drag whose release did not arrive.
  LetGo();
  pressPoint_ = pointer_;
  pressed_ = WidgetAt(pointer_);
  // Pressing anything but the focused field gives up the focus.
  if (pressed_.Get() != Focused()) Focus(nullptr);
  if (pressed_) pressed_->Press(pointer_);
}

void Canvas::PointerMove(glm::vec2 movement) {
  if (pressed_ && !dragged_ && glm::distance(pointer_, pressPoint_) > kDragThreshold) {
    // If no holder takes drags, the press goes on and can still become a tap.
    dragged_ = FirstFrom(pressed_.Get(), [](const Widget& widget) { return widget.TakesDrags(); });
    if (dragged_) std::exchange(pressed_, nullptr)->Release();
    // Hands over the whole way since the press, so the drag loses nothing: after three moves of 5
    // in one direction, it starts with 15.
    movement = pointer_ - pressPoint_;
  }
  if (!dragged_) return;
  const Widget* front = WidgetAt(pressPoint_);
  if (!front || !front->Owner().IsWithin(dragged_->Owner())) return LetGo();  // A box has opened over it.
  dragged_->Drag(pointer_, movement);
}

void Canvas::PointerUp() {
  // Decided before LetGo, which clears pressed_ and with it the slack that WidgetAt grants. During
  // a drag pressed_ is null, so no tap follows.
  const Ref<Widget> tapped = WidgetAt(pointer_) == pressed_.Get() ? pressed_ : nullptr;
  LetGo();
  // Asked again, as the release has run other code in between.
  if (tapped) tapped->Tap();
}

void Canvas::LetGo() {
  // Emptied before the call, so that a handler that leads back here does not release the widget
  // twice.
  if (const Ref<Widget> pressed = std::exchange(pressed_, nullptr)) pressed->Release();
  if (const Ref<Widget> dragged = std::exchange(dragged_, nullptr)) dragged->EndDrag();
}

}  // namespace tenfold
