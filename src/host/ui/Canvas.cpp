#include "host/ui/Canvas.h"

#include <algorithm>
#include <ranges>

#include "host/platform/Device.h"
#include "host/runtime/Runtime.h"
#include "host/ui/Panel.h"
#include "host/ui/TextField.h"

namespace tenfold {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kPortraitSize = 128;

/// An object's placement as the canvas sees it; turning about X or Y only foreshortens.
glm::mat3 FlatMatrix(const Object& object) {
  glm::vec2 scale(object.scale);
  if (object.angles == glm::vec3(0)) return {scale.x, 0, 0, 0, scale.y, 0, object.position.x, object.position.y, 1};
  const glm::mat4 full = object.LocalMatrix();
  return {{glm::vec2(full[0]), 0}, {glm::vec2(full[1]), 0}, {glm::vec2(full[3]), 1}};
}

glm::mat3 MoveAndScale(glm::vec2 offset, glm::vec2 scale) {
  return {scale.x, 0, 0, 0, scale.y, 0, offset.x, offset.y, 1};
}

template <class Test>
Widget* FirstFrom(Widget* widget, Test test) {
  for (Object* object = widget ? &widget->Owner() : nullptr; object; object = object->Parent()) {
    if (Widget* candidate = object->Find<Widget>(); candidate && test(*candidate)) return candidate;
  }
  return nullptr;
}

}  // namespace

struct Canvas::Layer {
  int depth;
  std::uint64_t showOrder;
  std::vector<PlacedWidget> widgets;
};

Canvas::Canvas(Runtime& runtime, Projection projection) : runtime_(runtime), projection_(std::move(projection)) {
  runtime.onInput.Add({this, &Canvas::Handle});
}

std::vector<PlacedWidget> Canvas::Arrange() const {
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

void Canvas::Collect(const Object& object, PlacedWidget placed, std::size_t layer, std::vector<Layer>& layers) const {
  if (!Lay(object, placed)) return;
  Widget* const widget = placed.widget;
  const Panel* const panel = widget ? widget->AsPanel() : nullptr;
  if (&object == lifted_.Get()) {
    layer = layers.size();
    layers.push_back({liftedDepth_, 0});
  } else if (panel && panel->Depth()) {
    layer = layers.size();
    layers.push_back({*panel->Depth(), panel->ShowOrder()});
  }
  if (widget && widget->IsEnabled()) {
    layers[layer].widgets.push_back(placed);
    ClipBelow(placed);
  }
  for (const auto& child : object.Children()) Collect(*child, placed, layer, layers);
}

void Canvas::CollectUnpinned(const Object& object, PlacedWidget placed, int holder, std::size_t top) const {
  const Widget* const widget = object.Find<Widget>();
  if (widget && widget->IsPin()) return;  // before the camera is asked
  if (!Lay(object, placed) || placed.pinned) return;
  const int step = static_cast<int>(plan_.steps.size());
  plan_.steps.push_back({&object, holder, top});
  if (placed.widget && placed.widget->IsEnabled()) ClipBelow(placed);
  for (const auto& child : object.Children()) CollectUnpinned(*child, placed, step, top);
}

void Canvas::Prune(Plan& plan) {
  std::vector<char> kept(plan.steps.size(), 0);
  for (std::size_t index = plan.steps.size(); index-- > 0;) {
    const Step& step = plan.steps[index];
    if (!kept[index]) {
      const Widget* const widget = step.object->Find<Widget>();
      kept[index] = widget && widget->AsSprite();
    }
    if (kept[index] && step.holder >= 0) kept[step.holder] = 1;
  }
  std::vector<int> moved(plan.steps.size(), -1);
  std::vector<Step> steps;
  for (std::size_t index = 0; index < plan.steps.size(); ++index) {
    if (!kept[index]) continue;
    moved[index] = static_cast<int>(steps.size());
    Step step = plan.steps[index];
    if (step.holder >= 0) step.holder = moved[step.holder];
    steps.push_back(step);
  }
  plan.steps = std::move(steps);
}

bool Canvas::Lay(const Object& object, PlacedWidget& placed) const {
  if (!object.IsShown()) return false;
  Widget* const widget = placed.widget = object.Find<Widget>();

  const std::optional<glm::mat3> transform = Placement(object, widget, placed.transform);
  if (!transform) return false;
  placed.transform = *transform;
  placed.pinned = placed.pinned || (widget && widget->IsPin());
  const Panel* const panel = widget ? widget->AsPanel() : nullptr;
  if (&object == lifted_.Get() || (panel && panel->Depth())) placed.layer = &object;
  if (widget && widget->IsEnabled()) {
    placed.opacity *= std::clamp(widget->opacity, 0.0f, 1.0f);
    if (const float dip = widget->PressScale(); dip != 1) {
      placed.transform *= MoveAndScale(widget->Bounds().Centre() * (1 - dip), glm::vec2(dip));
    }
  }
  return true;
}

void Canvas::ClipBelow(PlacedWidget& placed) {
  const Panel* const panel = placed.widget ? placed.widget->AsPanel() : nullptr;
  if (panel && panel->clips) placed.clip = placed.clip.Intersection(placed.Bounds());
}

bool Canvas::BeginsLayer(const Object& object) const {
  const Widget* const widget = object.Find<Widget>();
  const Panel* const panel = widget ? widget->AsPanel() : nullptr;
  return &object == lifted_.Get() || (panel && panel->Depth());
}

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
    if (std::ranges::find(tops, &object) == tops.end()) tops.push_back(&object);
  };
  for (const Panel* panel : Panel::Layered()) consider(panel->Owner());
  if (const Object* lifted = lifted_.Get()) consider(*lifted);
  return tops;
}

