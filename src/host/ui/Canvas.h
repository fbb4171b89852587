#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/platform/Input.h"
#include "host/runtime/Service.h"
#include "host/ui/Pictures.h"
#include "host/ui/Texture.h"
#include "host/ui/Widget.h"

namespace tenfold {

class Runtime;
class TextField;

/// A visible widget as it lies on the canvas.
struct PlacedWidget {
  Widget* widget;
  glm::mat3 transform;
  Rect clip;
  float opacity;
  const Object* layer;  // The nearest panel above it that has a depth; null outside any.
  bool pinned;          // It follows something in the world.

  Rect Bounds() const { return widget->Bounds().Transformed(transform); }
  /// Whether a pointer there, or within the slack of it, would stop at this widget.
  bool Takes(glm::vec2 point, float slack = 0) const {
    return widget->TakesPointer() && clip.Contains(point) && Bounds().Grown(slack).Contains(point);
  }
};

/// The screen's widgets as a whole: their drawing order, and which of them the pointer and the keyboard reach.
class Canvas final : public Tracked {
 public:
  /// Where the camera shows a point of the world; nothing if it does not.
  using Projection = std::function<std::optional<glm::vec2>(glm::vec3)>;

  static inline const Rect kScreen = Rect::Around({0, 0}, {kCanvasWidth, kCanvasHeight});

  Canvas(Runtime& runtime, Projection projection);

  /// From back to front.
  std::vector<PlacedWidget> Arrange() const;
  /// The sprites of Arrange that lie on a panel with a depth or on what is lifted, and are not pinned to the world, in
  /// no particular order: the screen's own pictures. Only those parts of the tree that hold them are gone through, so
  /// that it is cheap enough to ask in every frame.
  const std::vector<PlacedWidget>& LayerSprites() const;
  /// Grows whenever LayerSprites may have changed.
  std::uint64_t LayerSpritesChanges() const { return spritesChanges_; }
  /// Where the widget lies on the canvas, following the world if it is pinned to it; nothing while the camera does not
  /// show the point it follows.
  std::optional<Rect> BoundsOf(const Widget& widget) const;
  /// The frontmost widget there that takes the pointer, or null.
  Widget* WidgetAt(glm::vec2 point) const;
  /// Whether a tap on the widget's middle would reach something that is not part of it.
  bool IsCovered(const Widget& widget) const;
  glm::vec2 Pointer() const { return pointer_; }

  /// Draws the object, and lets taps reach it, as if it were a panel of that depth. One at a time; null for none.
  void Lift(const Object* object, int depth);
  const Object* Lifted() const { return lifted_.Get(); }

  void Focus(TextField* field);
  TextField* Focused() const { return focused_.Get(); }

  /// A texture of the art by name, or null.
  Texture FindTexture(std::string_view name) const;
  /// A picture of that model's head and shoulders, which the renderer makes when it is first drawn.
  Texture Portrait(const std::string& model);
  bool IsPortrait(const PictureInfo& picture) const { return portraits_.contains(picture.name); }

 private:
  struct Layer;

  void Collect(const Object& object, PlacedWidget around, std::size_t layer, std::vector<Layer>& layers) const;
  struct Plan;
  /// As Collect, leaving out what is pinned to the world, noting each object on the canvas that it comes to as a step
  /// of the plan, held by the step before it that holds it.
  void CollectUnpinned(const Object& object, PlacedWidget around, int holder, std::size_t top) const;
  /// Leaves out the steps that hold no sprite.
  static void Prune(Plan& plan);
  /// The objects where LayerSprites begins.
  std::vector<const Object*> LayerTops() const;
  /// Lays the object's widget within what holds the object: `placed` comes as the holder and leaves as the widget,
  /// which is also how the object holds what is below it, but for the clip. False if it is not on the canvas, and
  /// then nothing below it is.
  bool Lay(const Object& object, PlacedWidget& placed) const;
  /// A drawn widget that clips what is below it narrows the clip to itself.
  static void ClipBelow(PlacedWidget& placed);
  /// What Collect hands the object on its way down from the root; nothing if it does not come there.
  std::optional<PlacedWidget> Around(const Object& object) const;
  /// Whether the object begins a layer of its own: a panel with a depth, or what is lifted.
  bool BeginsLayer(const Object& object) const;
  /// Where the object lies on the canvas, within what holds it: where the camera shows the point of the world that a
  /// pin follows, or else moved within its parent; nothing for a pin out of the camera's sight.
  std::optional<glm::mat3> Placement(const Object& object, const glm::mat3& parent) const;
  std::optional<glm::mat3> Placement(const Object& object, const Widget* widget, const glm::mat3& parent) const;
  /// The same, within all that holds it, from the root down.
  std::optional<glm::mat3> PlacementFromRoot(const Object& object) const;
  /// The same, from that holder of it down, or from the root if null.
  std::optional<glm::mat3> PlacementBelow(const Object& object, const Object* top) const;
  void Handle(const InputEvent& event);
  void PointerDown();
  void PointerMove(glm::vec2 movement);
  void PointerUp();
  void LetGo();

  Runtime& runtime_;
  Projection projection_;
  Provided<Canvas> provided_{*this};
  std::map<std::string, PictureInfo> portraits_;

  /// The way LayerSprites last went through the tree: each object on the canvas that it came to and that is or holds a
  /// sprite, in order. It holds while the same layers are shown and no object below them gains, loses or reorders
  /// children, shows what it hid or takes its first widget, so that then only the places need to be worked out again.
  struct Step {
    const Object* object;
    int holder;       // the step of its parent, or -1 for a top
    std::size_t top;  // which of the tops it lies below
  };
  /// All that laying a step and reading its sprite take from its object and widget, but for what their types decide:
  /// while these and the place of its holder are as they were, so is its place.
  struct Inputs {
    glm::vec3 position{0};
    glm::vec3 angles{0};
    glm::vec3 scale{0};
    Rect bounds;
    float opacity = 0;
    float press = 0;
    float alpha = 0;
    bool shown = false;
    bool enabled = false;
    bool layered = false;
    bool clips = false;

    bool operator==(const Inputs&) const = default;
  };
  Inputs InputsOf(const Object& object) const;
  struct Plan {
    std::vector<const Object*> tops;
    std::vector<std::uint64_t> rearranged;  // each top's, when the plan was made
    std::vector<char> onCanvas;             // whether each top was
    std::vector<Step> steps;
    // What the places were worked out from the last time: around each top, and of each step.
    std::vector<std::optional<PlacedWidget>> arounds;
    std::vector<Inputs> inputs;
    // For each step, as it was last laid: how it holds what is below it, whether it is on the canvas, and if it is a
    // drawn sprite, where.
    std::vector<PlacedWidget> holding;
    std::vector<char> laid;
    std::vector<PlacedWidget> sprites;
    std::vector<char> drawn;
    std::vector<char> relaid;  // this time, so that what is below it is too
  };
  mutable Plan plan_;
  mutable std::vector<PlacedWidget> sprites_;
  mutable std::uint64_t spritesChanges_ = 0;
  Ref<const Object> lifted_;
  int liftedDepth_ = 0;

  glm::vec2 pointer_{0};
  glm::vec2 pressPoint_{0};
  Ref<Widget> pressed_;
  Ref<Widget> dragged_;
  Ref<TextField> focused_;
};

}  // namespace tenfold
