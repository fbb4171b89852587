/*
 * Spoils the shipped settings in one place at a time and checks that the error names the place
 * without repeating the pass phrase.
 */
#include <gmock/gmock.h>

#include "common/Settings.h"
#include "common/Text.h"

namespace tenfold {
namespace {

using testing::HasSubstr;

TEST(Settings, AFaultIsNamedWithoutQuotingAPassPhrase) {
  const std::string shipped =
      ReadWholeFile(std::filesystem::canonical("/proc/self/exe").parent_path() / "config/settings.json");
  const std::string phrase = Settings::Parse(shipped).serverKey;
  // The last case puts an escape that JSON does not know inside the phrase itself, where an error
  // that quotes its surroundings would leak it.
  const struct {
    std::string from, to, named;
  } cases[] = {
      {"\"sheetKey\"", "\"sheetkey\"", "\"sheetKey\" is missing"},
      {"\"maintenance\": false", "\"maintenance\": 0", "server.maintenance"},
      {"\"English\"", "7", "languages[1]"},
      {phrase, phrase + "\\x", "line 2"},
  };
  for (const auto& [from, to, named] : cases) {
    // If the shipped file lacks the text to replace, replace() throws and the test fails.
    const std::string text = std::string(shipped).replace(shipped.find(from), from.size(), to);
    EXPECT_THAT([&] { Settings::Parse(text); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(named), Not(HasSubstr(phrase)))));
  }
}

}  // namespace
}  // namespace tenfold
