#include <algorithm>
#include <ranges>

#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/Panel.h"
#include "host/ui/Sprite.h"
#include "host/world/Particles.h"
#include "hud/tutorial/IgnoreTimeScale.h"
#include "hud/tutorial/TutorialMgr.h"

namespace tenfold {
namespace {

constexpr int kNone = -1;

bool ShowsPicture(const Widget& widget, float opacity = 1) {
  const Sprite* const sprite = widget.AsSprite();
  return sprite && sprite->color.a * opacity > 0 && (sprite->GetTexture() || !sprite->SpriteName().empty());
}

/// Where a control lies on the canvas: the first widget in it that has a size, shows a picture or takes taps, and is no
/// mere backdrop. A talk card is its card, without the speaker who stands in front of it.
std::optional<Rect> AreaOf(const Object& object) {
  if (!object.IsShown()) return std::nullopt;
  if (const Widget* widget = object.Find<Widget>();
      widget && widget->size.y > 0 && widget->size.x < kCanvasWidth && (ShowsPicture(*widget) || widget->IsControl())) {
    return widget->CanvasBounds();
  }
  for (const auto& child : object.Children()) {
    if (const std::optional<Rect> area = AreaOf(*child)) return area;
  }
  return std::nullopt;
}

void MoveTo(Object& object, glm::vec2 point) { object.position = {point, 0}; }

/// The top of the header of the window or slide-up sheet that holds the object, if it lies in one: a bubble above the
/// object goes above that, so that it does not hide the window's title.
std::optional<float> HeaderTop(const Object& object) {
  constexpr float kTitleMargin = 22;  // from the title's letters to the edge of its band
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->name == "Window") {
      if (const Widget* window = above->Find<Widget>()) return window->CanvasBounds().max.y;
    }
    if (above->name == "Sheet") {
      const Object* title = above->FindNamed("Title");
      const Widget* label = title ? title->Find<Widget>() : nullptr;
      if (label && title->IsShown()) return label->CanvasBounds().max.y + kTitleMargin;
    }
  }
  return std::nullopt;
}

void Cover(Widget& widget, const Rect& area) {
  MoveTo(widget.Owner(), area.Centre());
  widget.size = area.Size();
}

int DepthOf(const Object& object) { return object.FindBelow<Panel>()->Depth().value_or(0); }

}  // namespace

void TutorialMgr::Bind(Binder& layout) {
  NormalPopup::Bind(layout);
  layout.Setting("skip", _SkipTutorial);
  layout.Field("_Label", _Label);
  layout.Field("_Obj", _Obj);
  layout.Field("screenCatcher", screenCatcher_);
  layout.Field("_ArrowCollider", _ArrowCollider);
  layout.Field("highlight", highlight_);
  layout.Field("hand", hand_);
  layout.Field("tail", tail_);
  layout.Field("clcickParticle", clcickParticle);
  layout.Field("unpausedSparkle", unpausedSparkle_);
  layout.Handler("Click_Screen", &TutorialMgr::Click_Screen);
  layout.Handler("Click_NextStep", &TutorialMgr::Click_NextStep);
  layout.Handler("Sparkle", &TutorialMgr::Sparkle);
}

bool TutorialMgr::Covers(const Object& popup) const { return isOpen && DepthOf(popup) < DepthOf(Owner()); }

// ---- What is shown ----

void TutorialMgr::SetBottomDialogue(int _Title, int _Info) {
  _Obj[BottomDialogue]->SetShown(_Title != kNone);
  if (_Title == kNone) return;
  _Label[BottomTitle]->SetText(TextOf(_Title));
  _Label[BottomInfo]->SetText(TextOf(_Info));
}

void TutorialMgr::OnMiddleDialogue(int _Info, glm::vec3 _Position, glm::vec3 _Correction) {
  _Obj[MiddleDialogue]->SetShown(true);
  _Obj[MiddleDialogue]->SetWorldPosition(_Position);
  _Obj[MiddleDialogue]->position += _Correction;
  bubbleCorrection_ = _Correction;
  _Label[MiddleInfo]->SetText(TextOf(_Info));
}

void TutorialMgr::OffMiddleDialogue() { _Obj[MiddleDialogue]->SetShown(false); }

void TutorialMgr::SetObject(Object* object, bool hiding) {
  if (lifted_ && hiding && lifted_.Get() != object) lifted_->SetShown(false);
  lifted_ = object;
  Service<Canvas>().Lift(object, DepthOf(*_Visible[Middle]) + 1);
}

void TutorialMgr::OnTouchIcon(bool takesTaps) {
  _Obj[TouchIcon]->SetShown(true);
  highlight_->SetShown(true);
  _ArrowCollider->SetShown(takesTaps);
  screenCatcher_->SetShown(takesTaps);
}

void TutorialMgr::OffTouchIcon() {
  _Obj[TouchIcon]->SetShown(false);
  highlight_->SetShown(false);
  screenCatcher_->SetShown(true);
}

