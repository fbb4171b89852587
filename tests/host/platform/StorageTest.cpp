/*
 * Checks what survives on disk between runs: preferences, device ids and resource texts. Each test
 * works in a scratch folder and reopens it with a new object to play the next run. One test kills
 * a writing process to show that a save is either whole or not there.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "host/platform/DataFolder.h"
#include "host/platform/Files.h"
#include "host/platform/Log.h"
#include "host/platform/Preferences.h"
#include "host/platform/ResourceStore.h"
#include "support/ScratchFolder.h"

namespace tenfold {
namespace {

TEST(Preferences, KeepTheirValuesAndTypesAcrossRuns) {
  const ScratchFolder folder;
  {
    Preferences preferences(folder / "prefs");
    preferences.SetFloat("BGM", 0.3f);
    preferences.SetFloat("FX", 1);
    preferences.SetString("Up", "text at first");
    // The last write wins together with its type, so the earlier text must not come back.
    preferences.SetInt("Up", 10);
    preferences.SetString("Name", "별\n");
    preferences.SetInt("Gone", 1);
    preferences.Save();
    // Comes after the only Save(), so the removal has to reach the file without another call.
    preferences.Remove("Gone");
  }
  const Preferences preferences(folder / "prefs");
  EXPECT_EQ(preferences.GetFloat("BGM"), 0.3f);
  EXPECT_EQ(preferences.GetFloat("FX"), 1);
  // A float is not converted when asked for as an int, so the default comes back.
  EXPECT_EQ(preferences.GetInt("FX", -1), -1);
  EXPECT_EQ(preferences.GetInt("Up"), 10);
  EXPECT_EQ(preferences.GetString("Name"), "별\n");
  EXPECT_FALSE(preferences.Has("Gone"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
  // Empty, not an object, cut short, and one value of a wrong type. The last holds a good Up as
  // well, which must still be refused with the rest.
  for (const char* damaged : {"", "[]", R"({"ints":{"Up":1)", R"({"ints":{"Up":1,"Term":"yes"}})"}) {
    const ScratchFolder folder;
    ReplaceFile(folder / "prefs", damaged);
    const LogCapture log;
    EXPECT_FALSE(Preferences(folder / "prefs").Has("Up"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(ReadFile(folder / "prefs.damaged"), damaged);
  }
}

TEST(Preferences, AreIntactAfterTheWriterIsKilled) {
  const ScratchFolder folder;
  // The letter depends on the count, so 27 gives 'b'. A file that mixed two saves would pair a
  // count with the wrong letter, and the size makes each save take longer.
  const auto ballast = [](int count) { return std::string(200'000, static_cast<char>('a' + count % 26)); };
  int last_count = 0;
  for (int round = 0; round < 15; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child saves until it is killed. It leaves by _exit so that it never runs the parent's
    // exit handlers or the rest of the tests.
    if (writer == 0) {
      Preferences preferences(folder / "prefs");
      for (int count = last_count + 1;; ++count) {
        preferences.SetInt("Count", count);
        preferences.SetString("Ballast", ballast(count));
        preferences.Save();
        if (write(saved[1], "!", 1) != 1) _exit(1);
      }
    }
    // With the parent's copy closed, a writer that dies early ends the read below instead of
    // blocking it for ever.
    close(saved[1]);
    char first_save = 0;
    // Waits for one finished save, which is why the count must have grown in every round.
    EXPECT_EQ(read(saved[0], &first_save, 1), 1);
    usleep(round * 400);  // Each round strikes at another point of the next save.
    kill(writer, SIGKILL);
    // The writer must be gone before its file is opened here.
    waitpid(writer, nullptr, 0);
    close(saved[0]);

    const Preferences preferences(folder / "prefs");
    ASSERT_GT(preferences.GetInt("Count"), last_count);
    last_count = preferences.GetInt("Count");
    ASSERT_TRUE(preferences.GetString("Ballast") == ballast(last_count));
  }
}

TEST(DataFolder, ShutsOutASecondCopyAndKeepsItsIds) {
  const ScratchFolder folder;
  std::string id;
  {
    const DataFolder data(folder / "one");
    // The folder is refused while data is alive. Once the block ends it opens again with the same
    // id.
    EXPECT_THROW(DataFolder(folder / "one"), std::runtime_error);
    id = data.DeviceId();
    EXPECT_NE(data.StableId("other"), id);
  }
  EXPECT_EQ(DataFolder(folder / "one").DeviceId(), id);
  EXPECT_NE(DataFolder(folder / "two").DeviceId(), id);
}

TEST(ResourceStore, FindsTextsInAnyCaseAndNothingOutside) {
  const ScratchFolder folder;
  ReplaceFile(folder / "text/CSV/Word.csv", "words");
  ReplaceFile(folder / "secret.txt", "secret");
  ResourceStore store(folder.Path());
  store.Provide("Config", "made");
  EXPECT_EQ(store.Text("csv/WORD"), "words");
  EXPECT_EQ(store.Text("config"), "made");
  // secret.txt lies just above the text folder, where this path would lead if it were followed.
  EXPECT_FALSE(store.Text("../secret"));
}

}  // namespace
}  // namespace tenfold
