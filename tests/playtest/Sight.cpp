#include "playtest/Sight.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "host/runtime/Runtime.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/Panel.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tween.h"
#include "host/world/Agent.h"
#include "host/world/Camera.h"
#include "host/world/Model.h"
#include "host/world/Particles.h"
#include "host/world/Scenery.h"
#include "host/world/data/ModelData.h"
#include "playtest/Screen.h"
#include "playtest/Session.h"

namespace tenfold::sight {
namespace {

// What is asked of large text: its letters stand out from what lies around them by this ratio of light.
constexpr float kLeastContrast = 3;
// A change of this much in a channel, of 255, is something drawn there.
constexpr int kDrawnDifference = 24;
// Pixels that the fill changes this much lie well inside the letters, clear of their soft edge.
constexpr int kFillDifference = 64;
// The band of pixels around the letters of a text without an outline against which they are read.
constexpr int kRingPixels = 3;
// Fewer pixels than these of a text tell nothing.
constexpr int kFewestPixels = 12;
// A particle closer to the letters than this share of their height sits on their line.
constexpr float kCrowdingShare = 0.5f;
// A text fainter than this is on its way in or out, not there to be read.
constexpr float kLegible = 0.5f;

// What a number of the world keeps between its letters and the screen's pictures, in canvas units.
constexpr float kWorldTextMargin = 4;

// A veil more opaque than this hides rather than greys.
constexpr float kOpaque = 0.9f;
// Pictures no larger than this square are marks and pointers rather than panels.
constexpr float kSmallPicture = 160;
// The least room between the pictures of two controls, so that a player tells them apart and a finger meant for one
// does not land on the other.
constexpr float kLeastGap = 8;
// A picture that reaches beyond where its control takes taps invites taps that land on nothing, or on a neighbour: it
// keeps the room between tap targets that phones ask for, some 8 points of a phone held sideways.
constexpr float kLeastRoom = 16;
// Far enough below the world for the camera to see nothing there.
constexpr float kOutOfSight = 1000;
// A fighter of which the scenery hides this share is lost from sight.
constexpr float kHiddenShare = 0.5f;
// A fighter of which the scenery hides this share where it meets the ground, within its shadow, reads as standing in
// the scenery rather than behind it.
constexpr float kHiddenFeet = 0.5f;
// A fighter stands inside a larger one where they cross when each shows before the other there over this share of
// where they cross, and over this share of the smaller. One this much larger in the picture, as a boss is beside a
// hero, shows the smaller through itself; of two much alike, one passes behind the other's arm.
constexpr float kMixedShare = 0.25f;
constexpr float kMixedPart = 0.1f;
constexpr float kLarger = 1.5f;
// Boxes that differ by less than this are of one size, or in one line.
constexpr float kAlike = 1;

struct Over {
  PlacedWidget under, over;
};

struct Box {
  int left, top, right, bottom;  // Pixels, right and bottom outside.
  int Width() const { return std::max(right - left, 0); }
  int Height() const { return std::max(bottom - top, 0); }
};

Box PixelsOf(const Rect& area, const Image& image) {
  const float perUnit = static_cast<float>(image.height) / kCanvasHeight;
  const glm::vec2 corner = {(image.width - kCanvasWidth * perUnit) / 2, 0};
  const auto x = [&](float units) { return static_cast<int>(corner.x + (units + kCanvasWidth / 2.0f) * perUnit); };
  const auto y = [&](float units) { return static_cast<int>((kCanvasHeight / 2.0f - units) * perUnit); };
  return {std::clamp(x(area.min.x), 0, image.width), std::clamp(y(area.max.y), 0, image.height),
          std::clamp(x(area.max.x) + 1, 0, image.width), std::clamp(y(area.min.y) + 1, 0, image.height)};
}

int Difference(const std::uint8_t* one, const std::uint8_t* other) {
  return std::max({std::abs(one[0] - other[0]), std::abs(one[1] - other[1]), std::abs(one[2] - other[2])});
}

/// Relative luminance, as the contrast of text is measured.
float Luminance(const std::uint8_t* pixel) {
  const auto linear = [](std::uint8_t channel) {
    const float value = channel / 255.0f;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(pixel[0]) + 0.7152f * linear(pixel[1]) + 0.0722f * linear(pixel[2]);
}

float Median(std::vector<float>& values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

void EachObject(const std::function<void(Object&)>& visit) {
  const std::function<void(Object&)> walk = [&](Object& object) {
    if (!object.IsVisible()) return;
    visit(object);
    for (const auto& child : object.Children()) walk(*child);
  };
  walk(Service<Runtime>().SceneRoot());
  walk(Service<Runtime>().KeptRoot());
}

/// Sets the widget's alpha, and gives back the one it had.
float ExchangeAlpha(Widget& widget, float alpha) {
  const float was = widget.color.a;
  widget.SetColor(Color(glm::vec3(widget.color), alpha));
  return was;
}

bool IsOnCanvas(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->Find<Widget>()) return true;
  }
  return false;
}

bool FollowsWorld(const Object& object) { return object.FindAbove<Pin>() != nullptr; }

/// Whether a text of the world is in its last moments: a fade that clears it ends within the frame. Till then it is
/// there to be read, at whatever opacity it is drawn with, as it lives for hardly a second.
bool IsVanishing(const Widget& text) {
  for (const Object* object = &text.Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const auto* tween = dynamic_cast<const Tween*>(component.get());
      if (!tween || tween->property != Property::Opacity || !tween->IsPlaying()) continue;
      const float towards = tween->IsForward() ? tween->to.x : tween->from.x;
      const float step = tween->onGameTime ? GameClock().Delta() : GameClock().RealDelta();
      if (towards <= 0 && tween->SecondsLeft() <= step) return true;
    }
    if (object->Find<Pin>()) break;
  }
  return false;
}

Rect BoxOf(const PlacedWidget& placed, Label& label) {
  return label.Layout().extent.Transformed(placed.transform).Grown(label.outline).Intersection(placed.clip);
}

/// A dim or a backdrop: what it does to the screen is the popup's to answer for, not that of a picture over text.
bool CoversScreen(const PlacedWidget& placed) {
  return placed.Bounds().Grown(1).Intersection(Canvas::kScreen) == Canvas::kScreen;
}

/// Whether something drawn later lies over the whole text: a see-through veil, as over a day already claimed or a
/// bonus not in force, which greys it out on purpose and asks for no contrast; or a panel, under which it is simply
/// out of sight. A panel over only some of it cuts it, and that is a fault.
bool IsPutAside(const PlacedWidget& text, Label& label, const std::vector<PlacedWidget>& all) {
  const Rect box = BoxOf(text, label);
  const auto at = std::ranges::find(all, text.widget, &PlacedWidget::widget);
  return std::any_of(at, all.end(), [&](const PlacedWidget& over) {
    const auto* sprite = dynamic_cast<const Sprite*>(over.widget);
    const float alpha = sprite ? sprite->color.a * over.opacity : 0;
    const bool veils = alpha > 0 && alpha < kOpaque;
    const bool buries = alpha >= kOpaque && sprite->SpriteName() == screen::kPanelLook;
    return (veils || buries) && !over.pinned && !CoversScreen(over) && screen::Draws(over) &&
           over.Bounds().Intersection(over.clip).Intersection(box) == box;
  });
}

/// The texts in front, less those put aside under a veil or a panel.
std::vector<std::pair<PlacedWidget, Label*>> Texts() {
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  std::vector<std::pair<PlacedWidget, Label*>> texts;
  for (const PlacedWidget& placed : screen::Visible()) {
    auto* label = dynamic_cast<Label*>(placed.widget);
    if (label && !label->Layout().letters.empty() && !IsPutAside(placed, *label, all))
      texts.emplace_back(placed, label);
  }
  return texts;
}

std::string Name(const PlacedWidget& placed, Label& label) {
  return fmt::format("{} \"{}\"", placed.widget->Owner().Path(), label.Text());
}

/// Measures the letters' fill against the ring of pixels around it, in the picture as drawn. `bare` is the picture
/// without any text and `marked` the one with the letters in a loud colour and no outlines: where those two differ
/// lie the letters, whatever their colour, and around them what they are read against, an outline or the ground.
void CheckContrast(const Image& drawn, const Image& bare, const Image& marked, std::vector<std::string>& faults) {
  for (const auto& [placed, label] : Texts()) {
    const bool passing = placed.pinned ? IsVanishing(*label) : placed.opacity * label->color.a < kLegible;
    if (passing) continue;
    const Box box = PixelsOf(BoxOf(placed, *label), drawn);
    const int width = box.Width();
    std::vector<char> isFill(static_cast<std::size_t>(width * box.Height()));
    std::vector<float> fillLight;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (Difference(marked.At(x, y), bare.At(x, y)) < kFillDifference) continue;
        isFill[(y - box.top) * width + (x - box.left)] = 1;
        fillLight.push_back(Luminance(drawn.At(x, y)));
      }
    }
    if (std::ssize(fillLight) < kFewestPixels) continue;

