#include "playtest/Sight.h"

#include <algorithm>
#include <functional>
#include <set>

#include "host/runtime/Runtime.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/world/Camera.h"
#include "host/world/Model.h"
#include "host/world/Particles.h"
#include "host/world/data/ModelData.h"
#include "playtest/Session.h"

namespace tenfold::sight {
namespace {

// What is asked of large text: its letters stand out from what lies around them by this ratio of light.
constexpr float kLeastContrast = 3;
// A change of this much in a channel, of 255, is something drawn there.
constexpr int kDrawnDifference = 24;
// How far, in a channel, a pixel inside a letter may stray from the letter's colour.
constexpr int kFillTolerance = 40;
// The band of pixels around the letters' fill against which they are read: an outline, or the ground.
constexpr int kRingPixels = 3;
// Fewer pixels than these of a text tell nothing.
constexpr int kFewestPixels = 12;
// The share of a text's box that particles may light before they get in the way of reading it.
constexpr float kMostSparkShare = 0.03f;
// A text that shows less than this is fading in or out.
constexpr float kSteady = 0.95f;

// The share of a text's box that a picture drawn over it may change before it hides letters.
constexpr float kMostCoverShare = 0.03f;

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

bool IsOnCanvas(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->Find<Widget>()) return true;
  }
  return false;
}

/// The texts in front, with the colour that their letters are filled with.
std::vector<std::pair<PlacedWidget, Label*>> Texts() {
  std::vector<std::pair<PlacedWidget, Label*>> texts;
  for (const PlacedWidget& placed : screen::Visible()) {
    auto* label = dynamic_cast<Label*>(placed.widget);
    if (label && !label->Layout().letters.empty()) texts.emplace_back(placed, label);
  }
  return texts;
}

Rect BoxOf(const PlacedWidget& placed, Label& label) {
  return label.Layout().extent.Transformed(placed.transform).Grown(label.outline).Intersection(placed.clip);
}

std::string Name(const PlacedWidget& placed, Label& label) {
  return fmt::format("{} \"{}\"", placed.widget->Owner().Path(), label.Text());
}

/// Measures the letters' fill against the ring of pixels around it, in the picture as drawn; `bare` is the same
/// picture without any text, which tells the text's pixels from the rest.
void CheckContrast(const Image& drawn, const Image& bare, std::vector<std::string>& faults) {
  for (const auto& [placed, label] : Texts()) {
    if (placed.opacity * label->color.a < kSteady) continue;
    const Box box = PixelsOf(BoxOf(placed, *label), drawn);
    if (box.Width() == 0 || box.Height() == 0) continue;
    const glm::ivec3 fill(glm::clamp(glm::vec3(label->color), 0.0f, 1.0f) * 255.0f + 0.5f);
    const std::uint8_t fillBytes[3] = {static_cast<std::uint8_t>(fill.r), static_cast<std::uint8_t>(fill.g),
                                       static_cast<std::uint8_t>(fill.b)};

    const int width = box.Width();
    std::vector<char> isFill(static_cast<std::size_t>(width * box.Height()));
    int drawnPixels = 0;
    std::vector<float> fillLight;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (Difference(drawn.At(x, y), bare.At(x, y)) < kDrawnDifference) continue;
        ++drawnPixels;
        if (Difference(drawn.At(x, y), fillBytes) > kFillTolerance) continue;
        isFill[(y - box.top) * width + (x - box.left)] = 1;
        fillLight.push_back(Luminance(drawn.At(x, y)));
      }
    }
    if (drawnPixels < kFewestPixels) continue;
    if (std::ssize(fillLight) < kFewestPixels) {
      faults.push_back(Name(placed, *label) + " does not show its letters' colour: something is drawn over it");
      continue;
    }

    std::vector<float> ringLight;
    const auto nearFill = [&](int x, int y) {
      for (int dy = -kRingPixels; dy <= kRingPixels; ++dy) {
        for (int dx = -kRingPixels; dx <= kRingPixels; ++dx) {
          const int px = x + dx - box.left, py = y + dy - box.top;
          if (px >= 0 && py >= 0 && px < width && py < box.Height() && isFill[py * width + px]) return true;
        }
      }
      return false;
    };
    for (int y = std::max(box.top - kRingPixels, 0); y < std::min(box.bottom + kRingPixels, drawn.height); ++y) {
      for (int x = std::max(box.left - kRingPixels, 0); x < std::min(box.right + kRingPixels, drawn.width); ++x) {
        const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        if (inside && isFill[(y - box.top) * width + (x - box.left)]) continue;
        if (nearFill(x, y)) ringLight.push_back(Luminance(drawn.At(x, y)));
      }
    }
    if (ringLight.empty()) continue;
    const float letters = Median(fillLight), around = Median(ringLight);
    const float contrast = (std::max(letters, around) + 0.05f) / (std::min(letters, around) + 0.05f);
    if (contrast < kLeastContrast) {
      faults.push_back(fmt::format("{} reads faintly, at {:.1f}:1 against what lies around its letters",
                                   Name(placed, *label), contrast));
    }
  }
}

