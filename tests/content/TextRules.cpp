/*
 * Checks the text files line by line with the game's own reader and formatter, so a text passes
 * only if the game can show it. CheckTexts reads the files first; CheckLine collects each text in
 * content.texts as it goes. CheckFixedIds then uses that collection to look for ids that no sheet
 * names, so it has to come last.
 */
#include <fmt/format.h>

#include <utility>

#include "common/Text.h"
#include "content/Rules.h"
#include "host/platform/Format.h"
#include "host/platform/Localization.h"

namespace tenfold::check {
namespace {

constexpr std::string_view kHeader = "Key,Korean,English";

// First and last of each run of text ids that the code reaches by adding to the first.
constexpr std::pair<int, int> kComputedIds[] = {{65, 67},     {474, 477},   {479, 480},   {483, 485},  {515, 517},
                                                {523, 525},   {562, 565},   {893, 895},   {897, 902},  {913, 915},
                                                {1510, 1523}, {1757, 1760}, {2126, 2129}, {2180, 2182}};

// Tries the game's formatter with ten values, enough for the positions 0 to 9, and takes its
// exception as the verdict.
bool CanBeFilled(std::string_view text) {
  const std::vector<FormatArgument> values(10, FormatArgument(1));
  try {
    FormatList(text, values);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

void CheckLine(Content& content, const std::string& place, std::string_view line) {
  const std::string key(line.substr(0, line.find(',')));
  const auto require = [&](bool met, std::string_view column, std::string_view complaint) {
    if (!met) content.Report(fmt::format("{}: text {}, column {}: {}", place, key, column, complaint));
  };

  // The game's reader answers an empty cell with the Korean one, so a fourth column differs only when it is there.
  Localization reader;
  // A fresh reader sees one line under a header with a fourth column. For "7,A,B,C" the surplus
  // cell reads C; for "7,A,B" it falls back to A, the Korean text, and passes.
  reader.Load(fmt::format("{},Surplus\n{}", kHeader, line));
  const auto cell = [&](const char* column) {
    reader.SetLanguage(column);
    return reader.Get(key);
  };
  const Translation text{cell("Korean"), cell("English")};
  // Judged on the raw line, because the reader would hide the gap behind the Korean text. It
  // covers "7,A," and a quoted empty cell at the end, as well as "7,A" with no third cell.
  const bool englishOmitted = line.ends_with(',') || line.ends_with(",\"\"") || line.find(',') == line.rfind(',');

  // The collection spans all files, so a key repeated in another file is reported too. The first
  // text stays.
  require(content.texts.emplace(key, text).second, "Key", "is defined twice");
  require(!text.korean.empty() && text.korean != key, "Korean", "is empty");
  require(!englishOmitted, "English", "is empty");
  require(cell("Surplus") == text.korean, "English", "is followed by a further cell; quote a text that has a comma");
  require(CanBeFilled(text.korean), "Korean", "has a malformed placeholder");
  require(CanBeFilled(text.english), "English", "has a malformed placeholder");
  // Compares sets, so a translation may reorder or repeat its placeholders but not drop or add
  // one.
  require(Placeholders(text.korean) == Placeholders(text.english), "English", "has other placeholders than the Korean");
}

void CheckFile(Content& content, const std::string& path, std::string_view text) {
  const auto lines = SplitTextLines(text);
  if (lines.empty() || lines.front() != kHeader) {
    content.Report(fmt::format("content/{}:1: the header must be {}", path, kHeader));
  }
  // Starts behind the header, and i + 1 gives the line number as an editor counts it. A wrong
  // header does not stop the check: the lines are still read in the order of kHeader.
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) CheckLine(content, fmt::format("content/{}:{}", path, i + 1), lines[i]);
  }
}

void CheckFixedIds(Content& content) {
  for (const auto& [first, last] : kComputedIds) {
    for (int id = first; id <= last; ++id) {
      if (!content.texts.contains(ToText(id))) content.Report(fmt::format("content/text/Language: lacks text {}", id));
    }
  }

  // The game tells these three choices apart by their captions.
  std::set<std::string> korean, english;
  // Indexing adds an entry for a missing key, so this has to follow the search above, which would
  // otherwise find it.
  for (const char* key : {"523", "524", "525"}) {
    korean.insert(content.texts[key].korean);
    english.insert(content.texts[key].english);
  }
  if (korean.size() < 3 || english.size() < 3) content.Report("content/text/Language: texts 523 to 525 must differ");
}

}  // namespace

std::set<int> Placeholders(std::string_view text) {
  std::set<int> positions;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '{') continue;
    // Steps over the character after the brace, so a doubled brace is taken as an escape: "{{0}}
    // {1}" gives only 1.
    const char next = text[++i];
    if (next >= '0' && next <= '9') positions.insert(next - '0');
  }
  return positions;
}

void CheckTexts(Content& content) {
  for (const auto& [path, text] : content.AllFiles()) {
    if (path.starts_with("text/Language/") || path == "text/CSV/SystemMsg.csv") CheckFile(content, path, text);
  }
  CheckFixedIds(content);
}

}  // namespace tenfold::check
