/*
 * Runs the frames and owns what they drive: the object tree, the scheduler, the input and one list
 * of components per hook. Components enter those lists through Enlist, get OnStart before their
 * frame callbacks, and are dropped once no longer live. Frame callbacks run under Guard, so a
 * standard exception from one does not stop the frame.
 */
#include "host/runtime/Runtime.h"

#include <algorithm>

#include "host/runtime/Guard.h"
#include "host/runtime/markup/Loader.h"
#include "host/runtime/markup/Markup.h"

namespace tenfold {

FrameClock& GameClock() { return Service<Runtime>().Clock(); }

Runtime::Runtime(Markup& markup) : markup_(markup) {}

void Runtime::Shutdown() {
  while (top_.ChildCount() > 0) top_.Child(top_.ChildCount() - 1).Destroy();
  Sweep();
}

void Runtime::RunFrame(float realSeconds) {
  clock_.Advance(realSeconds);
  // The request is cleared before loading, so a scene that fails is not tried again, and a request
  // made while loading stands for the next frame.
  if (requestedScene_) Guard(*this, "LoadScene", [this] { LoadScene(*std::exchange(requestedScene_, {})); });

  RunFixedSteps();

  StartNewComponents();
  input_ = std::exchange(postedInput_, {});
  const auto isBack = [](const InputEvent& event) { return event.kind == InputEvent::Kind::Back; };
  if (backKeyGrab && std::erase_if(input_, isBack) > 0) Guard(*this, "backKeyGrab", backKeyGrab);
  for (const InputEvent& event : input_) Guard(*this, "onInput", [&] { onInput(event); });

  Call(Component::kFrame, "OnFrame", &Component::OnFrame);
  scheduler_.MakeDueCalls();
  scheduler_.Resume(Scheduler::Phase::Frame);
  Call(Component::kAfterFrame, "OnAfterFrame", &Component::OnAfterFrame);
  scheduler_.Resume(Scheduler::Phase::EndOfFrame);
  Sweep();
}

void Runtime::LoadScene(const std::string& name) {
  // Looked up before the old scene goes, so a throw here leaves that one in place. The new tree is
  // built hidden, and SetShown wakes its components once it is complete.
  const Element& scene = markup_.Document("scenes/" + name + ".xml");
  scene_->Destroy();
  scene_ = &top_.AddChild(name, false);
  sceneName_ = name;
  BuildChildren(scene, *scene_);
  scene_->SetShown(true);
  onSceneLoaded();
}

Ref<Object> Runtime::Instantiate(std::string_view path, Object* parent) {
  const Element* element = markup_.Template(path);
  return element ? &Build(*element, parent ? *parent : *scene_) : nullptr;
}

int Runtime::CountInput(InputEvent::Kind kind) const {
  return static_cast<int>(std::ranges::count(input_, kind, &InputEvent::kind));
}

void Runtime::Enlist(Component& component) {
  for (unsigned hook = 0; hook < Component::kHookCount; ++hook) {
    // Picks the hooks wanted but not yet listed: with hooks 101 and listed 001 in binary, just
    // hook 2 gains an entry, so none is listed twice.
    if ((component.hooks_ & ~component.listed_) >> hook & 1) hooked_[hook].push_back(&component);
  }
  component.listed_ |= component.hooks_;
}

void Runtime::StartNewComponents() {
  constexpr unsigned kStartBit = 1 << Component::kStart;
  auto& waiting = hooked_[Component::kStart];
  for (std::size_t i = 0; i < waiting.size(); ++i) {  // Starting one may add others.
    Component& component = *waiting[i];
    component.listed_ &= ~kStartBit;
    if (!component.live_ || !(component.hooks_ & kStartBit)) continue;
    component.hooks_ &= ~kStartBit;
    Guard(component, "OnStart", [&] { component.OnStart(); });
  }
  waiting.clear();
}

void Runtime::RunFixedSteps() {
  unsteppedTime_ += clock_.Delta();
  // Time left over carries on: were the step 0.02, 0.05 would give two steps and keep 0.01. A step
  // that sets the scale to 0 ends the loop.
  for (; unsteppedTime_ >= FrameClock::kFixedStep && clock_.Scale() > 0; unsteppedTime_ -= FrameClock::kFixedStep) {
    Call(Component::kFixedStep, "OnFixedStep", &Component::OnFixedStep);
  }
}

void Runtime::Call(Component::Hook hook, std::string_view name, void (Component::*callback)()) {
  StartNewComponents();
  // The count is fixed first: a component listed during these callbacks waits for a later round,
  // after StartNewComponents has run.
  for (std::size_t i = 0, count = hooked_[hook].size(); i < count; ++i) {
    Component& component = *hooked_[hook][i];
    const bool started = !(component.hooks_ >> Component::kStart & 1);
    if (component.live_ && started) Guard(component, name, [&] { (component.*callback)(); });
  }
}

void Runtime::Sweep() {
  for (unsigned hook = 0; hook < Component::kHookCount; ++hook) {
    std::erase_if(hooked_[hook], [hook](Component* component) {
      if (!component->live_) component->listed_ &= ~(1u << hook);
      return !component->live_;
    });
  }
  scheduler_.Sweep();
  // Comes last, since sweeping the hook lists still reads the components that this frees.
  graveyard_.clear();
}

}  // namespace tenfold
