#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace tenfold {

/// A text id and what fills the text: `17`, `{id, otherTextId}`, `{id, number, number}` or `{id, number, number,
/// number}`.
struct TextRequest {
  /// Lets a braced list mix ints, floats and doubles.
  struct Entry {
    template <class Number>
    requires std::is_arithmetic_v<Number> Entry(Number number) : value(static_cast<double>(number)) {}
    double value;
  };

  TextRequest(int textId) : entries{static_cast<double>(textId)} {}
  TextRequest(std::vector<double> list) : entries(std::move(list)) {}
  TextRequest(std::initializer_list<Entry> list) {
    for (const Entry entry : list) entries.push_back(entry.value);
  }

  std::vector<double> entries;
};

}  // namespace tenfold
