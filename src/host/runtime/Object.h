#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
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

  // The placement within the parent.
  glm::vec3 position{0};
  glm::vec3 angles{0};  // Degrees: pitch about X, yaw about Y, roll about Z. Roll applies first, yaw last.
  glm::vec3 scale{1};

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 point);
  glm::vec3 ToWorld(glm::vec3 localPoint) const;
  glm::vec3 ToLocal(glm::vec3 worldPoint) const;
  /// From 0 up to 360: 0 faces +Z and 90 faces +X.
  float Yaw() const;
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
  /// whenever one of these is shown again or takes its first widget.
  std::uint64_t Rearranged() const { return rearranged_; }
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

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Widget* widget_ = nullptr;  // The first of the components that is a widget.
  std::uint64_t rearranged_ = 0;
  bool shown_ = true;
  bool visible_ = true;
  bool dying_ = false;
};

}  // namespace tenfold
