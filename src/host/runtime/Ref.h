#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace tenfold {

/// Something that handles can point at. It may be destroyed long before its memory is freed.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *alive_ = false; }

  bool IsAlive() const { return *alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsent(const std::type_info& handle);

/// A handle to an object or component. It tests as absent once its target is destroyed, and throws if used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Tracked*>(target)->alive_;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// Null when absent.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowAbsent(typeid(Ref));
    return target_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace tenfold
