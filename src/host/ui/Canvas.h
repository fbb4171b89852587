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

/// One of the screen's own pictures, as LayerSprites finds it.
struct LayerSprite {
  Rect bounds;  // on the canvas
  Rect clip;
  float opacity = 0;   // its own and that of all that holds it
  float alpha = 0;     // its colour's
  bool drawn = false;  // whether it is on the canvas now; the rest says nothing if not

  bool operator==(const LayerSprite&) const = default;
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
  /// The sprites that lie on a panel with a depth or on what is lifted, and are not pinned to the world, each as
  /// Arrange would place it, in no particular order: the screen's own pictures. Those that are not drawn now are among
  /// them, marked so. Only what has changed since the last time is worked out again, so that it is cheap enough to ask
  /// in every frame.
  const std::vector<LayerSprite>& LayerSprites() const;
  /// Grows whenever LayerSprites may have changed.
  std::uint64_t LayerSpritesChanges() const { return spritesChanges_; }
  /// The LayerSpritesChanges at which its sprites were last found anew, each in a place that may have held another.
  std::uint64_t LayerSpritesFound() const { return spritesFound_; }
  /// The places of the sprites that the last growth of LayerSpritesChanges changed, and the count that it grew from.
  const std::vector<std::size_t>& LayerSpritesChanged() const { return changedSprites_; }
  std::uint64_t LayerSpritesChangedFrom() const { return changedFrom_; }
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
  /// Notes each object below the top as a step of the plan, held by the step before it that holds it, shown or not,
  /// but for what is pinned to the world, which LayerSprites leaves out.
  void CollectUnpinned(const Object& object, int holder, std::size_t top) const;
  /// Leaves out the steps that hold no sprite, and notes what lies below each of the others and which are sprites.
  static void Prune(Plan& plan);
  /// Makes the plan again from the tops down, and watches what it is made of.
  void Replan(std::vector<std::optional<PlacedWidget>> arounds) const;
  /// Lays the step again within the place that its holder now has; true if that changed a sprite.
  bool Relay(std::size_t index) const;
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

  /// The way LayerSprites last went through the tree: each object below the tops that is or holds a sprite, shown or
  /// not, in order. It holds while the same layers are shown and no object below them gains, loses or reorders children
  /// or takes its first widget; then only the steps whose objects are marked altered, and what lies below them, need to
  /// be laid again.
  struct Step {
    const Object* object;
    int holder;           // the step of its parent, or -1 for a top
    std::size_t top;      // which of the tops it lies below
    std::size_t end = 0;  // the first step after it that does not lie below it
    int sprite = -1;      // its place among the sprites, if it is one
  };
  /// How the canvas marks the objects that hold a top: what they change moves the whole layer.
  static constexpr int kHoldsLayer = -2;
  struct Plan {
    bool made = false;
    // Where the layers begin, and what that was worked out from.
    std::vector<const Object*> tops;
    std::uint64_t relayerings = 0;
    const Object* lifted = nullptr;
    bool liftedShown = false;
    // What was below the tops: each one's mark, and the count of all marks, when the plan was made.
    std::vector<std::uint64_t> rearranged;
    std::uint64_t rearrangements = 0;
    std::vector<std::optional<PlacedWidget>> arounds;  // what each top lies within
    std::vector<std::size_t> firstSteps;               // of each top, with one more for the end
    std::vector<Step> steps;
    int sprites = 0;  // how many of them are sprites
    // For each step, as it was last laid: how it holds what is below it, and whether it is on the canvas.
    std::vector<PlacedWidget> holding;
    std::vector<char> laid;
    // Kept from one time to the next, so as not to be made anew: the altered objects, the ranges of steps to lay
    // again, and the places of the sprites that laying them changed.
    std::vector<const Object*> altered;
    std::vector<std::pair<std::size_t, std::size_t>> relay;
    std::vector<std::size_t> changed;
  };
  mutable Plan plan_;
  mutable std::vector<LayerSprite> sprites_;
  mutable std::uint64_t spritesChanges_ = 0;
  mutable std::uint64_t spritesFound_ = 0;
  mutable std::uint64_t changedFrom_ = 0;
  mutable std::vector<std::size_t> changedSprites_;
  static inline std::uint64_t changes_ = 0;  // of every canvas, so that one's count is never mistaken for another's
  Ref<const Object> lifted_;
  int liftedDepth_ = 0;

  glm::vec2 pointer_{0};
  glm::vec2 pressPoint_{0};
  Ref<Widget> pressed_;
  Ref<Widget> dragged_;
  Ref<TextField> focused_;
};

}  // namespace tenfold
