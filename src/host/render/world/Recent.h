#pragma once

#include <algorithm>
#include <list>
#include <utility>

namespace tenfold {

/// A cache of the few values that were last asked for.
template <class Key, class Value>
class Recent {
 public:
  explicit Recent(std::size_t capacity) : capacity_(capacity) {}

  /// Calls `make` unless the value is still there. The reference holds until the next call.
  template <class Make>
  const Value& Get(const Key& key, Make make) {
    if (const auto known = std::ranges::find(entries_, key, &Entry::first); known != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, known);
    } else {
      if (entries_.size() == capacity_) entries_.pop_back();
      entries_.emplace_front(key, make());
    }
    return entries_.front().second;
  }

 private:
  using Entry = std::pair<Key, Value>;

  std::size_t capacity_;
  std::list<Entry> entries_;  // The latest first.
};

}  // namespace tenfold
