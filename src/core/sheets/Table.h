#pragma once

#include <vector>

namespace tenfold {

[[noreturn]] void ThrowNoSuchRow(int row, int count);

/// The rows of a sheet, addressed by position. A position outside the table throws.
template <class Row>
class Table {
 public:
  int Count() const { return static_cast<int>(rows_.size()); }
  bool Has(int row) const { return row >= 0 && row < Count(); }

  const Row& operator[](int row) const {
    if (!Has(row)) ThrowNoSuchRow(row, Count());
    return rows_[row];
  }

  /// A negative row means "none" and reads as a record holding its default values.
  const Row& OrBlank(int row) const {
    static const Row blank;
    return row < 0 ? blank : (*this)[row];
  }

  /// The position of the first matching row, or -1.
  template <class Test>
  int Find(Test matches) const {
    for (int row = 0; row < Count(); ++row) {
      if (matches(rows_[row])) return row;
    }
    return -1;
  }

  template <class Test>
  int Count(Test matches) const {
    int count = 0;
    for (const Row& row : rows_) count += matches(row) ? 1 : 0;
    return count;
  }

  /// A weight is expressed by repetition, so that a uniform draw is a weighted one.
  void Add(const Row& row, int weight = 1) {
    if (weight > 0) rows_.insert(rows_.end(), weight, row);
  }

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<Row> rows_;
};

}  // namespace tenfold