Canvas::Inputs Canvas::InputsOf(const Object& object) const {
  Inputs inputs{object.position, object.angles, object.scale};
  inputs.shown = object.IsShown();
  if (const Widget* const widget = object.Find<Widget>()) {
    const Panel* const panel = widget->AsPanel();
    inputs.bounds = widget->Bounds();
    inputs.opacity = widget->opacity;
    inputs.press = widget->PressScale();
    inputs.alpha = widget->color.a;
    inputs.enabled = widget->IsEnabled();
    inputs.layered = panel && panel->Depth();
    inputs.clips = panel && panel->clips;
  }
  inputs.layered = inputs.layered || &object == lifted_.Get();
  return inputs;
}

namespace {

bool SamePlace(const PlacedWidget& one, const PlacedWidget& other) {
  return one.widget == other.widget && one.transform == other.transform && one.clip == other.clip &&
         one.opacity == other.opacity && one.layer == other.layer && one.pinned == other.pinned;
}

bool SamePlace(const std::optional<PlacedWidget>& one, const std::optional<PlacedWidget>& other) {
  if (!one || !other) return one.has_value() == other.has_value();
  return SamePlace(*one, *other);
}

}  // namespace

// Each layer is collected from where it begins, as Arrange would come to it. While the plan of the last time holds,
// the steps are gone through in order, and each whose object has changed, or whose holder has been laid again, is laid
// again within the place that its holder now has.
const std::vector<PlacedWidget>& Canvas::LayerSprites() const {
  static std::uint64_t changes = 0;  // of every canvas, so that one's count is never mistaken for another's
  std::vector<const Object*> tops = LayerTops();
  std::vector<std::optional<PlacedWidget>> arounds;
  for (const Object* top : tops) arounds.push_back(Around(*top));

  const auto holds = [&] {
    if (tops != plan_.tops) return false;
    for (std::size_t top = 0; top < tops.size(); ++top) {
      if (tops[top]->Rearranged() != plan_.rearranged[top] || arounds[top].has_value() != plan_.onCanvas[top]) {
        return false;
      }
    }
    return true;
  };
  const bool fresh = !holds();
  if (fresh) {
    plan_ = {std::move(tops)};
    for (std::size_t top = 0; top < plan_.tops.size(); ++top) {
      plan_.rearranged.push_back(plan_.tops[top]->Rearranged());
      plan_.onCanvas.push_back(arounds[top].has_value());
      if (arounds[top]) CollectUnpinned(*plan_.tops[top], *arounds[top], -1, top);
    }
    Prune(plan_);
    const std::size_t count = plan_.steps.size();
    plan_.inputs.resize(count);
    plan_.holding.resize(count);
    plan_.sprites.resize(count);
    plan_.laid.assign(count, 0);
    plan_.drawn.assign(count, 0);
    plan_.arounds.assign(arounds.size(), std::nullopt);
  }

  std::vector<char> aroundMoved(arounds.size());
  for (std::size_t top = 0; top < arounds.size(); ++top) {
    aroundMoved[top] = fresh || !SamePlace(arounds[top], plan_.arounds[top]);
  }
  plan_.arounds = std::move(arounds);
  std::vector<char>& relaid = plan_.relaid;
  relaid.assign(plan_.steps.size(), 0);
  bool spritesMoved = fresh;
  for (std::size_t index = 0; index < plan_.steps.size(); ++index) {
    const Step& step = plan_.steps[index];
    const Inputs inputs = InputsOf(*step.object);
    const bool holderRelaid = step.holder < 0 ? aroundMoved[step.top] : relaid[step.holder];
    const bool changed = fresh || !(inputs == plan_.inputs[index]);
    if (!holderRelaid && !changed) continue;
    plan_.inputs[index] = inputs;
    relaid[index] = 1;

    const std::optional<PlacedWidget>& around = plan_.arounds[step.top];
    const PlacedWidget* const holder = step.holder < 0
                                           ? (around ? &*around : nullptr)
                                           : (plan_.laid[step.holder] ? &plan_.holding[step.holder] : nullptr);
    const bool wasDrawn = plan_.drawn[index];
    const PlacedWidget was = plan_.sprites[index];
    plan_.laid[index] = plan_.drawn[index] = 0;
    if (holder) {
      PlacedWidget& placed = plan_.holding[index] = *holder;
      if (Lay(*step.object, placed) && !placed.pinned) {
        if (placed.widget && placed.widget->IsEnabled()) {
          if (placed.widget->AsSprite()) {
            plan_.sprites[index] = placed;
            plan_.drawn[index] = 1;
          }
          ClipBelow(placed);
        }
        plan_.laid[index] = 1;
      }
    }
    const bool drawn = plan_.drawn[index];
    // Its size and its colour are read as well as its place.
    if (drawn != wasDrawn || (drawn && (changed || !SamePlace(plan_.sprites[index], was)))) spritesMoved = true;
  }
  if (!spritesMoved) return sprites_;

  sprites_.clear();
  for (std::size_t index = 0; index < plan_.steps.size(); ++index) {
    if (plan_.drawn[index]) sprites_.push_back(plan_.sprites[index]);
  }
  spritesChanges_ = ++changes;
  return sprites_;
}

