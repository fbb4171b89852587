#include "playtest/Screen.h"

#include <array>
#include <ranges>

#include "host/runtime/Runtime.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollView.h"

namespace tenfold::screen {
namespace {

constexpr float kSmallestButton = 44;
constexpr float kFaintest = 0.05f;
// A popup that does not close on a tap beside it must darken the game behind it at least this much.
constexpr float kLeastDim = 0.4f;
// How far a popup's ribbon or badge may stand off its panel and still read as part of it.
constexpr float kPartsReach = 24;
// Two controls share a strip at least this wide before a finger could land on the wrong one.
constexpr float kLeastSharedStrip = 4;
// The pictures that mark a list's chosen entry.
constexpr std::array<std::string_view, 3> kChosenLooks{"Tab_ON", "Side_Tab_ON", "Selection"};
// A pointer is a hand that reaches in towards a ring, whose middle is the point it shows.
constexpr std::string_view kHandLook = "IconHand";
constexpr std::string_view kRingLook = "Ring";
// A control larger than this is a card, whose words describe it rather than name what a tap does.
constexpr glm::vec2 kLargestButton{320, 120};
// How far inside what it points at a pointer's tip must lie to be on it rather than on its rim or corner: well inside,
// or within its middle half if it is small; only a button's ends are narrow, as its caption fills its middle.
constexpr float kButtonRim = 8;
constexpr float kWellInside = 28;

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

bool BlocksScreen(const PlacedWidget& placed) {
  return placed.widget->TakesPointer() && placed.Bounds().Grown(1).Intersection(Canvas::kScreen) == Canvas::kScreen;
}

/// The widgets from the topmost one that blocks the whole screen onwards, less those that cannot be seen.
std::vector<PlacedWidget> InFront() {
  std::vector<PlacedWidget> front;
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    if (BlocksScreen(placed)) front.clear();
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

/// Two controls on top of each other, neither a part of the other.
void CheckControls(const std::vector<PlacedWidget>& front, std::vector<std::string>& faults) {
  std::vector<std::pair<const PlacedWidget*, Rect>> earlier;
  for (const PlacedWidget& placed : front) {
    if (!placed.widget->IsControl() || BlocksScreen(placed)) continue;
    const Rect seen = placed.Bounds().Intersection(placed.clip);
    if (seen.IsEmpty()) continue;
    const Object& owner = placed.widget->Owner();
    for (const auto& [other, area] : earlier) {
      const Object& otherOwner = other->widget->Owner();
      if (owner.IsWithin(otherOwner) || otherOwner.IsWithin(owner)) continue;
      if (seen.Intersection(area).Grown(-kLeastSharedStrip / 2).IsEmpty()) continue;
      faults.push_back(fmt::format("{} lies on the control {}", owner.Path(), otherOwner.Path()));
    }
    earlier.emplace_back(&placed, seen);
  }
}

/// The popup in front: its backdrop must dim unless a tap beside the popup closes it, and every part of it must touch
/// its panel.
void CheckPopup(const std::vector<PlacedWidget>& front, std::vector<std::string>& faults) {
  if (front.empty() || !BlocksScreen(front.front())) return;
  const PlacedWidget& backdrop = front.front();
  const Object* popup = backdrop.widget->Owner().Parent();
  if (!popup || !dynamic_cast<const Sprite*>(backdrop.widget)) return;
  if (!backdrop.widget->IsControl() && backdrop.widget->color.a * backdrop.opacity < kLeastDim) {
    faults.push_back(fmt::format("{} hardly dims the game behind it", popup->Path()));
  }

  std::vector<std::pair<const Object*, Rect>> parts;
  for (const auto& child : popup->Children()) {
    if (child.get() == &backdrop.widget->Owner()) continue;
    Rect drawn{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const PlacedWidget& placed : front) {
      if (placed.widget->Owner().IsWithin(*child) && Draws(placed)) drawn = drawn.Union(placed.Bounds());
    }
    if (!drawn.IsEmpty()) parts.emplace_back(child.get(), drawn);
  }
  const auto isPanel = [](const auto& part) {
    const auto* sprite = part.first->template Find<Sprite>();
    return sprite && sprite->SpriteName() == kPanelLook;
  };
  const auto panel = std::ranges::find_if(parts, isPanel);
  if (panel == parts.end()) return;
  for (const auto& [part, area] : parts) {
    if (part == panel->first || !area.Intersection(panel->second.Grown(kPartsReach)).IsEmpty()) continue;
    faults.push_back(fmt::format("{} stands apart from the panel {}", part->Path(), panel->first->Path()));
  }
}

/// A list's chosen entry that is cut off by the list's edge.
void CheckChosen(const std::vector<PlacedWidget>& front, std::vector<std::string>& faults) {
  for (const PlacedWidget& placed : front) {
    const auto* sprite = dynamic_cast<const Sprite*>(placed.widget);
    if (!sprite || std::ranges::find(kChosenLooks, sprite->SpriteName()) == kChosenLooks.end()) continue;
    const Object* list = placed.widget->Owner().Parent();
    while (list && !list->Find<ScrollView>()) list = list->Parent();
    if (!list) continue;
    const Rect bounds = placed.Bounds();
    if (bounds.Intersection(placed.clip.Grown(1)) == bounds) continue;
    faults.push_back(fmt::format("the chosen {} is cut off by its list", placed.widget->Owner().Path()));
  }
}

struct Pointer {
  const PlacedWidget* hand;
  glm::vec2 tip;
};

/// A pointing hand on show and the ring beside it.
std::optional<Pointer> FindPointer(const std::vector<PlacedWidget>& all) {
  const auto looksLike = [](const PlacedWidget& placed, std::string_view look) {
    const auto* sprite = dynamic_cast<const Sprite*>(placed.widget);
    return sprite && sprite->SpriteName() == look;
  };
  for (const PlacedWidget& hand : all) {
    if (!looksLike(hand, kHandLook) || hand.opacity <= kFaintest) continue;
    for (const Object* above = hand.widget->Owner().Parent(); above; above = above->Parent()) {
      const auto ring = std::ranges::find_if(all, [&](const PlacedWidget& placed) {
        return looksLike(placed, kRingLook) && placed.widget->Owner().IsWithin(*above);
      });
      if (ring != all.end()) return Pointer{&hand, ring->widget->CanvasBounds().Centre()};
    }
  }
  return std::nullopt;
}

/// A pointer beside what is lifted above the shade for the player to tap must show where to tap it: its tip lies on the
/// frontmost picture or control of it there, clear of that one's rim, and not on a corner of a large box, nor on
/// nothing at all. Words there are a fault unless they are the caption of the button pointed at.
void CheckPointer(std::vector<std::string>& faults) {
  const Object* subject = Service<Canvas>().Lifted();
  const std::vector<PlacedWidget> all = Service<Canvas>().Arrange();
  const std::optional<Pointer> pointer = FindPointer(all);
  if (!subject || !subject->IsVisible() || !pointer) return;
  const auto seenAt = [&](const PlacedWidget& placed) {
    const Rect seen = placed.Bounds().Intersection(placed.clip);
    const bool isBackdrop = placed.Bounds().Grown(1).Intersection(Canvas::kScreen) == Canvas::kScreen;
    return placed.opacity > kFaintest && !isBackdrop && !seen.IsEmpty() && seen.Contains(pointer->tip);
  };
  const auto mark = std::ranges::find_if(all | std::views::reverse, [&](const PlacedWidget& placed) {
    return placed.widget->Owner().IsWithin(*subject) && !dynamic_cast<const Label*>(placed.widget) &&
           (Draws(placed) || placed.widget->IsControl()) && seenAt(placed);
  });
  if (mark == (all | std::views::reverse).end()) {
    faults.push_back(fmt::format("the pointer points at none of {}", subject->Path()));
    return;
  }
  const Rect seen = mark->Bounds().Intersection(mark->clip);
  const bool isButton = mark->widget->IsControl() && glm::all(glm::lessThanEqual(seen.Size(), kLargestButton));
  glm::vec2 inset = glm::min(glm::vec2(kWellInside), seen.Size() / 4.0f);
  const int along = seen.Size().x >= seen.Size().y ? 0 : 1;
  if (isButton) inset[along] = std::min(kButtonRim, inset[along]);
  if (!Rect{seen.min + inset, seen.max - inset}.Contains(pointer->tip)) {
    faults.push_back(fmt::format("the pointer points at the edge of {}", mark->widget->Owner().Path()));
  }
  const Object& marked = mark->widget->Owner();
  for (const PlacedWidget& placed : all) {
    auto* label = dynamic_cast<Label*>(placed.widget);
    if (!label || label->Layout().letters.empty() || placed.opacity <= kFaintest) continue;
    if (!label->Owner().IsWithin(*subject) || (isButton && label->Owner().IsWithin(marked))) continue;
    if (label->Layout().extent.Transformed(placed.transform).Intersection(placed.clip).Contains(pointer->tip)) {
      faults.push_back(fmt::format("the pointer points at the words \"{}\" of {}", label->Text(), marked.Path()));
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

std::vector<PlacedWidget> Visible() {
  std::vector<PlacedWidget> visible;
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    const bool darkens = placed.widget->color.a * placed.opacity >= kDimmed;
    if (darkens && Draws(placed) && placed.Bounds().Grown(1).Intersection(Canvas::kScreen) == Canvas::kScreen) {
      visible.clear();
    }
    if (placed.opacity > kFaintest) visible.push_back(placed);
  }
  return visible;
}

bool Draws(const PlacedWidget& placed) {
  const auto* sprite = dynamic_cast<const Sprite*>(placed.widget);
  if (sprite) {
    return sprite->color.a * placed.opacity > kFaintest && (sprite->GetTexture() || !sprite->SpriteName().empty());
  }
  auto* label = dynamic_cast<Label*>(placed.widget);
  return label && !label->Layout().letters.empty();
}

std::vector<std::string> Faults() {
  const std::vector<PlacedWidget> front = InFront();
  std::vector<std::string> faults;
  CheckLabels(front, faults);
  CheckSprites(front, faults);
  CheckControls(front, faults);
  CheckPopup(front, faults);
  CheckChosen(front, faults);
  CheckPointer(faults);
  return faults;
}

}  // namespace tenfold::screen