    // An outline is what the letters are read against, so the ring is the band it should fill; without one, the ground
    // beyond the letters' soft edge.
    const float perUnit = static_cast<float>(drawn.height) / kCanvasHeight;
    // The outline is drawn as wide as the text is scaled, as a number shrinking away shows.
    const float scale = glm::length(glm::vec2(placed.transform[0]));
    const int edge =
        label->outline > 0 ? std::max(static_cast<int>(std::lround(label->outline * scale * perUnit)), 1) : 0;
    const int ring = edge > 0 ? edge : kRingPixels;
    const auto nearFill = [&](int x, int y) {
      for (int dy = -ring; dy <= ring; ++dy) {
        for (int dx = -ring; dx <= ring; ++dx) {
          const int px = x + dx - box.left, py = y + dy - box.top;
          if (px >= 0 && py >= 0 && px < width && py < box.Height() && isFill[py * width + px]) return true;
        }
      }
      return false;
    };
    std::vector<float> ringLight;
    for (int y = std::max(box.top - ring, 0); y < std::min(box.bottom + ring, drawn.height); ++y) {
      for (int x = std::max(box.left - ring, 0); x < std::min(box.right + ring, drawn.width); ++x) {
        const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        if (inside && isFill[(y - box.top) * width + (x - box.left)]) continue;
        if (edge == 0 && Difference(marked.At(x, y), bare.At(x, y)) >= kDrawnDifference) continue;
        if (nearFill(x, y)) ringLight.push_back(Luminance(drawn.At(x, y)));
      }
    }
    if (std::ssize(ringLight) < kFewestPixels) continue;
    const float letters = Median(fillLight), around = Median(ringLight);
    const float contrast = (std::max(letters, around) + 0.05f) / (std::min(letters, around) + 0.05f);
    if (contrast < kLeastContrast) {
      faults.push_back(fmt::format("{} reads faintly, at {:.1f}:1 against what lies around its letters",
                                   Name(placed, *label), contrast));
    }
  }
}

