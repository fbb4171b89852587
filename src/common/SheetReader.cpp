/*
 * Cuts comma-separated text into rows of cells and converts a cell only when a caller asks for it.
 * The reader's constructor splits the text into lines and hands each one below the header to a
 * SheetRow. The typed getters fetch their cell through Text, and rejections end in Fail, which
 * goes back to the reader for the sheet and column names.
 */
#include "common/SheetReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/Text.h"

namespace tenfold {
namespace {

// An empty line gives one empty cell, and "a,,b," gives four: "a", "", "b" and "".
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  for (size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1)) {
    cells.emplace_back(line.substr(0, comma));
  }
  cells.emplace_back(line);
  return cells;
}

std::string_view Trim(std::string_view text) {
  // In blank text both searches return npos: min clamps the first to the size, and npos + 1 below
  // wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  return text.substr(0, text.find_last_not_of(" \t") + 1);
}

template <class T>
T Number(const SheetRow& row, int column, std::string_view complaint) {
  std::string_view text = Trim(row.Text(column));
  // from_chars accepts no leading plus, so one is skipped; "+-5" keeps its plus and is rejected.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole cell must be used up, so "12x" fails, as does "1.5" read as an int. from_chars also
  // accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) row.Fail(column, complaint);
  return value;
}

}  // namespace

SheetRow::SheetRow(const SheetReader& sheet, int position, std::string_view line)
    : sheet_(&sheet), position_(position), cells_(SplitCells(line)) {}

int SheetRow::Int(int column) const { return Number<int>(*this, column, "is not a 32-bit whole number"); }

float SheetRow::Float(int column) const { return Number<float>(*this, column, "is not a number"); }

double SheetRow::Double(int column) const { return Number<double>(*this, column, "is not a number"); }

bool SheetRow::Bool(int column) const {
  std::string word(Trim(Text(column)));
  for (char& letter : word) letter = letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
  if (word != "true" && word != "false") Fail(column, "is neither true nor false");
  return word == "true";
}

const std::string& SheetRow::Text(int column) const {
  if (column < 0 || column >= ColumnCount()) Fail(column, "is missing");
  return cells_[column];
}

void SheetRow::Fail(int column, std::string_view reason) const {
  const auto& names = sheet_->columnNames_;
  // A negative column becomes a huge index, so both lookups below fall back instead of reading out
  // of bounds.
  const auto index = static_cast<size_t>(column);
  throw SheetError(fmt::format("sheet {}, row {} (line {}), column {}{}: {} {}", sheet_->name_, position_,
                               position_ + sheet_->headerLines_ + 1, column,
                               index < names.size() ? " (" + names[index] + ")" : "",
                               index < cells_.size() ? '"' + cells_[index] + '"' : "the cell", reason));
}

SheetReader::SheetReader(std::string_view name, std::string_view text, int headerLines)
    : name_(name), headerLines_(headerLines) {
  const auto lines = SplitTextLines(text);
  // Only the first header line names the columns; further ones are skipped.
  if (headerLines > 0 && !lines.empty()) columnNames_ = SplitCells(lines.front());
  for (int line = headerLines; line < std::ssize(lines); ++line) {
    rows_.push_back(SheetRow(*this, line - headerLines, lines[line]));
  }
}

}  // namespace tenfold