std::optional<glm::mat3> Canvas::Placement(const Object& object, const glm::mat3& parent) const {
  return Placement(object, object.Find<Widget>(), parent);
}

std::optional<glm::mat3> Canvas::Placement(const Object& object, const Widget* widget, const glm::mat3& parent) const {
  if (!widget || !widget->IsPin()) return parent * FlatMatrix(object);
  const std::optional<glm::vec2> seenAt = projection_(object.WorldPosition());
  if (!seenAt) return std::nullopt;
  return MoveAndScale(*seenAt, object.scale);
}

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
      if (nearestPin) return PlacementBelow(object, nullptr);
      nearestPin = holder;
    }
  }
  return PlacementBelow(object, nearestPin);
}

std::optional<glm::mat3> Canvas::PlacementBelow(const Object& object, const Object* top) const {
  const Object* const parent = &object == top ? nullptr : object.Parent();
  const std::optional<glm::mat3> around = parent ? PlacementBelow(*parent, top) : glm::mat3(1);
  if (!around) return std::nullopt;
  return Placement(object, *around);
}

Widget* Canvas::WidgetAt(glm::vec2 point) const {
  const std::vector<PlacedWidget> all = Arrange();
  for (const PlacedWidget& placed : all | std::views::reverse) {
    const float slack = placed.widget == pressed_.Get() ? kDragThreshold : 0;  // It has shrunk under the finger.
    if (placed.Takes(point, slack)) return placed.widget;
  }
  return nullptr;
}

bool Canvas::IsCovered(const Widget& widget) const {
  const Widget* front = WidgetAt(widget.CanvasBounds().Intersection(kScreen).Centre());
  return !front || !front->Owner().IsWithin(widget.Owner());
}

void Canvas::Lift(const Object* object, int depth) {
  lifted_ = object;
  liftedDepth_ = depth;
}

void Canvas::Focus(TextField* field) {
  if (focused_.Get() == field) return;
  focused_ = field;
  Service<Device>().SetTextInput(field != nullptr);
}

Texture Canvas::FindTexture(std::string_view name) const { return Service<Pictures>().FindTexture(name); }

Texture Canvas::Portrait(const std::string& model) {
  return &portraits_.try_emplace(model, PictureInfo{model, glm::vec2(kPortraitSize)}).first->second;
}

void Canvas::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      pointer_ = event.position;
      return PointerDown();
    case InputEvent::Kind::PointerMove:
      return PointerMove(event.position - std::exchange(pointer_, event.position));
    case InputEvent::Kind::PointerUp:
      pointer_ = event.position;
      return PointerUp();
    case InputEvent::Kind::Wheel:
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
  LetGo();
  pressPoint_ = pointer_;
  pressed_ = WidgetAt(pointer_);
  if (pressed_.Get() != Focused()) Focus(nullptr);
  if (pressed_) pressed_->Press(pointer_);
}

void Canvas::PointerMove(glm::vec2 movement) {
  if (pressed_ && !dragged_ && glm::distance(pointer_, pressPoint_) > kDragThreshold) {
    dragged_ = FirstFrom(pressed_.Get(), [](const Widget& widget) { return widget.TakesDrags(); });
    if (dragged_) std::exchange(pressed_, nullptr)->Release();
    movement = pointer_ - pressPoint_;
  }
  if (!dragged_) return;
  const Widget* front = WidgetAt(pressPoint_);
  if (!front || !front->Owner().IsWithin(dragged_->Owner())) return LetGo();  // A box has opened over it.
  dragged_->Drag(pointer_, movement);
}

void Canvas::PointerUp() {
  const Ref<Widget> tapped = WidgetAt(pointer_) == pressed_.Get() ? pressed_ : nullptr;
  LetGo();
  if (tapped) tapped->Tap();
}

void Canvas::LetGo() {
  if (const Ref<Widget> pressed = std::exchange(pressed_, nullptr)) pressed->Release();
  if (const Ref<Widget> dragged = std::exchange(dragged_, nullptr)) dragged->EndDrag();
}

}  // namespace tenfold
