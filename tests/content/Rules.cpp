/*
 * Checks the game's content in two passes and holds the checks that the themed rules share.
 * CheckContent first loads the sheets through the game's own loader and stops if anything was
 * reported; otherwise it runs the cell check and the themed rules in a fixed order. A SheetError
 * ends only the sheet or rule that threw it and becomes a report, so one run shows as much as it
 * can.
 */
#include "content/Rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/sheets/Sheets.h"
#include "core/types/Heroes.h"
#include "core/types/Items.h"

namespace tenfold::check {
namespace {

void LoadAsTheGameDoes(Content& content) {
  const auto names = Sheets::TableNames();
  Sheets tables;
  for (const std::string_view name : names) {
    try {
      if (content[name].HasRows(1)) tables.LoadTable(name, content.AllFiles().at(fmt::format("sheets/{}.csv", name)));
    } catch (const SheetError& error) {
      content.Report(error.what());
    }
  }
  // The loop above goes from the game's names to the files; this one goes back, so a sheet under a
  // misspelt name is reported too.
  for (const auto& [name, sheet] : content.AllSheets()) {
    sheet.Require(std::ranges::count(names, name) > 0, "is not a sheet that the game knows");
  }
}

void CheckCells(Content& content) {
  for (const auto& [name, sheet] : content.AllSheets()) {
    // The first column must repeat the row's number: the row with Id() 2 starts with 2, but with 3
    // in Start_Stat, which counts from 1.
    const int firstId = name == "Start_Stat" ? 1 : 0;
    for (const Row row : sheet) {
      row[sheet.Columns().front()].Is(firstId + row.Id());
      for (int column = 0; column < std::ssize(sheet.Columns()); ++column) {
        const Cell cell(sheet, row.Id(), column);
        cell.Require(!cell.Text().empty() && cell.Text().find('"') == std::string::npos, "is blank or has a quote");
      }
    }
  }
}

}  // namespace

void CheckContent(Content& content) {
  LoadAsTheGameDoes(content);
  if (!content.Breaches().empty()) return;  // The rules would only stumble over the same cells.

  for (const auto check :
       {CheckCells, CheckTexts, CheckHeroes, CheckStages, CheckItems, CheckGrowth, CheckStore, CheckGoals}) {
    try {
      check(content);
    } catch (const SheetError& error) {
      content.Report(error.what());
    }
  }
}

bool IsOwnable(Row hero) { return hero["_AwakenItemID"].Int() >= 0; }

bool RequireRace(Cell race) {
  return race.OneOf(
      {RaceType::Human, RaceType::Elf, RaceType::Angel, RaceType::Demon, RaceType::Kemono, RaceType::Dragon});
}

bool RequireClass(Cell heroClass) {
  return heroClass.OneOf({ClassType::Dealer, ClassType::Supporter, ClassType::Tanker});
}

void RequireOwnableHero(Cell hero) {
  if (const auto row = hero.Names("Hero")) hero.Require(IsOwnable(*row), "is not a hero that a player can own");
}

void RequireRewardGroup(const Content& content, Cell group) {
  group.Require(!content["RewardGroup"].Where("_RewardGroup", group.Int()).empty(), "is an empty reward group");
}

void RequireReward(Cell kind, Cell id, Cell amount, std::initializer_list<int> allowedKinds) {
  // A kind that is not allowed gets this one report, and its id and amount are not judged. An
  // allowed kind without a line below, such as Exp, has only its amount checked.
  if (!kind.OneOf(allowedKinds)) return;
  amount.Positive();
  if (kind.Int() == ItemType::Goods) id.Names("item");
  if (kind.Int() == ItemType::HeroPiece) RequireOwnableHero(id);
  if (kind.Int() == ItemType::Artifact) id.Names("Artifact");
  if (kind.Int() == ItemType::Treasure) id.Names("RewardBox");
  if (kind.Int() == ItemType::GameSpeed) id.Require(id.Int() == 2 || id.Int() == 3, "must be the speed 2 or 3");
}

}  // namespace tenfold::check
