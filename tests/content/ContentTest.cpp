/*
 * Runs the content rules over the shipped files, which must yield no breach, and over copies
 * spoilt in one place, which must yield the expected one. WithCell makes such a copy in memory,
 * and BreachesOf runs CheckContent on it and returns the complaints. The asset tests add a second
 * step after CheckContent, as that is what collects the asset names. Two tests look beyond the
 * sheets, at the assets themselves and at the text numbers written in the source code.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <regex>

#include "common/Text.h"
#include "content/Rules.h"
#include "host/platform/Audio.h"
#include "host/platform/Files.h"
#include "host/runtime/markup/Markup.h"
#include "host/ui/Pictures.h"

namespace tenfold::check {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

Files ShippedFiles() { return ReadFiles(ExecutableFolder() / "content"); }

void ExpectNoBreach(const Content& content) {
  for (const std::string& breach : content.Breaches()) ADD_FAILURE() << breach;
}

std::vector<std::string> BreachesOf(Files files) {
  Content content(std::move(files));
  CheckContent(content);
  return content.Breaches();
}

std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  for (const auto cell : std::views::split(line, ',')) cells.emplace_back(cell.begin(), cell.end());
  return cells;
}

// Works for sheets with one header line, since row 0 is taken to be the second line. A value with
// a comma in it becomes two cells.
Files WithCell(const std::string& sheet, int row, const std::string& column, const std::string& value) {
  Files files = ShippedFiles();
  std::string& text = files.at("sheets/" + sheet + ".csv");
  const auto lines = SplitTextLines(text);
  const auto columns = Cells(lines.front());
  const std::string_view line = lines.at(row + 1);
  auto cells = Cells(line);
  // For an unknown column the index is one past the end, and at() throws instead of spoiling some
  // other cell.
  cells.at(std::ranges::find(columns, column) - columns.begin()) = value;
  // The line is a view into the text, so its offset is the distance between the two pointers. All
  // views into the text are stale after this.
  text.replace(line.data() - text.data(), line.size(), fmt::format("{}", fmt::join(cells, ",")));
  return files;
}

TEST(Content, KeepsEveryRule) {
  Content content(ShippedFiles());
  CheckContent(content);
  ExpectNoBreach(content);
}

TEST(Content, HasEveryAssetThatASheetNames) {
  Content content(ShippedFiles());
  CheckContent(content);
  const SilentAudio audio;
  const Pictures pictures(ExecutableFolder() / "content/art");
  Markup markup(ExecutableFolder() / "content");
  // This has to follow CheckContent: before it no asset use is recorded and each of these checks
  // would pass.
  content.RequireAssets(Asset::Template, [&](const std::string& name) { return markup.Template(name); });
  content.RequireAssets(Asset::Sound, [&](const std::string& name) { return audio.Has(name); });
  content.RequireAssets(Asset::Sprite, [&](const std::string& name) { return pictures.FindSprite(name); });
  content.RequireAssets(Asset::Texture, [&](const std::string& name) { return pictures.FindTexture(name); });
  ExpectNoBreach(content);
}

// Code names a text by a constant such as "kNotEnoughGoldText = 17".
TEST(Content, HasEveryTextThatTheCodeNames) {
  Content content(ShippedFiles());
  CheckTexts(content);
  const std::regex constant(R"(\bk\w+Text = (\d+))");
  // canonical() follows links, so if content is a link, src is looked for beside the real folder
  // and not beside the program.
  const auto sources = std::filesystem::canonical(ExecutableFolder() / "content").parent_path() / "src";
  int found = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    const std::string code = ReadWholeFile(file.path());
    // The first group is the number alone, which is the key of the text: "17" in the example
    // above.
    for (std::sregex_iterator use(code.begin(), code.end(), constant), end; use != end; ++use, ++found) {
      EXPECT_TRUE(content.texts.contains(use->str(1))) << file.path() << ": " << use->str() << " is not a text";
    }
  }
  // Without this the test would pass if the pattern no longer matched any constant.
  EXPECT_GT(found, 0);
}

TEST(ContentCheck, NamesTheFileRowAndColumnOfABreach) {
  EXPECT_THAT(BreachesOf(WithCell("Hero", 7, "_SkillID2", "9999")),
              ElementsAre("content/sheets/Hero.csv:9: row 7, column _SkillID2: \"9999\" is not a row of Skill"));
}

TEST(ContentCheck, CatchesASpoiltCell) {
  const Content shipped(ShippedFiles());
  // Values that depend on the shipped data are read from it, so these cases survive an edit of the
  // sheets. The complaint is the part of the message that tells one rule from another. An effect
  // value of 12340, for instance, has to appear as 1234 in its description, which the shipped text
  // does not say.
  const struct {
    std::string sheet;
    int row;
    std::string column, value, complaint;
  } cases[] = {
      {"Hero", 3, "_IDX", "4", "must be 3"},
      {"Hero", 3, "Note", "", "is blank"},
      {"Hero", 3, "_SkillID4", "-1", "is not a row of Skill"},
      {"Hero", 3, "_Race", "4", "must be one of"},
      {"Hero", 3, "_Name", "99999", "is not a text"},
      {"Hero", 3, "_AwakenItemID", shipped["Hero"][2]["_AwakenItemID"].Text(), "another hero's piece"},
      {"Hero", 2, "_LvUpCost", "50000", "too dear for the tutorial"},
      {"Skill", 0, "_EffectValue0", "12340", "should say 1234"},
      {"Skill", 0, "_Description", shipped["Artifact"][0]["_Description"].Text(), "placeholder that nothing fills"},
      {"Ep_Zone", 0, "_CharacterCount0", "9", "more enemies"},
      {"Ep_Zone", shipped["Ep_Zone"].Count() - 1, "_CharacterIDX0", "72", "is a treasure enemy"},
      {"Dungeon", 1, "_RI_IDX", shipped["Dungeon"][0]["_RI_IDX"].Text(), "another row's counter"},
      {"Exploration", 0, "_Percent2", "990", "to 1000"},
      {"Attendance", 0, "_RewardType", "3", "must be one of"},
      {"Artifact", 0, "_ItemAbillity2", "2", "follows an empty slot"},
      {"Player_Skill", 4, "_MaxEnchant", "500", "must stay below 1000"},
      {"Store_Daily", 0, "_ProductID", shipped["Store_Normal"][0]["_ProductID"].Text(), "another row's product id"},
      {"Store_Normal", 1, "_PriceValue0", "1.99", "must be whole"},
      {"Achievement", 1, "_Next", "0", "already part of a chain"},
      {"Quest", 0, "_AchievementType", "2", "never stored"},
  };
  for (const auto& [sheet, row, column, value, complaint] : cases) {
    const std::string place = fmt::format("{}.csv:{}: row {}, column {}:", sheet, row + 2, row, column);
    // One wrong value can break several rules, so other breaches may stand beside the expected
    // one.
    EXPECT_THAT(BreachesOf(WithCell(sheet, row, column, value)),
                Contains(AllOf(HasSubstr(place), HasSubstr(complaint))));
  }
}

TEST(ContentCheck, CatchesWhatTheGameCouldNotLoadOrFind) {
  // A cell that cannot be read as a number throws SheetError inside the rules, and must come out
  // as one breach that still names the place.
  EXPECT_THAT(BreachesOf(WithCell("Fairy", 5, "_Time", "soon")),
              ElementsAre(AllOf(HasSubstr("Fairy"), HasSubstr("row 5"), HasSubstr("_Time"))));
  // The comma splits the note in two, so the row has one cell more than there are columns.
  EXPECT_THAT(BreachesOf(WithCell("item", 5, "Note", "one, two")), ElementsAre(HasSubstr("item.csv:7: row 5 has")));
  // Renumbering zone 0 leaves a gap, and the complaint is about the row that is now lacking, not
  // about the changed cell.
  EXPECT_THAT(BreachesOf(WithCell("Ep_Zone", 0, "_ZoneNo", "9")),
              ElementsAre(HasSubstr("lacks _ContentType 0, _EpIDX 0, _ZoneNo 0")));

  Files files = ShippedFiles();
  files.erase("sheets/Tower.csv");
  // The whole list is compared, so one missing sheet must not set off a string of further
  // complaints.
  EXPECT_THAT(BreachesOf(files), ElementsAre("content/sheets/Tower.csv: is missing"));
}

TEST(ContentCheck, CatchesABadText) {
  const std::pair<std::string, std::string> cases[] = {
      {"90000,{0}개,some", "column English: has other placeholders"},
      {"90000,하나,", "column English: is empty"},
      {"90000,,one", "column Korean: is empty"},
      {"90000,하나,one, two", "column English: is followed by a further cell"},
      {"90000,{0}개,{0 of them", "column English: has a malformed placeholder"},
      {"10000,하나,one", "column Key: is defined twice"},
  };
  for (const auto& [line, complaint] : cases) {
    Files files = ShippedFiles();
    files["text/Language/zz.csv"] = "Key,Korean,English\n" + line + "\n";
    EXPECT_THAT(BreachesOf(files), ElementsAre(AllOf(HasSubstr("Language/zz.csv:2:"), HasSubstr(complaint))));
  }
}

TEST(ContentCheck, BlamesTheCellThatNamesAMissingAsset) {
  Content content(WithCell("Hero", 1, "_HitSound", "777"));
  CheckContent(content);
  // Every sound but FX777 is said to exist, so the result depends on no audio files and the one
  // breach must come from the changed cell.
  content.RequireAssets(Asset::Sound, [](const std::string& name) { return name != "FX777"; });
  EXPECT_THAT(content.Breaches(), ElementsAre(HasSubstr("row 1, column _HitSound: \"777\" needs FX777")));
}

}  // namespace
}  // namespace tenfold::check
