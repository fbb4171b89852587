#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/Object.h"
#include "host/runtime/markup/Element.h"

namespace tenfold {

/// Joins a class to its layout. In Component::Bind the class names what the layout must fill and may call.
class Binder {
 public:
  enum class Need { Required, Optional };

  /// What a `bind` attribute points at: an object, and the component that the element itself made, if any.
  struct Target {
    Object* object;
    Component* component;
  };

  Binder(Component& component, Attributes& attributes) : component_(component), attributes_(&attributes) {}

  /// Filled by `bind="name"` on an element below the class. T is Object or a component of that element.
  template <class T>
  void Field(std::string_view name, Ref<T>& field, Need need = Need::Required) {
    fields_.push_back({std::string(name), need, 1, [&field](int, Target target) { return Fill(field, target); }});
  }

  /// Filled by `bind="name[2]"`, or in document order by `bind="name"`. There may be no gaps.
  template <class T>
  void Field(std::string_view name, List<Ref<T>>& field, Need need = Need::Required) {
    fields_.push_back({std::string(name), need, kAnyCount, [&field](int index, Target target) {
                         if (index >= field.Count()) field.resize(index + 1);
                         return Fill(field[index], target);
                       }});
  }

  template <class T, std::size_t N>
  void Field(std::string_view name, Array<Ref<T>, N>& field, Need need = Need::Required) {
    fields_.push_back(
        {std::string(name), need, N, [&field](int index, Target target) { return Fill(field[index], target); }});
  }

  /// Read from the attribute of that name on the class's own element; left as it is if there is none.
  template <class T>
  void Setting(std::string_view name, T& value) {
    attributes_->Read(name, value);
  }

  /// Called by `tap="name"` and the like, and by Object::SendMessage. A later handler of a name replaces an earlier.
  template <class T>
  void Handler(std::string_view name, void (T::*method)()) {
    AddHandler(name, [self = static_cast<T*>(&component_), method](int) { (self->*method)(); });
  }

  /// Called by `tap="name(2)"`.
  template <class T, Index Argument>
  void Handler(std::string_view name, void (T::*method)(Argument)) {
    AddHandler(name, [self = static_cast<T*>(&component_), method](int argument) {
      (self->*method)(static_cast<Argument>(argument));
    });
  }

 private:
  friend class Loader;
  static constexpr int kAnyCount = -1;

  struct Slot {
    std::string name;
    Need need;
    int count;
    std::function<bool(int index, Target)> fill;
    std::vector<bool> filled;
  };

  template <class T>
  static bool Fill(Ref<T>& field, Target target) {
    if constexpr (std::same_as<T, Object>) {
      field = target.object;
    } else {
      T* own = dynamic_cast<T*>(target.component);
      field = own ? own : target.object->Find<T>();
    }
    return static_cast<bool>(field);
  }

  void AddHandler(std::string_view name, std::function<void(int)> call);
  /// Empty if the class has no handler of that name.
  Action HandlerCall(std::string_view name, int argument) const;

  Component& component_;
  Attributes* attributes_;  // Valid only during Component::Bind.
  std::vector<Slot> fields_;
};

using ClassFactory = Component& (*)(Object&);
void RegisterClass(std::string_view name, ClassFactory factory);

/// Lets layouts say `class="name"`. Define one in the class's .cpp file:
///   const LayoutClass<QuitMgr> kQuitMgr("QuitMgr");
template <class T>
struct LayoutClass {
  explicit LayoutClass(std::string_view name) {
    RegisterClass(name, [](Object& object) -> Component& { return object.Add<T>(); });
  }
};

}  // namespace tenfold