/// Where the picture differs from one drawn without the particles among the widgets, those particles lie; `bare` and
/// `marked` tell the letters as CheckContrast does. A particle on the letters, or so near them that it sits on the
/// line, reads as being in front of the words, whether it is drawn before or after them: the eye cannot tell a spark
/// behind a word from one on it.
void CheckSparks(const Image& drawn, const Image& unlit, const Image& bare, const Image& marked,
                 std::vector<std::string>& faults) {
  const auto isSpark = [&](int x, int y) { return Difference(drawn.At(x, y), unlit.At(x, y)) >= kDrawnDifference; };
  const float perUnit = static_cast<float>(drawn.height) / kCanvasHeight;
  for (const auto& [placed, label] : Texts()) {
    const Box box = PixelsOf(BoxOf(placed, *label), drawn);
    const float letterHeight = label->Layout().size.y * glm::length(glm::vec2(placed.transform[1])) * perUnit;
    const int reach = std::max(static_cast<int>(std::lround(letterHeight * kCrowdingShare)), 1);
    const Box near{std::max(box.left - reach, 0), std::max(box.top - reach, 0),
                   std::min(box.right + reach, drawn.width), std::min(box.bottom + reach, drawn.height)};
    const int width = near.Width(), height = near.Height();
    bool anySpark = false;
    for (int y = near.top; y < near.bottom && !anySpark; ++y) {
      for (int x = near.left; x < near.right && !anySpark; ++x) anySpark = isSpark(x, y);
    }
    if (!anySpark) continue;

    // The letters grown by the reach, a row at a time and then a column at a time.
    std::vector<char> letters(static_cast<std::size_t>(width * height)), across(letters.size()), close(letters.size());
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        letters[(y - near.top) * width + (x - near.left)] =
            Difference(marked.At(x, y), bare.At(x, y)) >= kFillDifference;
      }
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        for (int dx = std::max(x - reach, 0); dx <= std::min(x + reach, width - 1) && !across[y * width + x]; ++dx) {
          across[y * width + x] = letters[y * width + dx];
        }
      }
    }
    int crowding = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        for (int dy = std::max(y - reach, 0); dy <= std::min(y + reach, height - 1) && !close[y * width + x]; ++dy) {
          close[y * width + x] = across[dy * width + x];
        }
        crowding += close[y * width + x] && isSpark(near.left + x, near.top + y);
      }
    }
    if (crowding >= kFewestPixels) faults.push_back(Name(placed, *label) + " has particles on or beside its letters");
  }
}

/// A picture drawn after a text over some of its letters, or something that follows the world drawn over a widget of
/// the screen's panels, where the picture shows it: `uncovered` is drawn without any of those that lie over something,
/// and `bare` and `marked` tell the letters as CheckContrast does.
void CheckCovers(const std::vector<Over>& overs, const Image& drawn, const Image& uncovered, const Image& bare,
                 const Image& marked, std::vector<std::string>& faults) {
  std::set<const Widget*> reported;
  for (const Over& over : overs) {
    auto* label = dynamic_cast<Label*>(over.under.widget);
    const Rect under = label ? BoxOf(over.under, *label) : over.under.Bounds().Intersection(over.under.clip);
    const Box box = PixelsOf(under.Intersection(over.over.Bounds().Intersection(over.over.clip)), drawn);
    int hidden = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (label && Difference(marked.At(x, y), bare.At(x, y)) < kFillDifference) continue;
        hidden += Difference(drawn.At(x, y), uncovered.At(x, y)) >= kDrawnDifference;
      }
    }
    if (hidden < kFewestPixels || !reported.insert(label ? over.under.widget : over.over.widget).second) continue;
    if (label) {
      faults.push_back(Name(over.under, *label) + " has letters under " + over.over.widget->Owner().Path());
    } else {
      faults.push_back(fmt::format("{}, which follows the world, is drawn over {}", over.over.widget->Owner().Path(),
                                   over.under.widget->Owner().Path()));
    }
  }
}

/// The point a hair in front of the camera, where the near plane cuts the world, must not lie within a model.
void CheckCamera(std::vector<std::string>& faults) {
  constexpr float kNearPlane = 0.8f;
  const Camera* camera = Camera::Current();
  if (!camera) return;
  const glm::mat4 eye = camera->Owner().WorldMatrix();
  const glm::vec3 near = glm::vec3(eye[3]) + glm::normalize(glm::vec3(eye[2])) * kNearPlane;
  EachObject([&](Object& object) {
    const Model* model = object.Find<Model>();
    if (!model || !model->IsEnabled() || IsOnCanvas(object) || !camera->Sees(object.layer)) return;
    const glm::mat4 world = object.WorldMatrix();
    const float reach = model->Data().shadow * glm::length(glm::vec3(world[0]));
    glm::vec3 least(INFINITY), most(-INFINITY);
    for (const glm::mat4& bone : model->BoneMatrices()) {
      const glm::vec3 joint = world * bone[3];
      least = glm::min(least, joint);
      most = glm::max(most, joint);
    }
    if (glm::clamp(near, least - reach, most + reach) == near) {
      faults.push_back(fmt::format("the camera stands inside {}", object.Path()));
    }
  });
}

