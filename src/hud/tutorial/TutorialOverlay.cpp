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

void MoveTo(Object& object, glm::vec2 point) { object.SetPosition({point, 0}); }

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
  widget.SetSize(area.Size());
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
  _Obj[MiddleDialogue]->SetPosition(_Obj[MiddleDialogue]->position + _Correction);
  bubbleCorrection_ = _Correction;
  _Label[MiddleInfo]->SetText(TextOf(_Info));
}

void TutorialMgr::OffMiddleDialogue() { _Obj[MiddleDialogue]->SetShown(false); }

void TutorialMgr::SetObject(Object* object, bool hiding) {
  if (lifted_ && hiding && lifted_.Get() != object) lifted_->SetShown(false);
  lifted_ = object;
  Service<Canvas>().Lift(object, DepthOf(*_Visible[Middle]) + 1);
}

void TutorialMgr::OnTouchIcon(glm::vec3 _Correction, bool takesTaps) {
  _Obj[TouchIcon]->SetShown(true);
  touchCorrection_ = _Correction;
  PutTouchIcon();
  handTurnedFor_ = glm::vec2(NAN);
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
  bubble.Owner().SetPosition(bubble.Owner().position + bubbleCorrection_);
  const glm::vec2 half = bubble.size / 2.0f;
  const glm::vec2 centre(bubble.Owner().position);
  const bool above = centre.y > subject.Centre().y;

  const float reach = half.x - kTailInset;
  MoveTo(*tail_, {std::clamp(subject.Centre().x - centre.x, -reach, reach), above ? -half.y : half.y});
  tail_->SetScale({tail_->scale.x, above ? 1 : -1, tail_->scale.z});
}

void TutorialMgr::PutTouchIcon() {
  _Obj[TouchIcon]->SetWorldPosition(lifted_->WorldPosition());
  _Obj[TouchIcon]->SetPosition(_Obj[TouchIcon]->position + touchCorrection_);
}

// It follows the lifted object while that object's screen slides or grows into place.
void TutorialMgr::PlaceTouchIcon(const Rect& control) {
  constexpr float kFrameWidth = 6;
  if (!lifted_ || !_Obj[TouchIcon]->IsShown()) return;
  Cover(*highlight_, control.Grown(kFrameWidth).Intersection(Canvas::kScreen));
  PutTouchIcon();
  Cover(*_ArrowCollider, Rect::Around(glm::vec2(hand_->position), tapArea_));
  const glm::vec2 ring(hand_->WorldPosition());
  if (ring != handTurnedFor_) TurnHand(ring);
}

// The hand reaches in to the ring from whichever side hides the fewest words and the least of the portraits, even
// from beyond the screen's edge; of equals, from the lower right.
void TutorialMgr::TurnHand(glm::vec2 ring) {
  // What the bobbing hand covers in its own space as Tutorial.xml draws it, reaching in from the lower right; the
  // other sides mirror it. A face counts less than words.
  constexpr Rect kHandReach{{-4, -82}, {66, 0}};
  constexpr float kPortraitWeight = 0.1f;
  handTurnedFor_ = ring;

  std::vector<Rect> words, portraits;
  for (const PlacedWidget& placed : Service<Canvas>().Arrange()) {
    if (placed.opacity <= 0 || placed.widget->Owner().IsWithin(*hand_)) continue;
    Label* const label = placed.widget->AsLabel();
    if (label && !label->Layout().letters.empty()) {
      words.push_back(label->Layout().extent.Transformed(placed.transform).Intersection(placed.clip));
    }
    // The art drawn from a texture rather than the kit's sprites: Pip, a hero's face, a scene.
    const Sprite* const sprite = placed.widget->AsSprite();
    if (sprite && sprite->SpriteName().empty() && ShowsPicture(*sprite, placed.opacity)) {
      portraits.push_back(placed.Bounds().Intersection(placed.clip));
    }
  }
  const auto hides = [&](glm::vec2 side) {
    const glm::vec2 mirror(side.x, -side.y);
    const glm::vec2 one = ring + kHandReach.min * mirror, other = ring + kHandReach.max * mirror;
    const Rect hand{glm::min(one, other), glm::max(one, other)};
    const auto shared = [&hand](const Rect& under) {
      const Rect both = under.Intersection(hand);
      return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
    };
    float hidden = 0;
    for (const Rect& word : words) hidden += shared(word);
    for (const Rect& portrait : portraits) hidden += kPortraitWeight * shared(portrait);
    return hidden;
  };
  float fewest = INFINITY;
  glm::vec2 best{1, -1};
  for (const glm::vec2 side : {glm::vec2(1, -1), glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    if (const float hidden = hides(side); hidden < fewest) {
      fewest = hidden;
      best = side;
    }
  }
  hand_->SetScale({best.x, -best.y, 1});
}

}  // namespace tenfold