/// Where the picture differs from one drawn without the particles among the widgets, those particles lie.
void CheckSparks(const Image& drawn, const Image& unlit, std::vector<std::string>& faults) {
  for (const auto& [placed, label] : Texts()) {
    const Box box = PixelsOf(BoxOf(placed, *label), drawn);
    int lit = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) lit += Difference(drawn.At(x, y), unlit.At(x, y)) >= kDrawnDifference;
    }
    if (lit >= kFewestPixels && lit > kMostSparkShare * box.Width() * box.Height()) {
      faults.push_back(Name(placed, *label) + " has particles over it");
    }
  }
}

/// A picture drawn after a text over its box, or something that follows the world drawn over a widget of the screen's
/// panels, where the picture shows it: `bare` is drawn without any of those that lie over something.
void CheckCovers(const std::vector<Over>& overs, const Image& drawn, const Image& bare,
                 std::vector<std::string>& faults) {
  std::set<const Widget*> reported;
  for (const Over& over : overs) {
    auto* label = dynamic_cast<Label*>(over.under.widget);
    const Rect under = label ? BoxOf(over.under, *label) : over.under.Bounds().Intersection(over.under.clip);
    const Rect shared = under.Intersection(over.over.Bounds().Intersection(over.over.clip));
    const Box box = PixelsOf(shared, drawn);
    int changed = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x)
        changed += Difference(drawn.At(x, y), bare.At(x, y)) >= kDrawnDifference;
    }
    const Box whole = PixelsOf(under, drawn);
    if (changed < kFewestPixels || (label && changed <= kMostCoverShare * whole.Width() * whole.Height())) continue;
    if (!reported.insert(label ? over.under.widget : over.over.widget).second) continue;
    if (label) {
      faults.push_back(Name(over.under, *label) + " is covered by " + over.over.widget->Owner().Path());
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

/// Pairs of widgets of which the later might hide some of the earlier: a picture, or something that follows the world,
/// over text; something that follows the world over the screen's panels. Texts over texts are the layout's to check.
std::vector<Over> Overs() {
  const std::vector<PlacedWidget> visible = screen::Visible();
  std::vector<Over> overs;
  for (auto under = visible.begin(); under != visible.end(); ++under) {
    if (!screen::Draws(*under)) continue;
    auto* label = dynamic_cast<Label*>(under->widget);
    const Rect area = label ? BoxOf(*under, *label) : under->Bounds().Intersection(under->clip);
    for (auto over = std::next(under); over != visible.end(); ++over) {
      if (!screen::Draws(*over) || (under->pinned && over->pinned)) continue;
      const bool overText = label && (over->pinned || !dynamic_cast<Label*>(over->widget));
      const bool overPanel = !label && !under->pinned && under->layer && over->pinned;
      if (!overText && !overPanel) continue;
      if (area.Intersection(over->Bounds().Intersection(over->clip)).IsEmpty()) continue;
      overs.push_back({*under, *over});
    }
  }
  return overs;
}

/// Draws once without the later widget of each pair, and puts them back.
Image WithoutOvers(Session& session, const std::vector<Over>& overs) {
  std::vector<std::pair<Widget*, float>> hidden;
  for (const Over& over : overs) {
    if (std::ranges::find(hidden, over.over.widget, &std::pair<Widget*, float>::first) != hidden.end()) continue;
    hidden.emplace_back(over.over.widget, std::exchange(over.over.widget->color.a, 0.0f));
  }
  Image picture = session.Picture();
  for (auto& [widget, alpha] : hidden) widget->color.a = alpha;
  return picture;
}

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
    if (Label* label = object.Find<Label>()) texts.emplace_back(label, std::exchange(label->color.a, 0.0f));
  });
  Image picture = session.Picture();
  for (auto& [label, alpha] : texts) label->color.a = alpha;
  return picture;
}

}  // namespace

Image Look(Session& session, std::vector<std::string>& faults) {
  const Image bare = WithoutTexts(session);
  const Image unlit = WithoutSparks(session);
  const std::vector<Over> overs = Overs();
  const Image uncovered = overs.empty() ? Image() : WithoutOvers(session, overs);
  Image drawn = session.Picture();
  CheckContrast(drawn, bare, faults);
  CheckSparks(drawn, unlit, faults);
  CheckCovers(overs, drawn, uncovered, faults);
  CheckCamera(faults);
  return drawn;
}

}  // namespace tenfold::sight