/// The fighter's shadow on the ground as the camera sees it: a ring of points in the picture's pixels, empty if the
/// fighter casts none or some of it lies behind the camera.
std::vector<glm::vec2> GroundOf(const Model& model, const Camera& camera, const Image& image) {
  constexpr int kCorners = 24;
  const glm::mat4 world = model.Owner().WorldMatrix();
  const float radius = model.Data().shadow;
  if (radius <= 0 || model.BoneMatrices().empty()) return {};
  const glm::vec3 root = model.BoneMatrices()[0][3];
  const float perUnit = static_cast<float>(image.height) / kCanvasHeight;
  std::vector<glm::vec2> ring;
  for (int corner = 0; corner < kCorners; ++corner) {
    const float angle = 6.2831853f * static_cast<float>(corner) / kCorners;
    const glm::vec3 point(root.x + radius * std::cos(angle), 0, root.z + radius * std::sin(angle));
    const auto seen = camera.ToScreen(glm::vec3(world * glm::vec4(point, 1)));
    if (!seen) return {};
    ring.emplace_back(static_cast<float>(image.width) / 2 + seen->position.x * perUnit,
                      static_cast<float>(image.height) / 2 - seen->position.y * perUnit);
  }
  return ring;
}

/// Whether a point lies within a ring that turns one way all round, as a circle seen from anywhere does.
bool IsWithin(const std::vector<glm::vec2>& ring, glm::vec2 point) {
  if (ring.size() < 3) return false;
  int left = 0, right = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const glm::vec2 edge = ring[(i + 1) % ring.size()] - ring[i], to = point - ring[i];
    const float turn = edge.x * to.y - edge.y * to.x;
    left += turn > 0;
    right += turn < 0;
  }
  return left == 0 || right == 0;
}

/// Of the marker's hue, even under a dim, where its shadow is not, and where it changes the picture.
bool IsMarked(const std::uint8_t* pixel, const std::uint8_t* empty) {
  return std::abs(pixel[0] - pixel[2]) < kDrawnDifference &&
         std::min(pixel[0], pixel[2]) - pixel[1] >= kFillDifference && Difference(pixel, empty) >= kDrawnDifference;
}

/// Where a fighter drawn alone in the marker's colour shows, and where it still shows with the other fighters drawn.
struct Figure {
  Model* model;
  bool walks;  // a fighter, rather than a thing that flies
  std::vector<char> shape, shownAmong;
  int pixels = 0;
};

/// A fighter whose picture crosses that of a larger one, each partly before and partly behind the other where they do,
/// stands inside it. One that stands before or behind another hides, or is hidden by, all of it where they cross but a
/// hand or a blade.
void CheckCrowding(const std::vector<Figure>& figures, std::vector<std::string>& faults) {
  for (const Figure& inner : figures) {
    for (const Figure& outer : figures) {
      if (!inner.walks || !outer.walks || kLarger * static_cast<float>(inner.pixels) > static_cast<float>(outer.pixels))
        continue;
      int crossing = 0, shown = 0;
      for (std::size_t at = 0; at < inner.shape.size(); ++at) {
        if (!inner.shape[at] || !outer.shape[at]) continue;
        ++crossing;
        shown += inner.shownAmong[at];
      }
      const float lesser = static_cast<float>(std::min(shown, crossing - shown));
      if (crossing >= kFewestPixels && lesser >= kMixedShare * static_cast<float>(crossing) &&
          lesser >= kMixedPart * static_cast<float>(inner.pixels)) {
        faults.push_back(fmt::format("{} stands inside {}, {:.0f}% of it before and the rest behind where they cross",
                                     inner.model->Owner().Path(), outer.model->Owner().Path(),
                                     100.0f * static_cast<float>(shown) / static_cast<float>(crossing)));
      }
    }
  }
}

