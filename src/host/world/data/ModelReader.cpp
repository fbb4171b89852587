/*
 * Turns the element tree of a model or prop into a flat list of shapes, along with auras and a
 * portrait. The assembler walks down the tree with a context that is copied at each level, so what
 * an element sets reaches those inside it but not its siblings. Add updates the context and makes
 * the copies, AddCopy chooses by tag, and elements that hold others go back through AddContents.
 * The rig is filled before and during the walk, since shapes refer to bones by their index in it.
 */
#include <fmt/format.h>

#include <glm/gtx/transform.hpp>

#include "host/world/data/Readers.h"

namespace tenfold {
namespace {

// A part and the element that uses it each count as one level. Without a limit, a part that names
// itself would recurse until the stack ran out.
constexpr int kDeepestNesting = 24;
/// Paint lies this far above its canvas, and each further coat a little higher.
constexpr float kPaintLift = 0.14f, kCoatLift = 0.015f;

const std::map<std::string_view, Shape::Kind> kShapeTags = {
    {"ball", Shape::Kind::kBall},     {"box", Shape::Kind::kBox},     {"lathe", Shape::Kind::kLathe},
    {"tube", Shape::Kind::kTube},     {"plate", Shape::Kind::kPlate}, {"disc", Shape::Kind::kDisc},
    {"stroke", Shape::Kind::kStroke}, {"patch", Shape::Kind::kPatch}};

/// What an element hands down to those inside it.
struct Context {
  std::map<std::string, glm::vec3, std::less<>> palette;
  // Empty until an element names one; from then on it stays the same all the way down.
  std::string bone;
  glm::mat4 placement{1};
  // Once this is set, the placements of inner elements gather here, in the flat space of the
  // paint, and no longer in the one above.
  std::optional<Shape::Canvas> canvas;
  bool mirrored = false, facets = false, outline = true;
  float glow = 0;
  int depth = 0;
};

/// Flattens parts, groups and their copies into a model's list of shapes.
class Assembler {
 public:
  Assembler(const ModelSources& sources, ModelData& model) : sources_(sources), model_(model) {}

  // The root gives colours and contents only: it is not passed to Add, so a placement or a bone on
  // it is not read here.
  void Assemble(const Entry& element) {
    Context context{.palette = sources_.palette};
    Recolor(element, context);
    AddContents(element, context);
  }

 private:
  /// "#rrggbb" or a name from the palette, with an optional factor: "hair*0.8" is darker, "hair*1.3" paler.
  static glm::vec3 ColorOf(const Entry& element, std::string_view attribute, const Context& context) {
    const std::string_view text = element.Text(attribute);
    // Without a '*' the whole text is the name, which is how the factor below is known to be left
    // out.
    const std::string_view name = text.substr(0, text.find('*'));
    const auto named = context.palette.find(name);
    const glm::vec3 color = named != context.palette.end() ? named->second : element.ParseColor(name);
    const float factor = name == text ? 1 : element.ParseNumber(text.substr(name.size() + 1));
    // Up to 1 the factor scales towards black, beyond it the colour moves towards white: a channel
    // of 0.5 becomes 0.4 with 0.8 and 0.65 with 1.3. A factor of 2 is plain white.
    return factor <= 1 ? color * factor : glm::mix(color, glm::vec3(1), factor - 1);
  }

  static void Recolor(const Entry& element, Context& context) {
    // Colours are looked up in a copy of the palette as it was outside, so the order of the names
    // does not matter and two colours can be exchanged in one element.
    const Context outer = context;
    for (auto& [name, color] : context.palette) {
      if (element.Has(name)) color = ColorOf(element, name, outer);
    }
  }

  int BoneOf(const Entry& element, const Context& context) const {
    std::string name = context.bone;
    // Whatever names no bone hangs on the first one, the root.
    if (name.empty()) return 0;
    // In a mirrored copy "handR" becomes "handL" and the other way round; names with another
    // ending stay as they are.
    if (context.mirrored && (name.ends_with('R') || name.ends_with('L'))) name.back() = name.back() == 'R' ? 'L' : 'R';
    const int bone = model_.rig.FindBone(name);
    if (bone < 0) element.Fail(fmt::format("the rig has no bone \"{}\"", name));
    return bone;
  }

  void AddContents(const Entry& element, const Context& context) {
    if (element.Has("parts")) {
      for (const std::string& name : element.Words("parts")) Add(Lookup(sources_.parts, name, element), context);
    }
    for (const Entry& child : element.children) {
      // Children are taken in order, so a bone must stand before the shapes that hang on it.
      // Amending the rig later does not disturb the indices already given out, as bones are
      // appended or replaced in place.
      if (!AmendRig(model_.rig, child, sources_)) Add(child, context);
    }
  }

  void Add(const Entry& element, Context context) {
    if (++context.depth > kDeepestNesting) element.Fail("a part contains itself");
    // Only the outermost bone counts, so that a part made for the hand can be hung on the back, and a mirror within a
    // bone stays on that bone.
    const bool choosesSide = context.bone.empty();
    // The attribute is read even where an outer bone overrides it; otherwise RejectUnread would
    // take it for a misspelling.
    if (const std::string bone = element.Text("bone", ""); context.bone.empty()) context.bone = bone;
    context.facets = element.Flag("facets", context.facets);
    context.outline = element.Flag("outline", context.outline);
    context.glow = element.Number("glow", context.glow);
    Recolor(element, context);

    const glm::mat4 own =
        Placement(element.Vector("at"), element.Vector("turn"), element.Vector("scale", glm::vec3(1)));
    const int copies = static_cast<int>(element.Number("around", 1));
    for (int side = 0; side < (element.Flag("mirror") ? 2 : 1); ++side) {
      for (int copy = 0; copy < copies; ++copy) {
        // Each copy is turned about the outer origin after its own placement: 4 copies with "at"
        // 10 0 0 stand on a circle of radius 10, at 0, 90, 180 and 270 degrees.
        const float yaw = 360 * static_cast<float>(copy) / static_cast<float>(copies);
        Context inner = context;
        // A mirror within a mirror changes the side back, hence the exclusive or.
        inner.mirrored ^= choosesSide && side == 1;
        (inner.canvas ? inner.canvas->placement : inner.placement) *=
            Placement({}, {0, yaw, 0}, {side == 1 ? -1 : 1, 1, 1}) * own;
        AddCopy(element, inner);
      }
    }
    // Has to wait for the copies, since AddCopy reads the attributes that belong to the tag.
    element.RejectUnread();
  }

