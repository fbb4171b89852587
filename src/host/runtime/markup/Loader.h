#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/runtime/Object.h"
#include "host/runtime/markup/Element.h"

namespace tenfold {

class Loader;

/// An element on its way to becoming an object; what a tag's builder works with.
class LayoutNode : public Attributes {
 public:
  Object& Owner() const { return object_; }

  /// Adds a component to the object. The first one added is what `bind` on this element prefers.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T& component = object_.Add<T>(std::forward<Args>(args)...);
    if (!made_) made_ = &component;
    return component;
  }

  /// The handler that the attribute names, of the nearest class around the element that has it. Empty without the
  /// attribute.
  Action Handler(std::string_view attribute) { return HandlerNamed(Text(attribute)); }
  Action HandlerNamed(std::string_view name) const;

  /// For a tag whose children are its own data: they are not built as objects.
  const std::vector<Element>& TakeChildren();
  /// Runs once the children are built.
  void AfterChildren(std::function<void()> step) { afterChildren_ = std::move(step); }

 private:
  friend class Loader;
  LayoutNode(const Element& element, Object& object, Loader& loader)
      : Attributes(element), object_(object), loader_(loader) {}

  Object& object_;
  Loader& loader_;
  Component* made_ = nullptr;
  std::function<void()> afterChildren_;
  bool childrenTaken_ = false;
};

/// Teaches the loader a tag. Define one in the .cpp file of what the tag makes.
struct LayoutTag {
  enum class Makes {
    Object,      // A child object, with the attributes that all objects have.
    Attachment,  // Only a component, on the object of the element around it.
  };
  LayoutTag(std::string_view tag, void (*build)(LayoutNode&), Makes makes = Makes::Object);
};

/// Builds the element and all below it as a new child. Nothing wakes before everything is built and bound.
Object& Build(const Element& element, Object& parent);
/// Builds the element's children into an object that is still hidden.
void BuildChildren(const Element& element, Object& hiddenParent);

}  // namespace tenfold