/// Fighters, and any other model that moves by its joints, of which the scenery hides much from the camera, or which
/// stand inside one another. Each is drawn alone in one loud colour: with the scenery sunk out of sight, it is where
/// the picture changes; the scenery hides it where, with the scenery in place, the picture does not, and the other
/// fighters where, with them drawn, the colour is gone. A fighter of which the scenery hides little but its feet, where
/// its shadow falls, reads as walking through the scenery.
void CheckHidden(Session& session, std::vector<std::string>& faults) {
  const Camera* camera = Camera::Current();
  if (!camera) return;
  std::vector<Scenery*> places;
  std::vector<Figure> figures;
  std::vector<std::pair<Particles*, Color>> effects;  // put out while it looks: a glow would hide a fighter's feet too
  EachObject([&](Object& object) {
    if (IsOnCanvas(object) || !camera->Sees(object.layer)) return;
    if (Particles* particles = object.Find<Particles>()) effects.emplace_back(particles, particles->color);
    if (Scenery* scenery = object.Find<Scenery>(); scenery && scenery->IsEnabled()) places.push_back(scenery);
    Model* model = object.Find<Model>();
    if (model && model->IsEnabled() && !model->BoneMatrices().empty())
      figures.push_back({model, object.FindAbove<Agent>() != nullptr});
  });
  if (figures.empty() || (places.empty() && figures.size() < 2)) return;

  // Sunk rather than put out, so that the place's light still falls on the fighters.
  const auto sink = [&places](float depth) {
    for (Scenery* scenery : places) {
      Object& place = scenery->Owner();
      place.SetPosition(place.position - glm::vec3(0, depth, 0));
    }
  };
  const auto show = [&figures](bool shown) {
    for (Figure& figure : figures) figure.model->SetEnabled(shown);
  };
  // Each fighter is drawn alone in one loud colour, so that it is told from scenery of its own colours.
  constexpr float kLongFlash = 1e9f;
  const Color marker(glm::vec3(1, 0, 1), 1);
  for (auto& [particles, color] : effects) particles->color = Color(0);
  show(false);
  const Image place = session.Picture();
  sink(kOutOfSight);
  const Image empty = session.Picture();
  for (Figure& figure : figures) {
    Model* model = figure.model;
    model->SetEnabled(true);
    model->Flash(marker, kLongFlash);
    const Image alone = session.Picture();
    Image placed, among;
    if (!places.empty()) {
      sink(-kOutOfSight);
      placed = session.Picture();
      sink(kOutOfSight);
    }
    if (figures.size() > 1) {
      show(true);
      among = session.Picture();
      show(false);
    }
    model->Flash(kWhite, 0);
    model->SetEnabled(false);
    const std::vector<glm::vec2> ground = GroundOf(*model, *camera, alone);
    figure.shape.assign(static_cast<std::size_t>(alone.width * alone.height), 0);
    figure.shownAmong.assign(figure.shape.size(), 0);
    int hidden = 0, feet = 0, hiddenFeet = 0;
    for (int y = 0; y < alone.height; ++y) {
      for (int x = 0; x < alone.width; ++x) {
        if (!IsMarked(alone.At(x, y), empty.At(x, y))) continue;
        const std::size_t at = static_cast<std::size_t>(y * alone.width + x);
        figure.shape[at] = 1;
        ++figure.pixels;
        if (figures.size() > 1) figure.shownAmong[at] = IsMarked(among.At(x, y), empty.At(x, y));
        if (places.empty()) continue;
        // A see-through panel over the fighter weakens it as much with the scenery as without.
        const int seen = Difference(alone.At(x, y), empty.At(x, y));
        const int kept = Difference(placed.At(x, y), place.At(x, y));
        const bool covered = kept < kDrawnDifference && kept * 2 < seen;
        hidden += covered;
        if (!IsWithin(ground, glm::vec2(x, y) + 0.5f)) continue;
        ++feet;
        hiddenFeet += covered;
      }
    }
    const int whole = figure.pixels;
    const std::string path = model->Owner().Path();
    if (whole >= kFewestPixels && static_cast<float>(hidden) >= static_cast<float>(whole) * kHiddenShare) {
      faults.push_back(fmt::format("{} is {:.0f}% hidden by the scenery", path,
                                   100.0f * static_cast<float>(hidden) / static_cast<float>(whole)));
    } else if (feet >= kFewestPixels && static_cast<float>(hiddenFeet) >= static_cast<float>(feet) * kHiddenFeet) {
      faults.push_back(fmt::format("{} stands inside the scenery, which hides {:.0f}% of its feet", path,
                                   100.0f * static_cast<float>(hiddenFeet) / static_cast<float>(feet)));
    }
  }
  sink(-kOutOfSight);
  show(true);
  for (auto& [particles, color] : effects) particles->color = color;
  CheckCrowding(figures, faults);
}

/// A control that a tap reaches, with the widgets that draw its picture, less those of controls within it.
struct Reachable {
  const Object* owner;
  Rect bounds;  // where it takes taps
  std::vector<Widget*> pictures;
  Rect drawn{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
};

std::vector<Reachable> ReachableControls() {
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  std::vector<Reachable> controls;
  for (const screen::Control& control : screen::Controls()) {
    const Object& owner = control.widget->Owner();
    const auto placed = std::ranges::find(all, control.widget.Get(), &PlacedWidget::widget);
    if (placed == all.end() || CoversScreen(*placed)) continue;
    if (std::ranges::find(controls, &owner, &Reachable::owner) == controls.end()) {
      controls.push_back({&owner, placed->Bounds()});
    }
  }
  for (const PlacedWidget& placed : screen::Visible()) {
    if (!screen::Draws(placed) || CoversScreen(placed)) continue;
    auto* label = dynamic_cast<Label*>(placed.widget);
    const Rect area = label ? BoxOf(placed, *label) : placed.Bounds().Intersection(placed.clip);
    if (area.IsEmpty()) continue;
    Reachable* innermost = nullptr;
    for (Reachable& control : controls) {
      if (placed.widget->Owner().IsWithin(*control.owner) && (!innermost || control.owner->IsWithin(*innermost->owner)))
        innermost = &control;
    }
    if (!innermost) continue;
    innermost->pictures.push_back(placed.widget);
    innermost->drawn = innermost->drawn.Union(area);
  }
  std::erase_if(controls, [](const Reachable& control) { return control.pictures.empty(); });
  return controls;
}

float Apart(const Rect& one, const Rect& other) {
  const glm::vec2 gap = glm::max(glm::max(one.min - other.max, other.min - one.max), glm::vec2(0));
  return glm::length(gap);
}

/// The outermost of the controls that holds this one, or itself.
std::size_t CellOf(const std::vector<Reachable>& controls, std::size_t control) {
  std::size_t cell = control;
  for (std::size_t other = 0; other < controls.size(); ++other) {
    if (controls[cell].owner->IsWithin(*controls[other].owner)) cell = other;
  }
  return cell;
}

/// Cells of one size side by side, in one row or column or corner to corner, as of a grid whose gutter is its own.
bool AreCellsOfAGrid(const Rect& one, const Rect& other) {
  if (glm::any(glm::greaterThanEqual(glm::abs(one.Size() - other.Size()), glm::vec2(kAlike)))) return false;
  const glm::vec2 offset = glm::abs(one.Centre() - other.Centre());
  const bool inLine = std::min(offset.x, offset.y) < kAlike;
  const bool cornerToCorner = glm::all(glm::greaterThanEqual(offset + kAlike, one.Size()));
  return inLine || cornerToCorner;
}

/// The pixels where a control's picture shows: those in its box that change when it is drawn clear.
struct Mask {
  Box box;
  std::vector<char> set;
  bool At(int x, int y) const {
    return x >= box.left && y >= box.top && x < box.right && y < box.bottom &&
           set[(y - box.top) * box.Width() + (x - box.left)];
  }
};

/// The least distance, in pixels, between the pixels of two masks, or `most` if none are that close.
float Nearest(const Mask& one, const Mask& other, int most) {
  float nearest = static_cast<float>(most);
  for (int y = std::max(one.box.top, other.box.top - most); y < std::min(one.box.bottom, other.box.bottom + most);
       ++y) {
    for (int x = std::max(one.box.left, other.box.left - most); x < std::min(one.box.right, other.box.right + most);
         ++x) {
      if (!one.At(x, y)) continue;
      const int reach = static_cast<int>(std::ceil(nearest));
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
          if (distance < nearest && other.At(x + dx, y + dy)) nearest = distance;
        }
      }
    }
  }
  return nearest;
}

