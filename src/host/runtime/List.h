#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace tenfold {

template <class I>
concept Index = std::is_integral_v<I> || std::is_enum_v<I>;

[[noreturn]] void ThrowBadIndex(long index, std::size_t count);

inline std::size_t CheckedIndex(Index auto index, std::size_t count) {
  if (static_cast<std::size_t>(index) >= count) ThrowBadIndex(static_cast<long>(index), count);
  return static_cast<std::size_t>(index);
}

/// A vector that counts in ints, takes enums as indexes, and throws on a bad index.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List(Base values) : Base(std::move(values)) {}

  decltype(auto) operator[](Index auto index) { return Base::operator[](CheckedIndex(index, this->size())); }
  decltype(auto) operator[](Index auto index) const { return Base::operator[](CheckedIndex(index, this->size())); }

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }

  /// -1 when the value is not in the list.
  int IndexOf(const T& value) const {
    const auto found = std::find(this->begin(), this->end(), value);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  void RemoveAt(int index) { this->erase(this->begin() + CheckedIndex(index, this->size())); }

  /// Removes the first entry equal to the value, if there is one.
  void Remove(const T& value) {
    if (const int index = IndexOf(value); index >= 0) RemoveAt(index);
  }
};

/// The fixed-size counterpart of List.
template <class T, std::size_t N>
struct Array : std::array<T, N> {
  T& operator[](Index auto index) { return this->data()[CheckedIndex(index, N)]; }
  const T& operator[](Index auto index) const { return this->data()[CheckedIndex(index, N)]; }
  static constexpr int Count() { return static_cast<int>(N); }
};

}  // namespace tenfold
