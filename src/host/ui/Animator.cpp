/*
 * Runs keyframed states. Read fills the states and transitions from the layout; later frames
 * change nothing in them but the objects that the tracks have looked up. A frame first tries the
 * transitions, and otherwise moves time_ on, poses the tracks, calls the events it has passed and
 * follows the state's next one. Every change of state goes through Enter, which restarts time_ and
 * poses at once.
 */
#include "host/ui/Animator.h"

#include <ranges>

#include "host/platform/Format.h"
#include "host/runtime/Clock.h"
#include "host/runtime/markup/Loader.h"

namespace tenfold {
namespace {

const LayoutTag kAnimatorTag(
    "animator", [](LayoutNode& node) { node.Add<Animator>().Read(node); }, LayoutTag::Makes::Attachment);

}  // namespace

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &State::name);
  if (found == states_.end()) throw std::invalid_argument(fmt::format("{} has no state {}", Owner().Path(), state));
  Enter(static_cast<int>(found - states_.begin()));
}

void Animator::Enter(int state) {
  current_ = state;
  time_ = 0;
  Pose();
}

void Animator::OnAfterFrame() {
  // A state entered here stays at time 0 for this frame.
  if (TakeTransition()) return;
  const State& state = states_[current_];
  const float before = time_;
  const float after = time_ += onGameTime_ ? GameClock().Delta() : GameClock().RealDelta();
  // The frame that passes the end still poses, so the last keys are reached. After it, a state
  // that does not loop leaves its objects alone.
  if (before <= state.length || state.loops) Pose();

  for (const Event& event : state.events) {
    // The span includes its start but not its end, so an event on the border of two frames is
    // called once.
    if (event.time >= before && event.time < after) event.call();
  }
  // An event may have called Play, which sets time_ back to 0; the state chosen there then stands.
  if (time_ == after && after >= state.length && !state.next.empty()) Play(state.next);
}

bool Animator::TakeTransition() {
  const auto holds = [this](const Condition& condition) {
    const auto found = parameters_.find(condition.parameter);
    // A parameter that is not set counts as 0, and a trigger waits for 1.
    return (found == parameters_.end() ? 0 : found->second) == condition.value.value_or(1);
  };
  for (const Transition& transition : transitions_) {
    // Without a "from", a transition does not lead into the state that already runs, which would
    // restart it in every frame while its conditions hold.
    const bool applies = transition.from.empty() ? transition.to != StateName() : transition.from == StateName();
    if (!applies || !std::ranges::all_of(transition.conditions, holds)) continue;
    // Triggers are used up once all conditions hold, not when one alone is met.
    for (const Condition& condition : transition.conditions) {
      if (!condition.value) parameters_.erase(condition.parameter);
    }
    Play(transition.to);
    return true;
  }
  return false;
}

void Animator::Pose() {
  State& state = states_[current_];
  // time_ itself keeps growing in a loop. fmod by a length of 0 would give no number.
  const float time = state.loops && state.length > 0 ? std::fmod(time_, state.length) : time_;
  for (Track& track : state.tracks) {
    if (!track.object) track.object = track.target.empty() ? &Owner() : Owner().FindNamed(track.target);
    if (!track.object) throw MarkupError(fmt::format("{}: there is no object {}", track.where, track.target));

    // Finds the first key after this time. With keys at 0 and 0.5, a time of 0.2 lies 0.4 of the
    // way between them, before easing. Outside the keys the nearest one holds, and Shown switches
    // without blending. The search needs keys in rising order of time.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
    const Key& last = next == track.keys.begin() ? *next : next[-1];
    glm::vec4 value = last.value;
    if (next != track.keys.begin() && next != track.keys.end() && track.property != Property::Shown) {
      value = glm::mix(last.value, next->value, Eased(track.ease, (time - last.time) / (next->time - last.time)));
    }
    SetProperty(*track.object, track.property, value);
  }
}

void Animator::Read(LayoutNode& node) {
  node.Read("gameTime", onGameTime_);
  for (const Element& child : node.TakeChildren()) {
    if (child.tag == "state") {
      states_.push_back(ReadState(child, node));
    } else if (child.tag == "transition") {
      transitions_.push_back(ReadTransition(child));
    } else {
      child.Fail("cannot stand in an animator");
    }
  }
  // Enter(0) and the getters index states_ without a check, so there must be a first state.
  if (states_.empty()) node.Fail("needs a state");
}

Animator::State Animator::ReadState(const Element& element, LayoutNode& node) {
  Attributes attributes(element);
  State state{.name = attributes.Require<std::string>("name"),
              .length = attributes.Get("length", 0.0f),
              .loops = attributes.Get("loop", false),
              .next = attributes.Text("next")};
  attributes.RejectUnread();
  for (const Element& child : element.children) {
    if (child.tag == "track") {
      // The length grows to the last key of each track: 0.5 with a key at 0.8 becomes 0.8. Events
      // do not lengthen it.
      state.length = std::max(state.length, state.tracks.emplace_back(ReadTrack(child)).keys.back().time);
    } else if (Attributes event(child); child.tag == "event") {
      state.events.push_back({event.Require<float>("at"), node.HandlerNamed(event.Require<std::string>("call"))});
      event.RejectUnread();
    } else {
      child.Fail("cannot stand in a state");
    }
  }
  return state;
}

Animator::Track Animator::ReadTrack(const Element& element) {
  Attributes attributes(element);
  Track track{attributes.Text("target"), element.where, ReadProperty(attributes), ReadEase(attributes, Ease::InOut)};
  const auto keys = attributes.Require<std::string>("keys");
  attributes.RejectUnread();
  for (const auto part : std::views::split(keys, ';')) {
    const std::string_view key(part.begin(), part.end());
    const std::size_t colon = key.find(':');
    const std::optional<float> time = TryParse<float>(key.substr(0, colon));
    const std::size_t value = key.find_first_not_of(' ', colon + 1);
    if (colon == key.npos || value == key.npos || !time) element.Fail("needs keys like \"0: 1 1; 0.5: 2 2\"");
    track.keys.push_back({*time, ParseValue(track.property, key.substr(value), attributes)});
  }
  // Pose and ReadState both rely on a track having at least one key.
  if (track.keys.empty()) element.Fail("needs a key");
  return track;
}

Animator::Transition Animator::ReadTransition(const Element& element) {
  Attributes attributes(element);
  Transition transition{attributes.Text("from"), attributes.Require<std::string>("to")};
  const auto when = attributes.Require<std::string>("when");
  attributes.RejectUnread();
  for (const std::string_view word : Words(when)) {
    const std::size_t equals = word.find('=');
    Condition& condition = transition.conditions.emplace_back(Condition{std::string(word.substr(0, equals))});
    // A bare word is a trigger. "fire speed=3 ready=false" wants fire at 1, speed at 3 and ready
    // at 0.
    if (equals == word.npos) continue;
    const std::string_view value = word.substr(equals + 1);
    condition.value = value == "true" ? 1 : value == "false" ? 0 : TryParse<int>(value);
    if (!condition.value) element.Fail("compares a parameter with something that is no whole number");
  }
  return transition;
}

}  // namespace tenfold
