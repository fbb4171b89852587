#include "host/runtime/markup/Loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>

#include "host/runtime/markup/Binder.h"

namespace tenfold {
namespace {

struct TagEntry {
  void (*build)(LayoutNode&);
  LayoutTag::Makes makes;
};

auto& Tags() {
  static std::map<std::string, TagEntry, std::less<>> tags;
  return tags;
}

auto& Classes() {
  static std::map<std::string, ClassFactory, std::less<>> classes;
  return classes;
}

const LayoutTag kObjectTag("object", [](LayoutNode&) {});

/// "QuitMgr._Label[2]" or "Click_Tab(2)"; the class and the number are optional.
struct Address {
  std::string_view className;
  std::string_view name;
  std::optional<int> number;

  explicit Address(std::string_view text) {
    if (const std::size_t dot = text.find('.'); dot != text.npos) {
      className = text.substr(0, dot);
      text.remove_prefix(dot + 1);
    }
    const std::size_t bracket = text.find_first_of("[(");
    name = text.substr(0, bracket);
    int value = 0;
    if (bracket != text.npos && std::from_chars(text.begin() + bracket + 1, text.end(), value).ec == std::errc()) {
      number = value;
    }
  }
};

}  // namespace

/// One load: builds the objects, then fills the classes' fields and checks that none is left empty.
class Loader {
 public:
  /// Leaves the object hidden if asked to, and says whether the element wants it shown.
  Object& BuildElement(const Element& element, Object& parent, bool* wantsShown = nullptr) {
    const auto tag = Tags().find(element.tag);
    if (tag == Tags().end()) element.Fail("is not a known tag or piece");
    const bool isObject = tag->second.makes == LayoutTag::Makes::Object;

    LayoutNode node(element, isObject ? parent.AddChild(element.tag, false) : parent, *this);
    const Class* const outer = innermost_;
    if (isObject) Place(node);
    AddClasses(node);
    tag->second.build(node);
    if (std::string names = node.Text("bind"); !names.empty()) {
      bindings_.push_back({std::move(names), {&node.Owner(), node.made_}, innermost_, &element});
    }
    if (isObject) {
      const bool shown = !node.Get("hidden", false);
      wantsShown ? void(*wantsShown = shown) : node.Owner().SetShown(shown);
    }
    node.RejectUnread();

    if (!node.childrenTaken_) {
      for (const Element& child : element.children) BuildElement(child, node.Owner());
    }
    if (node.afterChildren_) node.afterChildren_();
    innermost_ = outer;
    return node.Owner();
  }

  void Finish() {
    for (const Binding& binding : bindings_) {
      for (const std::string_view word : Words(binding.names)) Fill(Address(word), binding);
    }
    for (const Class& bound : classes_) {
      for (const Binder::Slot& slot : bound.binder.fields_) CheckFilled(bound, slot);
    }
  }

  Action FindHandler(const Element& element, std::string_view text) const {
    const Address address(text);
    for (const Class* around = innermost_; around; around = around->outer) {
      if (!address.className.empty() && address.className != around->name) continue;
      if (Action call = around->binder.HandlerCall(address.name, address.number.value_or(0))) return call;
    }
    element.Fail(fmt::format("names the unknown handler {}", text));
  }

 private:
  struct Class {
    std::string name;
    const Element* element;
    const Class* outer;
    mutable Binder binder;
  };
  struct Binding {
    std::string names;
    Binder::Target target;
    const Class* innermost;
    const Element* element;
  };

  static void Place(LayoutNode& node) {
    Object& object = node.Owner();
    node.Read("name", object.name);
    node.Read("layer", object.layer);
    glm::vec3 position = object.position;
    glm::vec3 angles = object.angles;
    glm::vec3 scale = object.scale;
    node.Read("at", position);
    node.Read("x", position.x);
    node.Read("y", position.y);
    node.Read("z", position.z);
    node.Read("angles", angles);
    node.Read("scale", scale);
    object.SetPosition(position);
    object.SetAngles(angles);
    object.SetScale(scale);
  }

