#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/NormalPopup.h"
#include "hud/tutorial/TutorialScript.h"

namespace tenfold {

class IgnoreTimeScale;
class Label;
class PlayerMgr;
class Particles;
class Widget;
struct Rect;

namespace tutorial {
struct Tutorial;
}

/// Walks a new player through the game, one tap at a time. It picks the tutorial that is due and plays its script
/// (see Tutorials.cpp) on an overlay that shades the paused game and outlives scenes.
class TutorialMgr final : public NormalPopup<TutorialMgr> {
 public:
  // ---- The director (TutorialMgr.cpp) ----

  /// Starts the first unfinished tutorial of the stage that is beginning.
  void CheckTutorial();
  /// Runs what a tap on the step on show does, and plays the next step.
  void Click_NextStep();
  /// Drops the playing tutorial unfinished, so that the next login offers it again.
  void Interrupt();

  void OnWake() override;
  void OnFrame() override;

  std::string _PlayingTutorial;  // Empty when none is.

  // ---- The overlay (TutorialOverlay.cpp) ----

  /// Whether that popup is out of the player's reach, under the open overlay.
  bool Covers(const Object& popup) const;

  void Bind(Binder& layout) override;
  void OnAfterFrame() override;

 private:
  enum Visibles { Middle, Bottom };  // The shade under the lifted control, and everything above that control.
  enum Labels { BottomTitle, BottomInfo, MiddleInfo, LabelCount };
  enum Objects { BottomDialogue, MiddleDialogue, TouchIcon, ObjectCount };

  void CanTutorial(std::string_view tutorialName);
  void TutorialStart();
  std::string RoutineName() const;
  void PlayTutorial();
  Routine PlayStep(tutorial::Step step);
  Routine WaitOut(float seconds, tutorial::Condition until);
  void Present(const tutorial::Step& step);
  void SkipToTheGifts();
  void TutorialEnd();

  /// A title of -1 hides it.
  void SetBottomDialogue(int _Title, int _Info);
  void OnMiddleDialogue(int _Info, glm::vec3 _Position, glm::vec3 _Correction);
  void OffMiddleDialogue();
  /// Lifts the object above the shade, in place of the one lifted before, which `hiding` switches off. It stays a
  /// part of its own screen.
  void SetObject(Object* object, bool hiding = false);
  /// Puts the icon at the lifted object's position, moved by `_Correction`. With `takesTaps` false, taps go through to
  /// the lifted object.
  void OnTouchIcon(glm::vec3 _Correction, bool takesTaps);
  void OffTouchIcon();
  void ClearOverlay(bool hiding = false);
  void Click_Close();
  void Click_Screen();
  void Sparkle();
  void PlaceBottomDialogue(const std::optional<Rect>& subject);
  void PlaceMiddleDialogue(const Rect& subject);
  /// At the lifted object's world position, moved by the offset of the step that showed it.
  void PutTouchIcon();
  void PlaceTouchIcon(const Rect& control);
  void TurnHand(glm::vec2 ring);

  Ref<PlayerMgr> _PlayerMgr;
  glm::vec2 tapArea_{150, 150};
  glm::vec3 bubbleCorrection_{};  // as the last step that set it left it
  glm::vec3 touchCorrection_{};
  glm::vec2 handTurnedFor_{NAN};  // where the ring lay when the hand last chose its side
  // How far the touch icon goes from the position of a button it points at, and of the bar's first hero slot, whose
  // position is the middle of its portrait and skill button together: the ring then lies on the portrait.
  glm::vec3 _ButtonCorrection{-20, 30, 0};
  glm::vec3 _HeroCorrection{-55, 24, 0};
  const tutorial::Tutorial* tutorial_ = nullptr;
  tutorial::Script script_;             // With repeated steps written out.
  tutorial::Deed _TutorialTouchAction;  // what the next tap does before the next step
  tutorial::Deed _TutorialEndAction;    // the playing tutorial's milestone, and its successor
  bool holdsClock_ = false;
  bool _SkipTutorial = false;

  Array<Ref<Label>, LabelCount> _Label;
  Array<Ref<Object>, ObjectCount> _Obj;
  Ref<Object> subject_;  // What the step points at or talks about.
  Ref<Object> lifted_;
  Ref<Widget> screenCatcher_;  // Keeps taps from the lifted object.
  Ref<Widget> _ArrowCollider;
  Ref<Widget> highlight_;
  Ref<Object> hand_;
  Ref<Object> tail_;
  Ref<Particles> clcickParticle;
  Ref<IgnoreTimeScale> unpausedSparkle_;
};

}  // namespace tenfold
