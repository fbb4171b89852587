/*
 * Keeps one table of texts by key, filled from CSV and read back in the chosen language. Merge
 * takes a view of the CSV, and ReadRow, ReadCell and Skip eat it from the front, so what is left
 * of the view is the reading position. The header row ties each cell to a language, and ColumnOf
 * turns that name into a place in languages_. Later files may therefore list languages in another
 * order or add new ones.
 */
#include "host/platform/Localization.h"

#include <algorithm>

namespace tenfold {
namespace {

bool Skip(std::string_view& rest, std::string_view prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

// Stops before the comma or line break that ends the cell.
std::string ReadCell(std::string_view& rest) {
  std::string cell;
  bool quoted = Skip(rest, "\"");
  while (!rest.empty() && (quoted || (rest[0] != ',' && rest[0] != '\n'))) {
    if (Skip(rest, "\\n")) {
      cell += '\n';
    } else if (quoted && Skip(rest, "\"\"")) {
      // Tested before the single quote, which would otherwise end the quoting early: "say ""hi"""
      // reads as say "hi".
      cell += '"';
    } else if (quoted && Skip(rest, "\"")) {
      quoted = false;
    } else if (!Skip(rest, "\r")) {
      cell += rest[0];
      rest.remove_prefix(1);
    }
  }
  return cell;
}

// Empty at the end of the text.
std::vector<std::string> ReadRow(std::string_view& rest) {
  // Skips blank lines too, so an empty row can only mean the end of the text.
  rest.remove_prefix(std::min(rest.find_first_not_of("\r\n"), rest.size()));
  if (rest.empty()) return {};
  std::vector<std::string> row{ReadCell(rest)};
  while (Skip(rest, ",")) row.push_back(ReadCell(rest));
  return row;
}

}  // namespace

void Localization::Load(std::string_view csv) {
  languages_.clear();
  texts_.clear();
  Merge(csv);
}

void Localization::Merge(std::string_view csv) {
  const std::vector<std::string> header = ReadRow(csv);
  if (header.size() < 2) return;
  for (size_t cell = 1; cell < header.size(); ++cell) {
    // ColumnOf gives languages_.size() for an unknown name, which is also the index the new
    // language gets.
    if (ColumnOf(header[cell]) == languages_.size()) languages_.push_back(header[cell]);
  }
  for (std::vector<std::string> row; !(row = ReadRow(csv)).empty();) {
    // Pads a short row with empty cells, so that row[cell] exists for every header cell.
    row.resize(header.size());
    std::vector<std::string>& texts = texts_[row[0]];
    texts.resize(languages_.size());
    for (size_t cell = 1; cell < header.size(); ++cell) texts[ColumnOf(header[cell])] = std::move(row[cell]);
  }
}

std::string Localization::Get(std::string_view key) const {
  const auto entry = texts_.find(key);
  if (entry == texts_.end()) return *misses_.emplace(key).first;
  const std::vector<std::string>& texts = entry->second;
  const size_t column = ColumnOf(language_);
  // An entry merged before a language was added has fewer texts than languages_, hence the range
  // check.
  return column < texts.size() && !texts[column].empty() ? texts[column] : texts.front();
}

size_t Localization::ColumnOf(const std::string& language) const {
  return std::ranges::find(languages_, language) - languages_.begin();
}

}  // namespace tenfold