  void AddClasses(LayoutNode& node) {
    const std::string names = node.Text("class");
    for (const std::string_view name : Words(names)) {
      const auto factory = Classes().find(name);
      if (factory == Classes().end()) node.Fail(fmt::format("names the unknown class {}", name));
      if (!node.Has("name") && name.data() == Words(names).back().data()) node.Owner().name = name;

      Component& component = factory->second(node.Owner());
      classes_.push_back({std::string(name), &node.Source(), innermost_, Binder(component, node)});
      innermost_ = &classes_.back();
      component.Bind(innermost_->binder);
    }
  }

  static Binder::Slot* SlotOf(const Class& bound, const Address& address) {
    if (!address.className.empty() && address.className != bound.name) return nullptr;
    const auto found = std::ranges::find(bound.binder.fields_, address.name, &Binder::Slot::name);
    return found == bound.binder.fields_.end() ? nullptr : &*found;
  }

  /// The field of the nearest class around the element; one named with its class may be anywhere in the load.
  Binder::Slot& FindSlot(const Address& address, const Binding& binding) const {
    for (const Class* around = binding.innermost; around; around = around->outer) {
      if (Binder::Slot* slot = SlotOf(*around, address)) return *slot;
    }
    if (!address.className.empty()) {
      for (const Class& bound : classes_) {
        if (Binder::Slot* slot = SlotOf(bound, address)) return *slot;
      }
    }
    binding.element->Fail(fmt::format("binds the unknown field {}", address.name));
  }

  void Fill(const Address& address, const Binding& binding) const {
    Binder::Slot& slot = FindSlot(address, binding);
    const int index = address.number.value_or(static_cast<int>(slot.filled.size()));
    const auto fail = [&](std::string_view why) {
      binding.element->Fail(fmt::format("cannot be bound to {}[{}]: {}", slot.name, index, why));
    };
    if (index < 0 || (slot.count != Binder::kAnyCount && index >= slot.count)) fail("there is no such entry");
    if (index >= std::ssize(slot.filled)) slot.filled.resize(index + 1);
    if (slot.filled[index]) fail("it is bound already");
    if (!slot.fill(index, binding.target)) fail("the field is of another type");
    slot.filled[index] = true;
  }

  static void CheckFilled(const Class& bound, const Binder::Slot& slot) {
    if (slot.need == Binder::Need::Optional) return;
    const auto firstGap = std::find(slot.filled.begin(), slot.filled.end(), false) - slot.filled.begin();
    if (firstGap < std::max<std::ptrdiff_t>({std::ssize(slot.filled), slot.count, 1})) {
      bound.element->Fail(fmt::format("leaves {}::{}[{}] unbound", bound.name, slot.name, firstGap));
    }
  }

  std::deque<Class> classes_;
  std::vector<Binding> bindings_;
  const Class* innermost_ = nullptr;
};

Action LayoutNode::HandlerNamed(std::string_view name) const {
  return name.empty() ? Action() : loader_.FindHandler(Source(), name);
}

const std::vector<Element>& LayoutNode::TakeChildren() {
  childrenTaken_ = true;
  return Source().children;
}

LayoutTag::LayoutTag(std::string_view tag, void (*build)(LayoutNode&), Makes makes) {
  if (!Tags().emplace(tag, TagEntry{build, makes}).second) throw std::logic_error(fmt::format("two tags <{}>", tag));
}

void RegisterClass(std::string_view name, ClassFactory factory) {
  if (!Classes().emplace(name, factory).second) throw std::logic_error(fmt::format("two layout classes {}", name));
}

Object& Build(const Element& element, Object& parent) {
  Loader loader;
  bool shown = true;
  Object& object = loader.BuildElement(element, parent, &shown);
  loader.Finish();
  object.SetShown(shown);
  return object;
}

void BuildChildren(const Element& element, Object& hiddenParent) {
  Loader loader;
  for (const Element& child : element.children) loader.BuildElement(child, hiddenParent);
  loader.Finish();
}

}  // namespace tenfold