  void AddCopy(const Entry& element, Context& context) {
    if (const auto kind = kShapeTags.find(element.tag); kind != kShapeTags.end()) {
      AddShape(element, kind->second, context);
    } else if (element.tag == "use" || element.tag == "group" || element.tag == "part") {
      AddContents(element, context);
    } else if (element.tag == "paint") {
      // "on" gives the full size, so 20 30 20 makes radii of 10, 15 and 10. For paint that is not
      // inside other paint, its own "at" and "turn" are already in the bone's placement and
      // position the ball; the flat space starts afresh.
      context.canvas = {element.Vector("on") / 2.f, glm::mat4(1), kPaintLift};
      AddContents(element, context);
    } else if (element.tag == "aura") {
      // The result is dropped: this only makes an unknown effect fail here, with its place in the
      // file.
      Lookup(sources_.effects, element.Text("effect"), element);
      model_.auras.push_back({element.Text("effect"), BoneOf(element, context), context.placement});
    } else if (element.tag == "portrait") {
      // The fourth column is where the placement puts its origin. A later portrait replaces an
      // earlier one, but keeps its size if it gives none.
      model_.portrait = {BoneOf(element, context), context.placement[3], element.Number("size", model_.portrait.size)};
    } else {
      element.Fail("unknown element");
    }
  }

  // Runs after the context has been applied, so what it sets wins: a box is faceted, and discs,
  // strokes and patches have no outline, whatever the outer elements say. Attributes of another
  // kind are not asked for and so get rejected.
  static void ReadForm(const Entry& element, Shape& shape) {
    switch (shape.kind) {
      case Shape::Kind::kBall:
        shape.square = element.Number("square");
        shape.size = element.Vector("size", shape.size);
        break;
      case Shape::Kind::kBox:
        shape.size = element.Vector("size", shape.size);
        shape.facets = true;
        break;
      case Shape::Kind::kLathe:
        shape.points = element.Points("profile", 2, 2);
        break;
      case Shape::Kind::kTube:
        shape.points = element.Points("path", 4, 2);
        shape.flat = element.Number("flat", 1);
        break;
      case Shape::Kind::kPlate:
        shape.points = element.Points("points", 2, 3);
        shape.thickness = element.Number("thick", 1);
        break;
      case Shape::Kind::kDisc: {
        const Range size = element.Between("size", {1, 1});
        shape.size = {size.least, size.most, 0};
        shape.outline = false;
        break;
      }
      case Shape::Kind::kStroke:
        shape.points = element.Points("points", 2, 2);
        shape.thickness = element.Number("thick", 1);
        shape.outline = false;
        break;
      case Shape::Kind::kPatch:
        shape.points = element.Points("points", 2, 3);
        shape.outline = false;
        break;
    }
  }

  void AddShape(const Entry& element, Shape::Kind kind, const Context& context) {
    // Without a "top" both ends of the gradient are the same colour.
    Shape shape{.kind = kind,
                .sides = static_cast<int>(element.Number("sides")),
                .rounded = element.Flag("round"),
                .facets = context.facets,
                .outline = context.outline,
                .color = ColorOf(element, "color", context),
                .topColor = ColorOf(element, element.Has("top") ? "top" : "color", context),
                .glow = context.glow,
                .bone = BoneOf(element, context),
                .placement = context.placement,
                .canvas = context.canvas};
    ReadForm(element, shape);
    // Counts through the whole model and is not reset for a new canvas, so later paint covers
    // earlier: the first coat lies at 0.14, the second at 0.155, the third at 0.17.
    if (shape.canvas) shape.canvas->lift += kCoatLift * static_cast<float>(coats_++);
    model_.shapes.push_back(std::move(shape));
  }

  const ModelSources& sources_;
  ModelData& model_;
  int coats_ = 0;
};

}  // namespace

ModelData ReadModel(const Entry& element, const ModelSources& sources) {
  const float scale = element.Number("scale", 1);
  ModelData model{.rig = ReadRig(Lookup(sources.rigs, element.Text("rig"), element), sources),
                  .shadow = element.Number("shadow", 16) * scale * kModelUnit};
  // The scale goes into the rig's unit and not into the shapes, whose points stay in the file's
  // measure. The shadow is in world units and is therefore scaled on its own above: 16 at a scale
  // of 2 gives 0.32.
  model.rig.unit *= scale;
  Assembler(sources, model).Assemble(element);
  if (model.shapes.empty()) element.Fail("has no shapes");
  element.RejectUnread();
  return model;
}

// The rig starts empty here, so shapes that name no bone get index 0, and naming one fails unless
// the element has brought it.
std::vector<Shape> ReadProp(const Entry& element, const ModelSources& sources) {
  ModelData model;
  Assembler(sources, model).Assemble(element);
  return std::move(model.shapes);
}

}  // namespace tenfold