void TutorialMgr::ClearOverlay(bool hiding) {
  subject_ = nullptr;
  SetObject(nullptr, hiding);
  SetBottomDialogue(kNone, kNone);
  OffMiddleDialogue();
  OffTouchIcon();
}

void TutorialMgr::Click_Close() {
  ClearOverlay();
  Close();
}

// ---- Taps ----

void TutorialMgr::Click_Screen() {
  if (!_Obj[BottomDialogue]->IsShown() && !_Obj[MiddleDialogue]->IsShown()) return;
  PlayClick();
  Click_NextStep();
}

void TutorialMgr::Sparkle() {
  MoveTo(clcickParticle->Owner(), Service<Canvas>().Pointer());
  clcickParticle->Play();
}

// ---- Where it is shown ----

// Every frame, because screens slide and grow into place.
void TutorialMgr::OnAfterFrame() {
  if (!isOpen) return;
  constexpr float kPausedScale = 0.01f;
  unpausedSparkle_->SetEnabled(GameClock().Scale() < kPausedScale);
  const std::optional<Rect> subject = subject_ ? AreaOf(*subject_) : std::nullopt;
  PlaceBottomDialogue(subject);
  if (!subject) return;
  PlaceMiddleDialogue(*subject);
  PlaceTouchIcon(*subject);
}

// It moves up if it would hide its subject. Over a window or sheet it goes to the top of the screen, above the window's
// title; else just below the top bar, where Pip may reach into the bar and her words stay clear of the stage banner.
void TutorialMgr::PlaceBottomDialogue(const std::optional<Rect>& subject) {
  constexpr float kTopBarHeight = 78;
  Widget& dialogue = _Obj[BottomDialogue]->Get<Widget>();
  const glm::vec2 atBottom(0, Canvas::kScreen.min.y + dialogue.size.y / 2);
  const bool hidesSubject = subject && !Rect::Around(atBottom, dialogue.size).Intersection(*subject).IsEmpty();
  if (!hidesSubject) return MoveTo(dialogue.Owner(), atBottom);
  const bool inWindow = subject_ && HeaderTop(*subject_);
  MoveTo(dialogue.Owner(), {0, Canvas::kScreen.max.y - (inWindow ? 0 : kTopBarHeight) - dialogue.size.y / 2});
}

// It keeps its place beside its subject while the subject's screen slides or grows into place. The tail points from
// the bubble's nearer edge at the subject.
void TutorialMgr::PlaceMiddleDialogue(const Rect& subject) {
  constexpr float kTailInset = 40;
  Widget& bubble = _Obj[MiddleDialogue]->Get<Widget>();
  bubble.Owner().SetWorldPosition(subject_->WorldPosition());
  bubble.Owner().position += bubbleCorrection_;
  const glm::vec2 half = bubble.size / 2.0f;
  const glm::vec2 centre(bubble.Owner().position);
  const bool above = centre.y > subject.Centre().y;

  const float reach = half.x - kTailInset;
  MoveTo(*tail_, {std::clamp(subject.Centre().x - centre.x, -reach, reach), above ? -half.y : half.y});
  tail_->scale.y = above ? 1 : -1;
}

