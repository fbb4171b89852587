#pragma once

#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tenfold {

/// A cell that is missing or unreadable; the message names the sheet, row, column and value.
class SheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SheetReader;

/// One row of a sheet. Cells are addressed by position and read the same way in every locale.
class SheetRow {
 public:
  int Position() const { return position_; }  // 0 for the first row below the header
  int ColumnCount() const { return static_cast<int>(cells_.size()); }

  int Int(int column) const;
  float Float(int column) const;
  double Double(int column) const;
  bool Bool(int column) const;
  const std::string& Text(int column) const;

  /// Fills the fields from consecutive columns, from column 0 on. An array takes one column per element.
  void Read(auto&... fields) const { ReadFrom(0, fields...); }
  /// The same from `column` on; returns the first column not read.
  int ReadFrom(int column, auto&... fields) const {
    (ReadField(column, fields), ...);
    return column;
  }

  /// Rejects a cell for a reason of the caller's own, such as "is not a hero".
  [[noreturn]] void Fail(int column, std::string_view reason) const;

 private:
  friend class SheetReader;
  SheetRow(const SheetReader& sheet, int position, std::string_view line);

  template <class T>
  void ReadField(int& column, T& field) const {
    if constexpr (std::is_same_v<T, std::string>) {
      field = Text(column++);
    } else if constexpr (std::ranges::range<T>) {
      for (auto& element : field) ReadField(column, element);
    } else if constexpr (std::is_same_v<T, bool>) {
      field = Bool(column++);
    } else if constexpr (std::is_same_v<T, float>) {
      field = Float(column++);
    } else if constexpr (std::is_same_v<T, double>) {
      field = Double(column++);
    } else {
      static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
      field = static_cast<T>(Int(column++));
    }
  }

  const SheetReader* sheet_;
  int position_;
  std::vector<std::string> cells_;
};

/// The rows of plain comma-separated text, without quoting or escapes:
///   for (const SheetRow& row : SheetReader("Hero", text)) row.Read(hero._IDX, hero._Name, hero._SkillID);
class SheetReader {
 public:
  SheetReader(std::string_view name, std::string_view text, int headerLines = 1);
  SheetReader(const SheetReader&) = delete;  // the rows point back at it
  SheetReader& operator=(const SheetReader&) = delete;

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const SheetRow& operator[](int position) const { return rows_.at(position); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  friend class SheetRow;

  std::string name_;
  int headerLines_;
  std::vector<std::string> columnNames_;
  std::vector<SheetRow> rows_;
};

}  // namespace tenfold
