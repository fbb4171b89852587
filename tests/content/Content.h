#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/SheetReader.h"

namespace tenfold::check {

// The text of each sheet and text file, by its path below content/: "sheets/Hero.csv".
using Files = std::map<std::string, std::string>;
Files ReadFiles(const std::filesystem::path& contentFolder);

enum class Asset { Sound, Sprite, Texture, Template };

class Content;
class Row;
class Sheet;

// One cell, and the demands that a rule can make of it. A demand that is not met is recorded with the cell's place.
class Cell {
 public:
  Cell(const Sheet& sheet, int row, int column) : sheet_(&sheet), row_(row), column_(column) {}

  int Int() const { return Source().Int(column_); }
  double Number() const { return Source().Double(column_); }
  bool Bool() const { return Source().Bool(column_); }
  const std::string& Text() const { return Source().Text(column_); }
  bool IsNone() const { return Int() == -1; }

  // Each answers whether the demand is met.
  bool Require(bool met, std::string_view complaint) const;
  bool Is(int value) const;
  bool Between(double low, double high) const;
  bool AtLeast(double low) const;
  bool Positive() const;
  bool OneOf(std::initializer_list<int> values) const;

  // The cell is the id of a row of that sheet.
  std::optional<Row> Names(std::string_view sheet) const;
  // The cell is the id of a text that the game fills with that many values.
  bool NamesText(int values = 0) const;
  // The cell is the number of an asset called `prefix` and that number, or -1.
  void NamesAsset(Asset kind, std::string_view prefix) const;

 private:
  const SheetRow& Source() const;

  const Sheet* sheet_;
  int row_, column_;
};

class Row {
 public:
  Row(const Sheet& sheet, int id) : sheet_(&sheet), id_(id) {}

  int Id() const { return id_; }
  Cell operator[](std::string_view column) const;
  // One of a numbered run of columns: Slot("_SkillID", 2) is "_SkillID2".
  Cell Slot(std::string_view column, int slot) const;

 private:
  const Sheet* sheet_;
  int id_;
};

// A sheet whose columns are addressed by the names in its header. Asking for a row or column that it lacks throws.
class Sheet {
 public:
  Sheet(Content& content, std::string name, std::string_view text);

  const std::vector<std::string>& Columns() const { return columns_; }
  int Count() const { return reader_.RowCount(); }
  Row operator[](int id) const;
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  std::vector<Row> Where(std::string_view column, int value) const;

  // For what no single cell is to blame for, such as a missing row.
  bool Require(bool met, std::string_view complaint) const;
  bool HasRows(int count) const;

 private:
  friend class Cell;
  friend class Row;

  Content& content_;
  std::string name_;
  SheetReader reader_;
  std::vector<std::string> columns_;
  std::vector<Row> rows_;
};

struct Translation {
  std::string korean, english;
};

// The content as the rules see it, and the breaches that they find.
class Content {
 public:
  explicit Content(Files files);
  Content(const Content&) = delete;  // The sheets point back at it.

  const Files& AllFiles() const { return files_; }
  const std::map<std::string, Sheet, std::less<>>& AllSheets() const { return sheets_; }
  const Sheet& operator[](std::string_view sheet) const;

  void Report(std::string breach) { breaches_.push_back(std::move(breach)); }
  const std::vector<std::string>& Breaches() const { return breaches_; }

  // Reports each cell that named an asset of this kind which does not exist.
  void RequireAssets(Asset kind, const std::function<bool(const std::string& name)>& exists);

  // By key; filled by CheckTexts.
  std::map<std::string, Translation> texts;

 private:
  friend class Cell;

  struct AssetUse {
    Asset kind;
    std::string name;
    Cell cell;
  };

  Files files_;
  std::map<std::string, Sheet, std::less<>> sheets_;
  std::vector<AssetUse> asset_uses_;
  std::vector<std::string> breaches_;
};

}  // namespace tenfold::check
