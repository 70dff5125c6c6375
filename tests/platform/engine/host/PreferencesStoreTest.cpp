/*
 * Checks that preferences survive restarts, damaged files, full disks and a killed process. A
 * PreferencesStore reads its file when constructed and writes on Flush, so a second store on the
 * same SaveFolder shows what really reached the disk. The fixture's Store and Read go round the
 * class to the files themselves, and its log capture shows which faults were reported. The save
 * folder admits one holder at a time, which the fixture is throughout unless a test lets go of it.
 */
#include "platform/engine/host/PreferencesStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "platform/engine/host/HostError.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/SaveFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Makes every write beyond a file's first bytes fail, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_Limit);
    // Only the soft limit is lowered. A process without privileges may raise that again up to the
    // hard limit, but could not raise a lowered hard limit.
    const rlimit full{.rlim_cur = 8, .rlim_max = m_Limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    // The limit goes back before the signal's handler, so no write can meet the low limit with the
    // signal active.
    setrlimit(RLIMIT_FSIZE, &m_Limit);
    std::signal(SIGXFSZ, m_Handler);
  }

 private:
  rlimit m_Limit{};
  // By default this signal ends the process when a write passes the limit; ignored, it lets the
  // write fail with an error. As a member's initializer it runs before the constructor lowers the
  // limit.
  void (*m_Handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesStoreTest : public testing::Test {
 protected:
  ~PreferencesStoreTest() override { fs::remove_all(m_Path); }

  std::string Read(std::string_view name) const {
    // An empty file makes the insertion set the fail bit, but the text is still correctly empty.
    return (std::ostringstream() << std::ifstream(m_Path / name).rdbuf()).str();
  }
  void Store(std::string_view text) const { std::ofstream(m_Path / PreferencesStore::FileName) << text; }

  // The process id keeps test processes that run at the same time out of each other's folder. The
  // path must be declared before m_Folder, which is built from it.
  const fs::path m_Path = fs::temp_directory_path() / fmt::format("halvora-preferences-{}", getpid());
  std::optional<SaveFolder> m_Folder{m_Path};
  Log::Capture m_Log;
};

TEST_F(PreferencesStoreTest, FlushedValuesComeBackAndOthersDoNot) {
  const std::string record = "{\"name\":\"小岛\"}\n";
  {
    PreferencesStore store(*m_Folder);
    store.SetInt("GuideStep", -3);
    store.SetString("PlayerData", record);
    // A lone 0xFF byte is not valid UTF-8; it must neither make the flush fail nor cause a fault.
    store.SetString("NotUtf8", "\xff");
    store.SetInt("Deleted", 1);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("Deleted");
    ASSERT_TRUE(store.Flush());
    // Set after the last flush, this must be lost: the destructor does not save.
    store.SetInt("NeverFlushed", 1);
  }
  const PreferencesStore store(*m_Folder);
  EXPECT_EQ(store.GetInt("GuideStep"), -3);
  EXPECT_EQ(store.GetString("PlayerData"), record);
  // A key that holds the other kind of value gives the caller's default, as if it were absent.
  EXPECT_EQ(store.GetInt("PlayerData", 7), 7);
  EXPECT_EQ(store.GetString("GuideStep", "other"), "other");
  EXPECT_FALSE(store.HasKey("Deleted"));
  EXPECT_FALSE(store.HasKey("NeverFlushed"));
  EXPECT_THAT(m_Log.Faults(), IsEmpty());
}

TEST_F(PreferencesStoreTest, EveryDamagedFileIsKeptAndReported) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Music": 1, "PlayerData": "{\"co)", "preferences.json.damaged"},
      {"", "preferences.json.damaged.1"},
      {"[1, 2]", "preferences.json.damaged.2"},
      {std::string(100'000, '['), "preferences.json.damaged.3"},
  };
  // The order matters: copies kept by earlier rounds remain, so each new one takes the next
  // number.
  for (const auto& [text, keptAs] : cases) {
    Store(text);
    PreferencesStore store(*m_Folder);
    EXPECT_FALSE(store.HasKey("Music"));
    EXPECT_TRUE(m_Log.Contains(Log::Level::Fault, keptAs));
    store.SetInt("Music", 0);
    EXPECT_TRUE(store.Flush());
  }
  for (const auto& [text, keptAs] : cases) EXPECT_EQ(Read(keptAs), text);
}

TEST_F(PreferencesStoreTest, ValuesOfOtherKindsAreLeftOutAndTheRestIsKept) {
  const std::string text =
      R"({"Music": 1, "Sound": 1.5, "Gift": true, "Box": null, "Card": {}, "Far": 18446744073709551615,
          "GuideStep": -9223372036854775808, "PlayerData": "{}"})";
  Store(text);
  {
    PreferencesStore store(*m_Folder);
    EXPECT_EQ(store.GetInt("Music"), 1);
    EXPECT_EQ(store.GetString("PlayerData"), "{}");
    // Whole numbers beyond the range of int are kept and clamped when read: 2^64 - 1 gives the
    // largest int, -2^63 the smallest.
    EXPECT_EQ(store.GetInt("Far"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("GuideStep"), std::numeric_limits<int>::min());
    for (const char* key : {"Sound", "Gift", "Box", "Card"}) EXPECT_FALSE(store.HasKey(key)) << key;
    // One fault names the dropped keys together with the copy that still holds them.
    EXPECT_THAT(m_Log.Faults(),
                ElementsAre(AllOf(HasSubstr("\"Sound\" (number)"), HasSubstr("\"Box\" (null)"),
                                  HasSubstr("preferences.json.damaged"))));
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(Read("preferences.json.damaged"), text);
  EXPECT_THAT(PreferencesStore(*m_Folder).GetInt("Music"), 1);
  // The flush wrote a file without the odd values, so opening it again reports nothing new.
  EXPECT_EQ(m_Log.Faults().size(), 1u);
}

TEST_F(PreferencesStoreTest, AFileThatCannotBeReadIsNotTakenForAnEmptyOne) {
  // A folder in the file's place exists but cannot be read, unlike a missing file, which means a
  // fresh start.
  fs::create_directory(m_Path / PreferencesStore::FileName);
  EXPECT_THROW(PreferencesStore{*m_Folder}, HostError);
}

TEST_F(PreferencesStoreTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  Store(R"({"FreeBox": 1})");
  PreferencesStore store(*m_Folder);
  for (int value = 2; value < 12; ++value) {
    store.SetInt("FreeBox", value);
    // The temporary lives to the end of the full expression, so the limit holds during the flush
    // and is lifted right after it.
    EXPECT_FALSE((FullDisk(), store.Flush()));
  }

  // Ten failed flushes, for the values 2 to 11, give a single fault.
  EXPECT_THAT(m_Log.Faults(), ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Read(PreferencesStore::FileName), R"({"FreeBox": 1})");
  EXPECT_FALSE(fs::exists(m_Path / "preferences.json.tmp"));

  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(m_Log.Contains(Log::Level::Warning, "again, after 10 failed tries"));
  EXPECT_EQ(PreferencesStore(*m_Folder).GetInt("FreeBox"), 11);

  // A later run of failures is reported again.
  store.SetInt("FreeBox", 12);
  EXPECT_FALSE((FullDisk(), store.Flush()));
  EXPECT_EQ(m_Log.Faults().size(), 2u);
}

TEST_F(PreferencesStoreTest, AKillDuringAFlushLeavesAWholeFile) {
  // The letter follows from the version, so a file that mixes two versions shows: version 1 has
  // b's, version 2 has c's.
  const auto recordOf = [](int version) {
    return std::string(200'000, static_cast<char>('a' + version % 26));
  };
  const auto saveNextVersion = [&](PreferencesStore& store) {
    store.SetInt("Version", store.GetInt("Version") + 1);
    store.SetString("Record", recordOf(store.GetInt("Version")));
    store.Flush();
  };
  PreferencesStore store(*m_Folder);
  // One whole version must be on disk before the first fork, as a writer may be killed before it
  // saves anything.
  saveNextVersion(store);

  for (int round = 0; round < 30; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    while (writer == 0) saveNextVersion(store);
    // The delay grows from 0 to 20.3 milliseconds, so that the kills fall at different moments of
    // a save.
    std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const PreferencesStore survivor(*m_Folder);
    ASSERT_THAT(m_Log.Faults(), IsEmpty());
    // Comparing inside ASSERT_TRUE keeps 200,000 letters out of a failure message.
    ASSERT_TRUE(survivor.GetString("Record") == recordOf(survivor.GetInt("Version")));
  }
}

TEST_F(PreferencesStoreTest, AFolderServesOneCopyAtATime) {
  EXPECT_THAT([&] { SaveFolder second(m_Path); },
              testing::ThrowsMessage<HostError>(HasSubstr("already running")));
  m_Folder.reset();
  EXPECT_NO_THROW(SaveFolder{m_Path});
}

}  // namespace
}  // namespace Engine