/// Two controls whose pictures, as drawn, touch or come closer than a finger and an eye need to tell them apart. Each
/// control's picture is found by drawing the screen once more with it made clear; controls that lie near each other
/// are made clear in different drawings.
void CheckRoom(Session& session, const Image& drawn, std::vector<std::string>& faults) {
  const std::vector<Reachable> controls = ReachableControls();
  std::vector<std::pair<std::size_t, std::size_t>> near;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Object &one = *controls[i].owner, &other = *controls[j].owner;
      if (one.IsWithin(other) || other.IsWithin(one)) continue;
      const std::size_t cell = CellOf(controls, i), otherCell = CellOf(controls, j);
      if (cell != otherCell && AreCellsOfAGrid(controls[cell].bounds, controls[otherCell].bounds)) continue;
      if (Apart(controls[i].drawn, controls[j].drawn) < kLeastRoom) near.emplace_back(i, j);
    }
  }
  if (near.empty()) return;

  // Each near control gets the first drawing in which none of its near neighbours is made clear.
  std::vector<int> drawing(controls.size(), -1);
  int drawings = 0;
  for (const auto& [i, j] : near) {
    for (const std::size_t control : {i, j}) {
      if (drawing[control] >= 0) continue;
      std::set<int> taken;
      for (const auto& [a, b] : near) {
        if (a == control) taken.insert(drawing[b]);
        if (b == control) taken.insert(drawing[a]);
      }
      while (taken.contains(drawing[control] + 1)) ++drawing[control];
      drawings = std::max(drawings, ++drawing[control] + 1);
    }
  }

  const float perUnit = static_cast<float>(drawn.height) / kCanvasHeight;
  std::vector<Mask> masks(controls.size()), loose(controls.size());
  for (int pass = 0; pass < drawings; ++pass) {
    std::vector<std::pair<Widget*, float>> cleared;
    for (std::size_t control = 0; control < controls.size(); ++control) {
      if (drawing[control] != pass) continue;
      for (Widget* widget : controls[control].pictures) cleared.emplace_back(widget, ExchangeAlpha(*widget, 0));
    }
    const Image without = session.Picture();
    for (auto& [widget, alpha] : cleared) ExchangeAlpha(*widget, alpha);
    for (std::size_t control = 0; control < controls.size(); ++control) {
      if (drawing[control] != pass) continue;
      Mask& mask = masks[control];
      Mask& beyond = loose[control];
      mask.box = beyond.box = PixelsOf(controls[control].drawn, drawn);
      const Box taps = PixelsOf(controls[control].bounds, drawn);
      mask.set.assign(static_cast<std::size_t>(mask.box.Width() * mask.box.Height()), 0);
      beyond.set = mask.set;
      for (int y = mask.box.top; y < mask.box.bottom; ++y) {
        for (int x = mask.box.left; x < mask.box.right; ++x) {
          const std::size_t at = (y - mask.box.top) * mask.box.Width() + (x - mask.box.left);
          mask.set[at] = Difference(drawn.At(x, y), without.At(x, y)) >= kDrawnDifference;
          beyond.set[at] = mask.set[at] && (x < taps.left || x >= taps.right || y < taps.top || y >= taps.bottom);
        }
      }
    }
  }

  const int most = static_cast<int>(std::ceil(kLeastRoom * perUnit));
  for (const auto& [i, j] : near) {
    const float apart = Nearest(masks[i], masks[j], most) / perUnit;
    const float beyond = std::min(Nearest(loose[i], masks[j], most), Nearest(masks[i], loose[j], most)) / perUnit;
    const bool crowded = apart < kLeastGap;
    if (!crowded && beyond >= kLeastRoom) continue;
    faults.push_back(fmt::format("{} is drawn {:.0f} from the control {}{}", controls[j].owner->Path(),
                                 crowded ? apart : beyond, controls[i].owner->Path(),
                                 crowded ? "" : ", beyond where one of them takes taps"));
  }
}

