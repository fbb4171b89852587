#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/runtime/Component.h"

namespace tenfold {

class Widget;

/// A node of the scene tree, in the world or on the screen: a name, a placement, children and components.
class Object final : public Tracked {
 public:
  std::string name;
  std::string layer = "Default";

  // The placement within the parent. It is read here and set through the calls below, so that the canvas hears of
  // every change to what it has laid out. Angles are degrees: pitch about X, yaw about Y, roll about Z; roll applies
  // first, yaw last.
  const glm::vec3& position = position_;
  const glm::vec3& angles = angles_;
  const glm::vec3& scale = scale_;
  void SetPosition(glm::vec3 value);
  void SetAngles(glm::vec3 value);
  void SetScale(glm::vec3 value);

  ~Object() override;

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 point);
  glm::vec3 ToWorld(glm::vec3 localPoint) const;
  glm::vec3 ToLocal(glm::vec3 worldPoint) const;
  /// From 0 up to 360: 0 faces +Z and 90 faces +X.
  float Yaw() const;
  /// The same turn about Y, from 0 up to 360.
  static float WrapYaw(float degrees);
  /// Turns about Y alone. A point straight above or below changes nothing.
  void Face(glm::vec3 worldPoint);

  void SetShown(bool shown);
  /// Its own switch, whatever its parents do.
  bool IsShown() const { return shown_; }
  /// Shown with all its parents.
  bool IsVisible() const { return visible_; }
  /// Wakes the object and everything below it now, even if hidden.
  void Wake();
  /// Handles are absent from now on; the memory is freed at the end of the frame.
  void Destroy();

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_[CheckedIndex(index, children_.size())]; }
  Object& AddChild(std::string childName, bool shown = true);
  /// Becomes the parent's last child. The world position stays; angles and scale keep their values.
  void SetParent(Object& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const Object& ancestor) const;
  /// Grows whenever children are added to, taken from or moved among those of this object or of any below it, and
  /// whenever one of these takes its first widget.
  std::uint64_t Rearranged() const { return rearranged_; }
  /// The count of MarkRearranged over all objects.
  static std::uint64_t Rearrangements();

  /// Tells the canvas, if it watches the object, that how the object or its widget lies on the screen may have
  /// changed: its placement, whether it is shown, or what the canvas reads of its widget.
  void MarkAltered();
  /// The canvas watches the objects that it keeps a plan of, each by a number of its own; kUnwatched for none. It is
  /// the canvas's note, not the object's state.
  static constexpr int kUnwatched = -1;
  void Watch(int mark) const { watch_ = mark; }
  int Watched() const { return watch_; }
  /// Hands over the watched objects marked since the last call, each once, and no longer marked, in place of what the
  /// list held.
  static void TakeAltered(std::vector<const Object*>& into);

  /// Whether it begins a layer of its own on the canvas, as a panel with a depth does.
  void SetBeginsLayer(bool begins);
  /// Grows whenever an object that begins a layer is shown or hidden, begins or ends one, or is destroyed, and
  /// whenever any object moves to another parent: all that decides where the canvas's layers begin.
  static std::uint64_t Relayerings();
  static void MarkRelayered();

  /// The first object of that name anywhere below, or null.
  Object* FindNamed(std::string_view wanted) const;
  /// The names from the top down, for messages.
  std::string Path() const;
  void SetLayerBelow(std::string_view layerName);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Widget, T>) {
      if (!widget_) {
        widget_ = component.get();
        MarkRearranged();
      }
    }
    return static_cast<T&>(Attach(std::move(component), Component::HooksOf<T>()));
  }

  /// The object's first component of that type, or null.
  template <class T>
  T* Find() const {
    // The canvas asks every object for its widget in every frame: that one is known as it is added.
    if constexpr (std::is_same_v<std::remove_const_t<T>, Widget>) {
      return widget_;
    } else {
      for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
      }
      return nullptr;
    }
  }

  /// As Find, for a component that must be there.
  template <class T>
  T& Get() const {
    return *Ref<T>(Find<T>());
  }

  template <class T>
  T* FindAbove() const {
    if (T* found = Find<T>()) return found;
    return parent_ ? parent_->FindAbove<T>() : nullptr;
  }

  template <class T>
  T* FindBelow() const {
    if (T* found = Find<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->FindBelow<T>()) return found;
    }
    return nullptr;
  }

  /// Those of this object and all below it, hidden ones too, in tree order.
  template <class T>
  List<Ref<T>> AllBelow() const {
    List<Ref<T>> all;
    for (Component* component : ComponentsBelow(Reach::All)) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  /// Calls the handler of that name on each of the object's components that has one. False if none has.
  bool SendMessage(std::string_view handler, int argument = 0);

 private:
  friend class Runtime;
  enum class Reach { All, Shown };

  Component& Attach(std::unique_ptr<Component> component, unsigned hooks);
  std::unique_ptr<Object> Detach();
  std::vector<Component*> ComponentsBelow(Reach reach) const;
  void Gather(Reach reach, std::vector<Component*>& into) const;
  void UpdateVisibility();
  void SpreadVisibility(bool visible);
  void MarkTreeDestroyed();
  void MarkRearranged();
  /// Sets a part of the placement, and tells the canvas if that changed it.
  void Place(glm::vec3& field, glm::vec3 value);
  const glm::mat4& InverseMatrix() const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Widget* widget_ = nullptr;  // The first of the components that is a widget.
  glm::vec3 position_{0};
  glm::vec3 angles_{0};
  glm::vec3 scale_{1};
  // The placement as a matrix, and its inverse, each kept once worked out until the placement changes.
  mutable std::optional<glm::mat4> localMatrix_;
  mutable std::optional<glm::mat4> inverseMatrix_;
  mutable int watch_ = kUnwatched;
  mutable bool altered_ = false;  // It is in the list of altered objects.
  bool beginsLayer_ = false;
  std::uint64_t rearranged_ = 0;
  bool shown_ = true;
  bool visible_ = true;
  bool dying_ = false;
};

}  // namespace tenfold
