#include "core/device/ResourceMgr.h"
#include "core/sheets/TextLookup.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Binder.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "host/ui/Panel.h"
#include "host/world/Particles.h"
#include "hud/tutorial/IgnoreTimeScale.h"
#include "hud/tutorial/TutorialMgr.h"

namespace tenfold {
namespace {

constexpr float kScreenMargin = 16;
constexpr int kNone = -1;

/// Where a control lies on the canvas: the first widget in it that has a size and is no mere backdrop.
std::optional<Rect> AreaOf(const Object& object) {
  if (!object.IsShown()) return std::nullopt;
  if (const Widget* widget = object.Find<Widget>(); widget && widget->size.y > 0 && widget->size.x < kCanvasWidth) {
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

int DepthOf(const Object& object) { return object.FindBelow<Panel>()->depth.value_or(0); }

/// The guide has a few chirps, and always the same one for the same words.
void Chirp(int text) {
  constexpr int kFirstVoice = 30;
  constexpr int kVoices = 4;
  for (int voice = 0; voice < kVoices; ++voice) ResourceMgr::Instance()->StopSound("Voice", kFirstVoice + voice);
  ResourceMgr::Instance()->PlaySound("Voice", kFirstVoice + text % kVoices);
}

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

void TutorialMgr::SetBottomDialogue(int title, int info) {
  _Obj[BottomDialogue]->SetShown(title != kNone);
  if (title == kNone) return;
  _Label[BottomTitle]->SetText(TextOf(title));
  _Label[BottomInfo]->SetText(TextOf(info));
  Chirp(info);
}

void TutorialMgr::OnMiddleDialogue(int info) {
  _Obj[MiddleDialogue]->SetShown(true);
  _Label[MiddleInfo]->SetText(TextOf(info));
  Chirp(info);
}

void TutorialMgr::OffMiddleDialogue() { _Obj[MiddleDialogue]->SetShown(false); }

void TutorialMgr::SetObject(Object* object) { Service<Canvas>().Lift(object, DepthOf(*_Visible[Middle]) + 1); }

void TutorialMgr::OnTouchIcon(bool takesTaps) {
  _Obj[TouchIcon]->SetShown(true);
  _ArrowCollider->SetShown(takesTaps);
  screenCatcher_->SetShown(takesTaps);
}

void TutorialMgr::OffTouchIcon() {
  _Obj[TouchIcon]->SetShown(false);
  screenCatcher_->SetShown(true);
}

void TutorialMgr::ClearOverlay() {
  subject_ = nullptr;
  SetObject(nullptr);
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

// Above its subject if there is room, and else below.
void TutorialMgr::PlaceMiddleDialogue(const Rect& subject) {
  constexpr float kGap = 22;
  constexpr float kTailInset = 40;
  Widget& bubble = _Obj[MiddleDialogue]->Get<Widget>();
  const glm::vec2 half = bubble.size / 2.0f;
  const glm::vec2 limit = Canvas::kScreen.max - kScreenMargin - half;
  const bool above = subject.max.y + kGap + half.y <= limit.y;
  float aboveY = subject.max.y + kGap + half.y;
  if (const std::optional<float> header = HeaderTop(*subject_); header && *header + kGap + half.y <= limit.y) {
    aboveY = std::max(aboveY, *header + kGap + half.y);
  }
  const glm::vec2 centre(std::clamp(subject.Centre().x, -limit.x, limit.x),
                         above ? aboveY : subject.min.y - kGap - half.y);
  MoveTo(bubble.Owner(), centre);

  const float reach = half.x - kTailInset;
  MoveTo(*tail_, {std::clamp(subject.Centre().x - centre.x, -reach, reach), above ? -half.y : half.y});
  tail_->scale.y = above ? 1 : -1;
}

// The ring lies on the control and the hand reaches in from whichever side hides the fewest words, on the screen or in
// the tutorial's own bubbles, even from beyond the screen's edge; of equals, the first of the places below.
void TutorialMgr::PlaceTouchIcon(const Rect& control) {
  constexpr float kFrameWidth = 4;
  constexpr float kSmallestTapArea = 150;
  constexpr float kFingertipInset = 24;
  // The ring at its widest and the bobbing hand, in the hand's own space as Tutorial.xml draws them: it reaches in from
  // the lower right, and the other sides mirror it.
  constexpr Rect kHandReach{{-30, -97}, {87, 30}};
  Cover(*highlight_, control.Grown(kFrameWidth).Intersection(Canvas::kScreen));
  Cover(*_ArrowCollider, Rect::Around(control.Centre(), glm::max(control.Size(), kSmallestTapArea)));

  std::vector<Rect> words;
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    auto* label = dynamic_cast<Label*>(placed.widget);
    if (label && placed.opacity > 0 && !label->Layout().letters.empty() && !label->Owner().IsWithin(*hand_)) {
      words.push_back(label->Layout().extent.Transformed(placed.transform).Intersection(placed.clip));
    }
  }
  // Where a word lies in the way of the pointer placed at that point, reaching in from that side.
  const auto hides = [&](glm::vec2 point, glm::vec2 side) {
    const glm::vec2 mirror(side.x, -side.y);
    const glm::vec2 one = point + kHandReach.min * mirror, other = point + kHandReach.max * mirror;
    const Rect area{glm::min(one, other), glm::max(one, other)};
    // The hand may come in from beyond the screen's edge; the ring must be in sight.
    const Rect ring = Rect::Around(point, glm::vec2(-2 * kHandReach.min.x));
    float hidden = ring.Intersection(Canvas::kScreen) == ring ? 0 : kCanvasWidth * kCanvasHeight;
    for (const Rect& word : words) {
      const Rect shared = word.Intersection(area);
      if (!shared.IsEmpty()) hidden += shared.Size().x * shared.Size().y;
    }
    return hidden;
  };

  const glm::vec2 inset = glm::min(control.Size() / 4.0f, kFingertipInset);
  const glm::vec2 reach = control.Size() / 2.0f - inset;
  float fewest = INFINITY;
  glm::vec2 bestPoint{0}, bestSide{0};
  for (const glm::vec2 corner :
       {glm::vec2(0), glm::vec2(1, -1), glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    for (const glm::vec2 side : {glm::vec2(1, -1), glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      const glm::vec2 point = control.Centre() + corner * reach;
      if (const float hidden = hides(point, side); hidden < fewest) {
        fewest = hidden;
        bestPoint = point;
        bestSide = side;
      }
    }
  }
  MoveTo(*hand_, bestPoint);
  hand_->scale = {bestSide.x, -bestSide.y, 1};
}

}  // namespace tenfold
