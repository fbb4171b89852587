#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/ui/Motion.h"

namespace tenfold {

class LayoutNode;
struct Element;

/// Keyframed states for the objects below it, and the rules by which one state leads to the next. It begins with
/// its first state, and with fresh parameters, whenever it is shown.
class Animator final : public Component {
 public:
  void Play(std::string_view state);
  // A transition that these satisfy is taken before the frame ends.
  void SetInt(std::string_view name, int value) { parameters_[std::string(name)] = value; }
  void SetTrigger(std::string_view name) { SetInt(name, 1); }

  const std::string& StateName() const { return states_[current_].name; }
  float StateLength() const { return states_[current_].length; }
  /// The time spent in the state, in lengths of it: 1 or more once it has played through.
  float Progress() const { return StateLength() > 0 ? time_ / StateLength() : 1; }

  void OnEnable() override { Enter(0); }
  void OnDisable() override { parameters_.clear(); }
  void OnAfterFrame() override;
  void Read(LayoutNode& node);

 private:
  struct Key {
    float time;
    glm::vec4 value;
  };
  struct Track {
    std::string target;  // The name of an object below; empty for the animator's own.
    std::string where;
    Property property;
    Ease ease;
    std::vector<Key> keys;
    Ref<Object> object;
  };
  struct Event {
    float time;
    Action call;
  };
  struct State {
    std::string name;
    float length = 0;
    bool loops = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;
  };
  struct Condition {
    std::string parameter;
    std::optional<int> value;  // None for a trigger, which is used up.
  };
  struct Transition {
    std::string from;  // Empty for any other state.
    std::string to;
    std::vector<Condition> conditions;
  };

  static State ReadState(const Element& element, LayoutNode& node);
  static Track ReadTrack(const Element& element);
  static Transition ReadTransition(const Element& element);
  void Enter(int state);
  void Pose();
  bool TakeTransition();

  List<State> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, int> parameters_;
  int current_ = 0;
  float time_ = 0;
  bool onGameTime_ = false;
};

}  // namespace tenfold
