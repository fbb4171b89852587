/*
 * Runs the sheet synchronisation against a scripted wire: the list is fetched first, then the
 * sheets whose cached copy is absent or differs, and these are deciphered and loaded into tables.
 * The tests replace single answers and watch the requests sent, the cache folder, the error log
 * and the scene. A failure leads back to the title, while success goes on to further requests.
 */
#include "common/CryptUtil.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/Files.h"
#include "net/ProtocolRig.h"

namespace tenfold {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class SheetSyncTest : public ProtocolRig {
 protected:
  HttpReply Ciphered(std::string_view text) const { return {.body = CryptUtil::EncryptLines(text, settings.sheetKey)}; }

  HttpReply ListOf(const std::vector<std::string>& names) const {
    Json list = Json::Array();
    // No real checksum equals "stale", so a listed sheet counts as out of date and is downloaded.
    for (const std::string& name : names) list.Add(Json::Object({{"CSV", name}, {"CheckSum", "stale"}}));
    return {.body = CryptUtil::AESEncryptString(Json::Object({{"Data", list}}).Dump(), settings.sheetKey)};
  }

  std::vector<std::string> Downloads() const {
    std::vector<std::string> names = wire.Names();
    // Scripts end in .php, while sheets are requested by their bare names.
    std::erase_if(names, [](const std::string& name) { return name.ends_with(".php"); });
    return names;
  }

  // Starts away from the title, so that a restart shows.
  bool SyncEndsAtTitle() {
    GoTo("Stage");
    // Forgets earlier requests, so that the check for Time.php covers this run alone.
    wire.sent.clear();
    Synchronise();
    runtime.RunFrame(0);
    return runtime.SceneName() == "Title" && Posted("Time.php").empty();
  }

  const std::filesystem::path cache = folder.Path() / "sheets";
};

TEST_F(SheetSyncTest, SheetsAreDownloadedOnceAndAgainWhenDamaged) {
  Synchronise();
  std::vector<std::string_view> expected = Sheets::TableNames();
  // The language sheet is not among the tables but is downloaded with them: 40 + 1 = 41.
  expected.push_back("Language");
  ASSERT_EQ(expected.size(), 41);
  EXPECT_THAT(Downloads(), testing::UnorderedElementsAreArray(expected));
  const int heroes = CSVMgr::Instance()->GetHeroCnt();
  EXPECT_GT(heroes, 0);
  // A text that is not loaded reads as its own key, so any other answer proves the language sheet
  // arrived.
  EXPECT_NE(TextOf(2), "2");
  EXPECT_NE(CSVMgr::GetSystemMsg(4), "S-4");

  wire.sent.clear();
  Synchronise();
  EXPECT_THAT(Downloads(), testing::IsEmpty());

  // Losing one byte changes the checksum, and a removed file has none; both are fetched again, and
  // nothing else is.
  ReplaceFile(cache / "Hero", ReadFile(cache / "Hero")->substr(1));
  std::filesystem::remove(cache / "item");
  Synchronise();
  EXPECT_THAT(Downloads(), testing::UnorderedElementsAre("Hero", "item"));
  EXPECT_EQ(CSVMgr::Instance()->GetHeroCnt(), heroes);
}

TEST_F(SheetSyncTest, AnUnknownSheetIsIgnoredAndAnOmittedOneKeepsItsTable) {
  Synchronise();
  // The body cannot be deciphered, yet this does no harm, because a sheet without a table is
  // stored but not read.
  wire.answers = {{"SelectCSV.php", ListOf({"Future"})}, {"Future", {.body = "not ciphered"}}};
  EXPECT_FALSE(SyncEndsAtTitle());
  EXPECT_EQ(ReadFile(cache / "Future"), "not ciphered");
  EXPECT_NO_THROW(CSVMgr::Instance()->GetChannelName(1));
}

TEST_F(SheetSyncTest, ABadListEndsAtTheTitleBeforeAnyFileIsTouched) {
  std::vector<HttpReply> lists{{.body = "<html>"}, Ciphered("not json"), Ciphered("{}"), Ciphered(R"({"Data":[{}]})")};
  // Each name is listed after a good "Hero", so the last one is a duplicate. The s suffix keeps
  // the zero byte, where a plain literal would end at "a".
  for (const std::string& name : {""s, "."s, ".."s, "../escape"s, "a\\b"s, "a\0b"s, "Hero"s})
    lists.push_back(ListOf({"Hero", name}));
  for (size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(i);
    wire.answers["SelectCSV.php"] = lists[i];
    EXPECT_TRUE(SyncEndsAtTitle());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the sheet list")));
    // Even the good entry has left no file, so the whole list is checked before the first download
    // is stored.
    EXPECT_FALSE(exists(cache));
  }
}

TEST_F(SheetSyncTest, ABadSheetIsLoggedAndEndsAtTheTitle) {
  wire.answers["Channel"] = Ciphered("IDX,Name,Icon\n0,1,2\n1,oops,2\n");
  EXPECT_TRUE(SyncEndsAtTitle());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::ContainsRegex("Channel.*row.*Name.*oops")));

  wire.answers["Channel"] = {.body = "not ciphered"};
  EXPECT_TRUE(SyncEndsAtTitle());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Channel")));

  // With the usual answers back, the sync succeeds, so a bad sheet does not spoil later attempts.
  wire.answers.clear();
  EXPECT_FALSE(SyncEndsAtTitle());
}

TEST_F(SheetSyncTest, AFirstListThatLacksSheetsEndsAtTheTitle) {
  // Nothing is cached yet, so the tables missing from the list have no source. They are reported
  // in a single error.
  wire.answers["SelectCSV.php"] = ListOf({"Channel"});
  EXPECT_TRUE(SyncEndsAtTitle());
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(SheetSyncTest, AFailedRequestEndsAtTheTitle) {
  for (const char* name : {"SelectCSV.php", "Hero"}) {
    wire.answers = {{name, {.error = "status 500"}}};
    EXPECT_TRUE(SyncEndsAtTitle()) << name;
  }
}

TEST_F(SheetSyncTest, AReplyAfterTheTimeOutIsIgnored) {
  GoTo("Stage");
  wire.answers["SelectCSV.php"] = ListOf({"Hero"});
  wire.holding = true;
  CSVMgr::Instance()->SetCSV();
  Run(15);
  CSVMgr::Instance()->SetCSV();  // Starting over grants a new allowance.
  // That makes 34 seconds since the first start but 19 since the second; two more pass the limit.
  Run(19);
  EXPECT_EQ(runtime.SceneName(), "Stage");
  Run(2);
  EXPECT_EQ(runtime.SceneName(), "Title");

  wire.holding = false;
  Run(1);
  // Had the late list been used, a request for "Hero" would follow.
  EXPECT_THAT(wire.Names(), ElementsAre("SelectCSV.php", "SelectCSV.php"));
}

}  // namespace
}  // namespace tenfold
