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
  unpausedSparkle_->SetEnabled(GameClock().Scale() == 0);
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

// The hand comes from below and from the right, unless the screen ends there.
void TutorialMgr::PlaceTouchIcon(const Rect& control) {
  constexpr float kFrameWidth = 8;
  constexpr float kSmallestTapArea = 150;
  constexpr float kHandLength = 100;
  constexpr float kFingertipInset = 24;
  Cover(*highlight_, control.Grown(kFrameWidth).Intersection(Canvas::kScreen));
  Cover(*_ArrowCollider, Rect::Around(control.Centre(), glm::max(control.Size(), kSmallestTapArea)));

  const bool fromBelow = control.min.y - kHandLength > Canvas::kScreen.min.y;
  const bool fromTheRight = control.max.x + kHandLength / 2 < Canvas::kScreen.max.x;
  const glm::vec2 side(fromTheRight ? 1 : -1, fromBelow ? -1 : 1);
  // Near a corner, so that the caption stays readable.
  const glm::vec2 inset = glm::min(control.Size() / 4.0f, kFingertipInset);
  MoveTo(*hand_, control.Centre() + side * (control.Size() / 2.0f - inset));
  hand_->scale = {side.x, -side.y, 1};
}

}  // namespace tenfold
