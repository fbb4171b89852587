#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/platform/Input.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Object.h"
#include "host/runtime/Scheduler.h"
#include "host/runtime/Service.h"

namespace tenfold {

class Markup;

/// The frame loop and the two trees it drives: the active scene, and the kept root that outlives scenes.
/// Reached as Service<Runtime>().
class Runtime {
 public:
  explicit Runtime(Markup& markup);
  ~Runtime() { Shutdown(); }

  /// One frame: the requested scene, fixed steps, input, frame callbacks, delayed calls, routines, after-frame
  /// callbacks, and last the freeing of what was destroyed.
  void RunFrame(float realSeconds);
  /// Destroys both trees, while the services that their components use are still there. No frame may follow.
  void Shutdown();
  FrameClock& Clock() { return clock_; }

  Object& SceneRoot() const { return *scene_; }
  Object& KeptRoot() const { return *kept_; }
  const std::string& SceneName() const { return sceneName_; }
  bool IsLoadingScene() const { return requestedScene_.has_value(); }
  /// Loads content/scenes/NAME.xml at the start of the next frame. A second request replaces the first.
  void RequestScene(std::string name) { requestedScene_ = std::move(name); }
  /// At once; not from inside a frame.
  void LoadScene(const std::string& name);

  /// A new object made from the template at that path, in the scene unless given a parent. Absent if there is none.
  Ref<Object> Instantiate(std::string_view path, Object* parent = nullptr);

  /// Queues an event for the next frame.
  void Post(InputEvent event) { postedInput_.push_back(std::move(event)); }
  /// How many events of that kind this frame has.
  int CountInput(InputEvent::Kind kind) const;
  const std::vector<InputEvent>& Input() const { return input_; }

  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  /// After the new scene has woken, before it starts.
  ActionList onSceneLoaded;
  /// Every event, before the frame callbacks: pointer and keys, but also focus and the request to close.
  CallbackList<const InputEvent&> onInput;
  /// For something that lies over the whole game: while its owner lives, it alone gets the back key.
  Action backKeyGrab;

 private:
  friend class Component;
  friend class Object;

  void Enlist(Component& component);
  void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void StartNewComponents();
  void RunFixedSteps();
  void Call(Component::Hook hook, std::string_view name, void (Component::*callback)());
  void Sweep();

  Markup& markup_;
  FrameClock clock_;
  Scheduler scheduler_{clock_};
  Provided<Runtime> providedRuntime_{*this};
  Provided<Scheduler> providedScheduler_{scheduler_};
  Provided<Markup> providedMarkup_{markup_};

  Object top_;
  Object* kept_ = &top_.AddChild("Kept");
  Object* scene_ = &top_.AddChild("Scene");
  std::string sceneName_;
  std::optional<std::string> requestedScene_;

  std::array<std::vector<Component*>, Component::kHookCount> hooked_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<InputEvent> postedInput_;
  std::vector<InputEvent> input_;
  float unsteppedTime_ = 0;
  bool quitRequested_ = false;
};

}  // namespace tenfold