// The ring lies well inside one of the control's marks, and the hand reaches in from whichever side hides the fewest
// words and the least of the control's portraits, even from beyond the screen's edge. Of equals, a button wins, then
// the smallest mark, at its middle before its sides and corners: so a button is pointed at itself or its icon, a large
// card at its picture, and Pip's talk card at the chevron that says a tap goes on.
void TutorialMgr::PlaceTouchIcon(const Rect& control) {
  constexpr float kFrameWidth = 6;
  // The ring at rest and at its widest, and what the bobbing hand covers, in the hand's own space as Tutorial.xml draws
  // them: it reaches in from the lower right, and the other sides mirror it.
  constexpr float kRingRadius = 16;
  constexpr float kWidestRing = 20;
  constexpr Rect kHandReach{{-4, -82}, {66, 0}};
  // Hidden words count most under the ring, which is drawn over them, and a face less than words.
  constexpr float kRingWeight = 4;
  constexpr float kPortraitWeight = 0.1f;
  // How far inside a mark the ring's middle must lie to be on it rather than on its rim or corner: well inside, or
  // within its middle half if it is small; but a button's ends are narrow rims, so that the ring may keep off its
  // caption.
  constexpr float kButtonRim = 8;
  constexpr float kWellInside = 28;
  constexpr glm::vec2 kLargestButton{320, 120};
  // A ring this much further in than that keeps clear of rounding.
  constexpr float kLeeway = 2;
  Cover(*highlight_, control.Grown(kFrameWidth).Intersection(Canvas::kScreen));

  std::vector<Rect> words, portraits;
  struct Piece {
    Rect seen;
    glm::vec2 inset;  // The least by which the ring's middle lies inside it to lie on it.
    bool isButton;
  };
  std::vector<Piece> pieces;  // What the control shows, from back to front.
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    Label* const label = placed.widget->AsLabel();
    if (label && placed.opacity > 0 && !label->Layout().letters.empty() && !label->Owner().IsWithin(*hand_)) {
      words.push_back(label->Layout().extent.Transformed(placed.transform).Intersection(placed.clip));
    }
    const Rect seen = placed.Bounds().Intersection(placed.clip);
    const bool backdrop = seen.Grown(1).Intersection(Canvas::kScreen) == Canvas::kScreen;
    if (!placed.widget->Owner().IsWithin(*subject_) || label || backdrop || seen.IsEmpty()) continue;
    const bool isButton = placed.widget->IsControl() && glm::all(glm::lessThanEqual(seen.Size(), kLargestButton));
    if (ShowsPicture(*placed.widget, placed.opacity) || placed.widget->IsControl()) {
      glm::vec2 inset = glm::min(glm::vec2(kWellInside), seen.Size() / 4.0f);
      const int along = seen.Size().x >= seen.Size().y ? 0 : 1;
      if (isButton) inset[along] = std::min(kButtonRim, inset[along]);
      pieces.push_back({seen, inset, isButton});
    }
    // The art drawn from a texture rather than the kit's sprites: Pip, a hero's face, a scene.
    const Sprite* const sprite = placed.widget->AsSprite();
    if (sprite && sprite->SpriteName().empty() && ShowsPicture(*sprite, placed.opacity)) portraits.push_back(seen);
  }
  const auto liesOn = [&](glm::vec2 point) {
    const auto front = std::ranges::find_if(pieces | std::views::reverse,
                                            [&](const Piece& piece) { return piece.seen.Contains(point); });
    return front != (pieces | std::views::reverse).end() &&
           Rect{front->seen.min + front->inset, front->seen.max - front->inset}.Contains(point);
  };

  // What lies in the way of the pointer placed at that point, reaching in from that side.
  const auto hides = [&](glm::vec2 point, glm::vec2 side) {
    const glm::vec2 mirror(side.x, -side.y);
    const glm::vec2 one = point + kHandReach.min * mirror, other = point + kHandReach.max * mirror;
    const Rect hand{glm::min(one, other), glm::max(one, other)};
    const Rect ring = Rect::Around(point, glm::vec2(2 * kWidestRing));
    const auto shared = [](const Rect& under, const Rect& over) {
      const Rect both = under.Intersection(over);
      return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
    };
    // The hand may come in from beyond the screen's edge; the ring must be in sight.
    float hidden = ring.Intersection(Canvas::kScreen) == ring ? 0 : kCanvasWidth * kCanvasHeight;
    for (const Rect& word : words) hidden += shared(word, hand) + kRingWeight * shared(word, ring);
    for (const Rect& portrait : portraits) hidden += kPortraitWeight * shared(portrait, hand);
    return hidden;
  };

  // Beads and badges smaller than the ring are not pointed at.
  std::vector<Piece> marks;
  std::ranges::copy_if(pieces, std::back_inserter(marks), [](const Piece& piece) {
    return std::min(piece.seen.Size().x, piece.seen.Size().y) >= 2 * kRingRadius;
  });
  std::ranges::stable_sort(marks, std::less{}, [](const Piece& mark) {
    return std::pair(!mark.isButton, mark.seen.Size().x * mark.seen.Size().y);
  });
  // From a mark's middle out to its sides and corners, and halfway there.
  static const std::vector<glm::vec2> kTowards = [] {
    std::vector<glm::vec2> towards;
    for (int x = -2; x <= 2; ++x) {
      for (int y = -2; y <= 2; ++y) towards.emplace_back(x / 2.0f, y / 2.0f);
    }
    std::ranges::stable_sort(towards, std::less{}, [](glm::vec2 way) { return std::abs(way.x) + std::abs(way.y); });
    return towards;
  }();
  float fewest = INFINITY;
  glm::vec2 bestPoint = control.Centre(), bestSide{1, -1};
  for (const Piece& mark : marks) {
    const glm::vec2 reach = glm::max(mark.seen.Size() / 2.0f - mark.inset - kLeeway, 0.0f);
    for (const glm::vec2 towards : kTowards) {
      const glm::vec2 point = mark.seen.Centre() + towards * reach;
      if (!control.Contains(point) || !liesOn(point)) continue;
      for (const glm::vec2 side : {glm::vec2(1, -1), glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        if (const float hidden = hides(point, side); hidden < fewest) {
          fewest = hidden;
          bestPoint = point;
          bestSide = side;
        }
      }
    }
  }
  MoveTo(*hand_, bestPoint);
  hand_->scale = {bestSide.x, -bestSide.y, 1};
  Cover(*_ArrowCollider, Rect::Around(bestPoint, tapArea_));
}

}  // namespace tenfold
