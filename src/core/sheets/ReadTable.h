#pragma once

#include <array>
#include <string_view>

#include "common/SheetReader.h"
#include "core/sheets/Table.h"

// What the loaders share. They take plain text, and a malformed row throws SheetError. ReadTable and ReadGroups leave
// the old table then; ReadInto leaves the rows that came before the malformed one.

namespace tenfold {

/// One record per row, filled by `read(row, record)`.
template <class Record>
Table<Record> ReadTable(std::string_view sheet, std::string_view _CSV, auto read, int headerLines = 1) {
  Table<Record> table;
  for (const SheetRow& row : SheetReader(sheet, _CSV, headerLines)) {
    Record record{};
    read(row, record);
    table.Add(record);
  }
  return table;
}

/// Empties `table` and appends one record per row, so that a malformed row leaves the rows read before it.
template <class Record>
void ReadInto(Table<Record>& table, std::string_view sheet, std::string_view _CSV, auto read) {
  table = {};
  for (const SheetRow& row : SheetReader(sheet, _CSV)) {
    Record record{};
    read(row, record);
    table.Add(record);
  }
}

/// Reads columns that go slot by slot (a0, b0, a1, b1, ...) into their arrays, and returns the first column not read.
int ReadSlots(const SheetRow& row, int column, auto& first, auto&... others) {
  for (size_t slot = 0; slot < first.size(); ++slot) column = row.ReadFrom(column, first[slot], others[slot]...);
  return column;
}

/// The group that a row's column selects.
template <class Group, size_t kCount>
Group& GroupOf(std::array<Group, kCount>& groups, const SheetRow& row, int column) {
  const int index = row.Int(column);
  if (index < 0 || index >= static_cast<int>(kCount)) row.Fail(column, "is out of range");
  return groups[index];
}

/// Like ReadTable, with each record going to the table that its `groupColumn` selects.
template <class Record, size_t kCount>
void ReadGroups(std::array<Table<Record>, kCount>& tables, std::string_view sheet, std::string_view _CSV,
                int groupColumn, auto read) {
  std::array<Table<Record>, kCount> groups;
  for (const SheetRow& row : SheetReader(sheet, _CSV)) {
    Record record{};
    read(row, record);
    GroupOf(groups, row, groupColumn).Add(record);
  }
  tables = std::move(groups);
}

}  // namespace tenfold