/// Pairs of widgets of which the later might hide some of the earlier: a picture, or something that follows the world,
/// over text; something that follows the world over the screen's panels. Texts over texts are the layout's to check.
/// A small loose picture, such as a pointing hand, hides letters even of text that a dim has put aside.
std::vector<Over> Overs() {
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  const std::vector<PlacedWidget> visible = screen::Visible();
  const auto isVisible = [&](const PlacedWidget& placed) {
    return std::ranges::any_of(visible, [&](const PlacedWidget& seen) { return seen.widget == placed.widget; });
  };
  // A pointer or a mark of its own: not a control, nor a part of some popup's panel or of a larger picture such as a
  // bubble.
  const auto isLoose = [](const PlacedWidget& placed) {
    const glm::vec2 size = placed.Bounds().Size();
    if (size.x * size.y > kSmallPicture * kSmallPicture || placed.widget->IsControl()) return false;
    for (const Object* above = placed.widget->Owner().Parent(); above; above = above->Parent()) {
      const auto* sprite = above->Find<Sprite>();
      const glm::vec2 whole = sprite ? sprite->CanvasBounds().Size() : glm::vec2(0);
      if (sprite && (sprite->SpriteName() == screen::kPanelLook || whole.x * whole.y > kSmallPicture * kSmallPicture)) {
        return false;
      }
    }
    return true;
  };
  std::vector<Over> overs;
  for (auto under = all.begin(); under != all.end(); ++under) {
    if (!screen::Draws(*under)) continue;
    auto* label = dynamic_cast<Label*>(under->widget);
    const bool seen = isVisible(*under);
    if ((!seen && !label) || (label && IsPutAside(*under, *label, all))) continue;
    const Rect area = label ? BoxOf(*under, *label) : under->Bounds().Intersection(under->clip);
    for (auto over = std::next(under); over != all.end(); ++over) {
      if (!screen::Draws(*over) || (under->pinned && over->pinned) || CoversScreen(*over)) continue;
      const bool overText = label && (over->pinned || !dynamic_cast<Label*>(over->widget)) && (seen || isLoose(*over));
      const bool overPanel = !label && !under->pinned && under->layer && over->pinned;
      if (!overText && !overPanel) continue;
      if (area.Intersection(over->Bounds().Intersection(over->clip)).IsEmpty()) continue;
      overs.push_back({*under, *over});
    }
  }
  return overs;
}

/// Makes the later widget of each pair clear for as long as it lives, so that what they hide can be drawn.
class Uncover {
 public:
  explicit Uncover(const std::vector<Over>& overs) {
    for (const Over& over : overs) {
      if (std::ranges::find(hidden_, over.over.widget, &std::pair<Widget*, float>::first) != hidden_.end()) continue;
      hidden_.emplace_back(over.over.widget, ExchangeAlpha(*over.over.widget, 0));
    }
  }
  Uncover(const Uncover&) = delete;
  Uncover& operator=(const Uncover&) = delete;
  ~Uncover() {
    for (auto& [widget, alpha] : hidden_) ExchangeAlpha(*widget, alpha);
  }

 private:
  std::vector<std::pair<Widget*, float>> hidden_;
};

/// Draws once with every particle among the widgets put out, and puts them back.
Image WithoutSparks(Session& session) {
  std::vector<std::pair<Particles*, Color>> sparks;
  EachObject([&](Object& object) {
    if (Particles* particles = object.Find<Particles>(); particles && IsOnCanvas(object)) {
      sparks.emplace_back(particles, std::exchange(particles->color, Color(0)));
    }
  });
  Image picture = session.Picture();
  for (auto& [particles, color] : sparks) particles->color = color;
  return picture;
}

/// Draws once with every text made clear, and puts their colours back.
Image WithoutTexts(Session& session) {
  std::vector<std::pair<Label*, float>> texts;
  EachObject([&](Object& object) {
    if (Label* label = object.Find<Label>()) texts.emplace_back(label, ExchangeAlpha(*label, 0));
  });
  Image picture = session.Picture();
  for (auto& [label, alpha] : texts) ExchangeAlpha(*label, alpha);
  return picture;
}

constexpr glm::vec3 kMarker(1, 0, 1);

/// Draws once with every text's letters in one loud colour and without outlines, and puts their colours back. The
/// letters of a text of the world are marked whole however faded they are drawn, so that they are judged as they are.
Image WithMarkedLetters(Session& session) {
  std::vector<std::tuple<Label*, Color, float, float>> texts;
  EachObject([&](Object& object) {
    Label* label = object.Find<Label>();
    if (!label) return;
    texts.emplace_back(label, label->color, label->outlineColor.a, label->opacity);
    label->SetColor(Color(kMarker, label->color.a));
    label->outlineColor.a = 0;
    if (FollowsWorld(object)) label->SetOpacity(1);
  });
  Image picture = session.Picture();
  for (auto& [label, color, edge, opacity] : texts) {
    label->SetColor(color);
    label->outlineColor.a = edge;
    label->SetOpacity(opacity);
  }
  return picture;
}

