#include "playtest/Screen.h"

#include <ranges>

#include "host/runtime/Runtime.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"

namespace tenfold::screen {
namespace {

constexpr float kSmallestButton = 44;
constexpr float kFaintest = 0.05f;

bool HasName(const Object& object, std::string_view name) {
  if (!name.starts_with('\'')) return object.name == name;
  Label* label = object.Find<Label>();
  return label && label->Text() == name.substr(1, name.size() - 2);
}

bool IsOnPath(const Object& object, std::string_view path) {
  const std::size_t slash = path.rfind('/', path.find('\''));
  if (!HasName(object, path.substr(slash + 1))) return false;
  if (slash == path.npos) return true;
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (IsOnPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

bool ShowsBelow(const Object& object, std::string_view path) {
  if (!object.IsShown()) return false;
  return IsOnPath(object, path) ||
         std::ranges::any_of(object.Children(), [path](const auto& child) { return ShowsBelow(*child, path); });
}

Widget* WidgetAt(const std::vector<PlacedWidget>& all, glm::vec2 point) {
  for (const PlacedWidget& placed : all | std::views::reverse) {
    if (placed.Takes(point)) return placed.widget;
  }
  return nullptr;
}

/// The middle of what shows of the widget or, for a backdrop with a window on it, a corner.
std::optional<glm::vec2> PointOn(const PlacedWidget& placed, const std::vector<PlacedWidget>& all) {
  const Rect seen = placed.Bounds().Intersection(placed.clip);
  if (seen.IsEmpty()) return std::nullopt;
  for (const glm::vec2 point : {seen.Centre(), glm::mix(seen.min, seen.max, 0.1f)}) {
    const Widget* front = WidgetAt(all, point);
    if (front && placed.widget->Owner().IsWithin(front->Owner()) && (front == placed.widget || front->IsControl())) {
      return point;
    }
  }
  return std::nullopt;
}

/// The widgets from the topmost one that blocks the whole screen onwards, less those that cannot be seen.
std::vector<PlacedWidget> InFront() {
  std::vector<PlacedWidget> front;
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    if (placed.widget->TakesPointer() && placed.Bounds().Grown(1).Intersection(Canvas::kScreen) == Canvas::kScreen) {
      front.clear();
    }
    if (placed.opacity > kFaintest && !placed.pinned) front.push_back(placed);
  }
  return front;
}

bool LeavesScreen(const Rect& area, const PlacedWidget& placed) {
  return placed.clip == Canvas::kScreen && area.Intersection(Canvas::kScreen.Grown(1)) != area;
}

void CheckLabels(const std::vector<PlacedWidget>& front, std::vector<std::string>& faults) {
  std::vector<std::pair<const PlacedWidget*, Rect>> earlier;
  for (const PlacedWidget& placed : front) {
    Label* label = dynamic_cast<Label*>(placed.widget);
    if (!label || label->Layout().letters.empty()) continue;
    const auto report = [&](std::string_view what) {
      faults.push_back(fmt::format("{} \"{}\" {}", label->Owner().Path(), label->Text(), what));
    };
    const Rect extent = label->Layout().extent.Transformed(placed.transform);
    if (label->Layout().overflows) report("overflows");
    if (LeavesScreen(extent, placed)) report("leaves the screen");
    for (const char* placeholder : {"{0}", "{0:", "{1}", "{1:", "{2}"}) {
      if (label->Text().find(placeholder) != std::string::npos) report("holds a placeholder");
    }

    const Rect seen = extent.Intersection(placed.clip).Grown(-1);
    for (const auto& [other, area] : earlier) {
      if (other->layer != placed.layer || seen.Intersection(area).IsEmpty()) continue;
      report(fmt::format("overlaps \"{}\"", static_cast<Label*>(other->widget)->Text()));
    }
    earlier.emplace_back(&placed, seen);
  }
}

void CheckSprites(const std::vector<PlacedWidget>& front, std::vector<std::string>& faults) {
  for (const PlacedWidget& placed : front) {
    const Sprite* sprite = dynamic_cast<Sprite*>(placed.widget);
    if (!sprite) continue;
    const auto report = [&](std::string_view what) {
      faults.push_back(fmt::format("{} {}", sprite->Owner().Path(), what));
    };
    if (sprite->IsMissing()) report("lacks the sprite " + sprite->SpriteName());
    if (!dynamic_cast<const Button*>(sprite)) continue;

    if (LeavesScreen(placed.Bounds(), placed)) report("is off the screen");
    if (std::min(sprite->size.x, sprite->size.y) < kSmallestButton) report("is too small to tap");
    // Another layer may lie over a button on purpose; its own layer may not.
    const auto cover = std::find_if(front.rbegin(), front.rend(), [&](const PlacedWidget& other) {
      return other.layer == placed.layer && other.Takes(placed.Bounds().Centre());
    });
    if (placed.Takes(placed.Bounds().Centre()) && !cover->widget->Owner().IsWithin(sprite->Owner())) {
      report("is covered by " + cover->widget->Owner().Path());
    }
  }
}

}  // namespace

Widget* Find(std::string_view path) {
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  for (const PlacedWidget& placed : all | std::views::reverse) {
    if (IsOnPath(placed.widget->Owner(), path)) return placed.widget;
  }
  return nullptr;
}

bool Shows(std::string_view path) { return ShowsBelow(*Service<Runtime>().SceneRoot().Parent(), path); }

bool Reads(std::string_view text) {
  return std::ranges::any_of(Service<Canvas>().Arrange(), [text](const PlacedWidget& placed) {
    Label* label = dynamic_cast<Label*>(placed.widget);
    return label && label->Text().find(text) != std::string::npos;
  });
}

std::optional<glm::vec2> Reach(std::string_view path) {
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  for (const PlacedWidget& placed : all | std::views::reverse) {
    if (!IsOnPath(placed.widget->Owner(), path)) continue;
    if (const auto point = PointOn(placed, all)) return point;
  }
  return std::nullopt;
}

std::vector<Control> Controls() {
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  std::vector<Control> controls;
  for (const PlacedWidget& placed : all) {
    if (!placed.widget->IsControl()) continue;
    if (const auto point = PointOn(placed, all)) controls.push_back({placed.widget, *point});
  }
  return controls;
}

std::string Describe() {
  std::string lines = "scene " + Service<Runtime>().SceneName();
  for (const Control& control : Controls()) lines += "\n  control " + control.widget->Owner().Path();
  for (const PlacedWidget& placed : InFront()) {
    Label* label = dynamic_cast<Label*>(placed.widget);
    if (label && !label->Text().empty()) lines += fmt::format("\n  text {:?}", label->Text());
  }
  return lines;
}

std::vector<std::string> Faults() {
  const std::vector<PlacedWidget> front = InFront();
  std::vector<std::string> faults;
  CheckLabels(front, faults);
  CheckSprites(front, faults);
  return faults;
}

}  // namespace tenfold::screen
