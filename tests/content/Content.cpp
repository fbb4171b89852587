/*
 * Turns the CSV files into sheets that rules can question cell by cell, and gathers the breaches
 * they find. ReadFiles loads the texts, and Content builds a Sheet from each one under sheets/. A
 * demand that is not met is reported to the Content and answered with false, so a rule can go on
 * to the next cell, while a missing sheet, row or column throws SheetError. Assets are merely
 * noted while the rules run, and RequireAssets checks them afterwards.
 */
#include "content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "common/Text.h"
#include "content/Rules.h"

namespace tenfold::check {
namespace {

int HeaderLines(std::string_view sheet) { return sheet == "Start_Stat" ? 2 : 1; }

}  // namespace

Files ReadFiles(const std::filesystem::path& contentFolder) {
  Files files;
  for (const char* folder : {"sheets", "text"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder / folder)) {
      if (entry.path().extension() != ".csv") continue;
      files[entry.path().lexically_relative(contentFolder).generic_string()] = ReadWholeFile(entry.path());
    }
  }
  return files;
}

// A cell keeps its position and not its text, so its sheet must outlive it.
const SheetRow& Cell::Source() const { return sheet_->reader_[row_]; }

bool Cell::Require(bool met, std::string_view complaint) const {
  if (!met) {
    sheet_->content_.Report(fmt::format("content/sheets/{}.csv:{}: row {}, column {}: \"{}\" {}", sheet_->name_,
                                        row_ + HeaderLines(sheet_->name_) + 1, row_, sheet_->columns_[column_], Text(),
                                        complaint));
  }
  return met;
}

// The complaint is put together only when the comparison fails. A cell that is no whole number
// throws in Int() before any complaint is made.
bool Cell::Is(int value) const { return Int() == value || Require(false, fmt::format("must be {}", value)); }

bool Cell::Between(double low, double high) const {
  return (Number() >= low && Number() <= high) || Require(false, fmt::format("must be from {} to {}", low, high));
}

bool Cell::AtLeast(double low) const {
  return Number() >= low || Require(false, fmt::format("must be at least {}", low));
}

bool Cell::Positive() const { return Require(Number() > 0, "must be above 0"); }

bool Cell::OneOf(std::initializer_list<int> values) const {
  return std::ranges::count(values, Int()) > 0 ||
         Require(false, fmt::format("must be one of {}", fmt::join(values, ", ")));
}

// Ids are row positions, so the range check is enough. The row is handed back so that a rule can
// go on to check it.
std::optional<Row> Cell::Names(std::string_view sheet) const {
  const Sheet& other = sheet_->content_[sheet];
  if (Int() >= 0 && Int() < other.Count()) return other[Int()];
  Require(false, fmt::format("is not a row of {}", sheet));
  return std::nullopt;
}

// CheckTexts must have run before, since with no texts loaded each cell fails here.
bool Cell::NamesText(int values) const {
  const auto& texts = sheet_->content_.texts;
  const auto text = texts.find(Text());
  if (!Require(text != texts.end(), "is not a text")) return false;
  const std::set<int> used = Placeholders(text->second.english);
  // Values are numbered from 0, so a text with {0} and {2} needs three of them, even though it
  // uses two.
  return used.empty() || Require(*used.rbegin() < values, "names a text with a placeholder that nothing fills");
}

// Whether the asset exists is for the caller of RequireAssets to say, so the use is kept with its
// cell: "FX" and 777 become "FX777".
void Cell::NamesAsset(Asset kind, std::string_view prefix) const {
  if (!IsNone()) sheet_->content_.asset_uses_.push_back({kind, fmt::format("{}{}", prefix, Int()), *this});
}

Cell Row::operator[](std::string_view column) const {
  const auto& columns = sheet_->columns_;
  const auto found = std::ranges::find(columns, column);
  if (found == columns.end()) {
    throw SheetError(fmt::format("content/sheets/{}.csv:1: has no column {}", sheet_->name_, column));
  }
  return Cell(*sheet_, id_, static_cast<int>(found - columns.begin()));
}

Cell Row::Slot(std::string_view column, int slot) const { return (*this)[fmt::format("{}{}", column, slot)]; }

// The reader takes name_ because the parameter has been moved from. That works as long as name_ is
// declared before reader_.
Sheet::Sheet(Content& content, std::string name, std::string_view text)
    : content_(content), name_(std::move(name)), reader_(name_, text, HeaderLines(name_)) {
  for (const auto column : std::views::split(text.substr(0, text.find_first_of("\r\n")), ',')) {
    columns_.emplace_back(column.begin(), column.end());
  }
  // A row of the wrong width is reported but kept, so that rows_[id] stays the row with that id.
  for (const SheetRow& row : reader_) {
    rows_.emplace_back(*this, row.Position());
    if (row.ColumnCount() != std::ssize(columns_)) {
      content_.Report(fmt::format("content/sheets/{}.csv:{}: row {} has {} cells under {} columns", name_,
                                  row.Position() + HeaderLines(name_) + 1, row.Position(), row.ColumnCount(),
                                  columns_.size()));
    }
  }
}

Row Sheet::operator[](int id) const {
  if (id < 0 || id >= Count()) throw SheetError(fmt::format("content/sheets/{}.csv: needs a row {}", name_, id));
  return rows_[id];
}

std::vector<Row> Sheet::Where(std::string_view column, int value) const {
  std::vector<Row> found;
  std::ranges::copy_if(rows_, std::back_inserter(found), [&](Row row) { return row[column].Int() == value; });
  return found;
}

bool Sheet::Require(bool met, std::string_view complaint) const {
  if (!met) content_.Report(fmt::format("content/sheets/{}.csv: {}", name_, complaint));
  return met;
}

bool Sheet::HasRows(int count) const { return Require(Count() >= count, fmt::format("needs at least {} rows", count)); }

Content::Content(Files files) : files_(std::move(files)) {
  for (const auto& [path, text] : files_) {
    const std::string name = std::filesystem::path(path).stem();
    // Rows and cells point at their sheet, so it is built in place in the map, whose elements do
    // not move. Of two files with the same stem, the first by path is kept.
    if (path.starts_with("sheets/")) sheets_.try_emplace(name, *this, name, text);
  }
}

const Sheet& Content::operator[](std::string_view sheet) const {
  const auto found = sheets_.find(sheet);
  if (found == sheets_.end()) throw SheetError(fmt::format("content/sheets/{}.csv: is missing", sheet));
  return found->second;
}

void Content::RequireAssets(Asset kind, const std::function<bool(const std::string& name)>& exists) {
  for (const AssetUse& use : asset_uses_) {
    if (use.kind == kind) use.cell.Require(exists(use.name), fmt::format("needs {}, which does not exist", use.name));
  }
}

}  // namespace tenfold::check