/// Draws once with the screen's own widgets made clear, so that only the world and what follows it shows: its texts
/// whole in one loud colour, outlines and all, if `marked`, else left out. Puts everything back.
Image WorldAlone(Session& session, bool marked) {
  std::vector<std::tuple<Widget*, Color, float>> widgets;
  std::vector<std::pair<Label*, Color>> edges;
  EachObject([&](Object& object) {
    Widget* widget = object.Find<Widget>();
    auto* label = dynamic_cast<Label*>(widget);
    const bool ofWorld = FollowsWorld(object);
    if (!widget || (ofWorld && !label)) return;
    widgets.emplace_back(widget, widget->color, widget->opacity);
    if (!ofWorld || !marked) {
      ExchangeAlpha(*widget, 0);
      return;
    }
    edges.emplace_back(label, label->outlineColor);
    label->SetColor(label->outlineColor = Color(kMarker, 1));
    label->SetOpacity(1);
  });
  Image picture = session.Picture();
  for (auto& [widget, color, opacity] : widgets) {
    widget->SetColor(color);
    widget->SetOpacity(opacity);
  }
  for (auto& [label, edge] : edges) label->outlineColor = edge;
  return picture;
}

/// Texts of the world that are drawn and not yet vanishing.
std::vector<std::pair<PlacedWidget, Label*>> WorldTexts(const std::vector<PlacedWidget>& all) {
  std::vector<std::pair<PlacedWidget, Label*>> texts;
  for (const PlacedWidget& placed : all) {
    auto* label = dynamic_cast<Label*>(placed.widget);
    if (label && placed.pinned && screen::Draws(placed) && placed.opacity * label->color.a > 0 && !IsVanishing(*label))
      texts.emplace_back(placed, label);
  }
  return texts;
}

bool Meets(const Box& one, const Box& other) {
  return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

bool Holds(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

/// A number of the world whose letters, where the picture puts them, come within a margin of one of the screen's own
/// pictures or texts: pressed against it, cut by it or hidden under it. Under a dim, which puts the fight aside, it
/// shows through unless something opaque hides it, the dim itself or a panel. `world` is drawn with the world alone and
/// its texts marked, `worldBare` without those texts.
void CheckWorldTexts(const Image& world, const Image& worldBare, std::vector<std::string>& faults) {
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  const float perUnit = static_cast<float>(world.height) / kCanvasHeight;
  const int margin = static_cast<int>(std::lround(kWorldTextMargin * perUnit));
  const auto areaOf = [&](const PlacedWidget& placed) {
    auto* label = dynamic_cast<Label*>(placed.widget);
    return PixelsOf(label ? BoxOf(placed, *label) : placed.Bounds().Intersection(placed.clip), world);
  };
  for (const auto& [text, label] : WorldTexts(all)) {
    const Box box = PixelsOf(BoxOf(text, *label), world);
    Box letters{box.right, box.bottom, box.left, box.top};
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (Difference(world.At(x, y), worldBare.At(x, y)) < kDrawnDifference) continue;
        letters = {std::min(letters.left, x), std::min(letters.top, y), std::max(letters.right, x + 1),
                   std::max(letters.bottom, y + 1)};
      }
    }
    if (letters.Width() == 0) continue;

    const auto at = std::ranges::find(all, text.widget, &PlacedWidget::widget);
    auto dim = all.end();
    for (auto later = at; later != all.end(); ++later) {
      if (CoversScreen(*later) && screen::Draws(*later) && later->widget->color.a * later->opacity >= screen::kDimmed)
        dim = later;
    }
    if (dim != all.end()) {
      const bool hidden = std::any_of(at, all.end(), [&](const PlacedWidget& over) {
        const auto* sprite = dynamic_cast<const Sprite*>(over.widget);
        return sprite && sprite->color.a * over.opacity >= kOpaque && !over.pinned && Holds(areaOf(over), letters);
      });
      if (!hidden) {
        faults.push_back(fmt::format("{}, which follows the world, shows through {}", Name(text, *label),
                                     dim->widget->Owner().Path()));
      }
      continue;
    }

    const Box near{letters.left - margin, letters.top - margin, letters.right + margin, letters.bottom + margin};
    const auto meets = std::ranges::find_if(all, [&](const PlacedWidget& other) {
      return !other.pinned && screen::Draws(other) && !CoversScreen(other) && Meets(near, areaOf(other));
    });
    if (meets != all.end()) {
      faults.push_back(fmt::format("{}, which follows the world, comes within {} of {}", Name(text, *label),
                                   kWorldTextMargin, meets->widget->Owner().Path()));
    }
  }
}

}  // namespace

Image Look(Session& session, std::vector<std::string>& faults) {
  const std::vector<Over> overs = Overs();
  const Image unlit = WithoutSparks(session);
  Image bare, marked, uncovered;
  {
    // The letters are told apart where nothing lies over them.
    const Uncover uncover(overs);
    bare = WithoutTexts(session);
    marked = WithMarkedLetters(session);
    if (!overs.empty()) uncovered = session.Picture();
  }
  Image drawn = session.Picture();
  CheckContrast(drawn, bare, marked, faults);
  CheckSparks(drawn, unlit, bare, marked, faults);
  CheckCovers(overs, drawn, uncovered, bare, marked, faults);
  if (!WorldTexts(Service<Canvas>().Arrange()).empty()) {
    const Image world = WorldAlone(session, true);
    CheckWorldTexts(world, WorldAlone(session, false), faults);
  }
  CheckCamera(faults);
  CheckRoom(session, drawn, faults);
  CheckHidden(session, faults);
  return drawn;
}

}  // namespace tenfold::sight
