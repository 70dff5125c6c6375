/*
 * Checks how tables, dictionaries, scenes and settings reach the stores and how failures are
 * reported. The loading tests write their input into the fixture's asset folder, ask a store or
 * loader for it, and run frames until the outcome arrives as an event. Listen has to come before
 * Settle, since it collects from the moment it subscribes. The template and settings tests read no
 * asset file and run no frame.
 */
#include <nlohmann/json.hpp>

#include "platform/engine/widgets/Text.h"
#include "platform/framework/FrameworkFixture.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/resource/ResourceLoader.h"
#include "platform/framework/resource/SceneLoader.h"

namespace Framework {
namespace {

using LoadingTest = FrameworkFixture;

// The id is the parsed number itself. std::stoi throws on a line such as "oops", which gives the
// faulty table test a row that cannot be parsed.
struct NumberRow : DataRow {
  int Id() const override { return Number; }
  void ParseDataRow(std::string_view line) override { Number = std::stoi(std::string(line)); }
  int Number = 0;
};

/// Takes the whole file as the text of "hello".
struct OneEntryHelper : LocalizationHelper {
  // The result of AddRawString is passed on as the outcome of the parse, so a refused key fails
  // the whole dictionary.
  bool ParseDictionary(LocalizationStore& store, std::string_view text, const UserData&) override {
    return store.AddRawString("hello", std::string(text));
  }
};

TEST_F(LoadingTest, LoadsRunByPriorityOnALaterFrameAndNeverForARequesterThatIsGone) {
  auto& loader = Get<ResourceLoader>();
  const auto load = [&](Engine::SceneBehaviour& requester, std::string name, int priority) {
    // The name is captured by value because the callback runs on a later frame, when the parameter
    // is gone.
    loader.Load(requester, name, priority, [name] { Trace::Add("{0}", name); });
  };
  auto& leaving = m_World.Root().Add<Engine::SceneBehaviour>();
  // Event handlers run before the loader's turn in the same frame.
  const auto listener = Get<EventPool>().Subscribe<PoolEventArgs>([&](const auto&) {
    // The lowest priority is asked for first and the highest last, so the expected order cannot
    // come from the order of the requests.
    load(loader, "low", 0);
    load(leaving, "orphan", 5);
    load(loader, "high", 9);
    // Destroyed after its request but before the loader's turn. Priority 5 would put "orphan"
    // between the other two, yet it must not appear.
    leaving.Destroy();
  });
  // The requests are made while the next frame delivers this event. That frame still runs no
  // callback; the one after it runs both.
  Get<EventPool>().Fire(this, PoolEventArgs{});
  m_World.RunFrame();
  EXPECT_THAT(Trace::Take(), IsEmpty());
  m_World.RunFrame();
  EXPECT_THAT(Trace::Take(), ElementsAre("high", "low"));
}

TEST_F(LoadingTest, ATableKeepsItsRowsInFileOrder) {
  // Begins with a UTF-8 byte order mark and a "#" line, mixes \r\n with a bare \r, holds a blank
  // line and ends without a line break. The rows left are 7, 3 and 5.
  WriteAsset("Numbers.csv", "\xEF\xBB\xBF#Id\r\n7\r\n\r\n3\r5");
  const auto& loaded = Listen<LoadDataTableSuccessEventArgs>();
  auto& store = Get<DataTableStore>();
  store.LoadDataTable<NumberRow>({.DataTableName = "Numbers", .AssetName = "Numbers.csv", .UserData = 42});
  // LoadDataTable just places the request, so until frames have run a lookup gives null.
  EXPECT_EQ(store.GetDataRow<NumberRow>(7), nullptr);
  Settle();

  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(Holds(loaded[0].UserData, 42));
  const auto& table = *store.GetDataTable<NumberRow>();
  ASSERT_EQ(table.Rows().size(), 3u);
  // Rows are not sorted by id: 7 comes first in the file, so 3 stands at index 1.
  EXPECT_EQ(table.GetDataRow(3), &table.Rows()[1]);
  EXPECT_EQ(table.GetDataRow(4), nullptr);
  // Both 3 and 5 are below 6; the earlier row in the file is the one returned.
  EXPECT_EQ(table.GetDataRow([](const NumberRow& row) { return row.Number < 6; })->Number, 3);
}

TEST_F(LoadingTest, AFaultyTableFailsWholeAndNamesTheRowOnTheTerminal) {
  const auto& failed = Listen<LoadDataTableFailureEventArgs>();
  const std::pair<const char*, const char*> cases[] = {
      {"#Id\r\n1\r\n\r\noops", "line 4 \"oops\""},
      {"1\n2\n1", "line 3 \"1\": the id 1 is used twice"},
  };
  for (const auto& [text, error] : cases) {
    WriteAsset("Numbers.csv", text);
    Get<DataTableStore>().LoadDataTable<NumberRow>({.DataTableName = "Numbers", .AssetName = "Numbers.csv"});
    Settle();
    ASSERT_FALSE(failed.empty());
    EXPECT_THAT(failed.back().ErrorMessage, HasSubstr(error));
    EXPECT_TRUE(m_Log.Contains(Engine::Log::Level::Fault, error));
    // The rows before the faulty one are not kept either.
    EXPECT_EQ(Get<DataTableStore>().GetDataTable<NumberRow>(), nullptr);
  }
}

TEST_F(LoadingTest, ADictionaryLoadsThroughItsHelperAndRefusesRepeatedKeys) {
  WriteAsset("Default.txt", "Hello, {0}!");
  const auto& loaded = Listen<LoadDictionarySuccessEventArgs>();
  const auto& failed = Listen<LoadDictionaryFailureEventArgs>();
  auto& store = Get<LocalizationStore>();
  store.SetHelper(std::make_unique<OneEntryHelper>());
  store.LoadDictionary({"First", "Default.txt"});
  // Reads the same file again, so its helper adds "hello" a second time and this request fails.
  store.LoadDictionary({"Again", "Default.txt"});
  Settle();

  EXPECT_EQ(loaded.size(), 1u);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].DictionaryName, "Again");
  EXPECT_EQ(store.GetString("hello", "island"), "Hello, island!");
  // A missing key comes back as the text itself.
  EXPECT_EQ(store.GetString("absent"), "absent");
}

TEST_F(LoadingTest, TemplatesTakeTheirTextsFromTheDictionary) {
  Engine::ComponentRegistry::Current().Add<Engine::Text>("Text");
  Get<LocalizationStore>().AddRawString("hello", "Hello!");
  auto& templates = Engine::Templates::Current();
  const auto& label = templates.InstantiateText(R"(<Object><Text key="hello"/></Object>)", m_World.Root());
  EXPECT_EQ(label.Get<Engine::Text>()->Content(), "Hello!");
  // A template is stricter than GetString: an absent key throws while the objects are being made.
  EXPECT_THROW(templates.InstantiateText(R"(<Object><Text key="absent"/></Object>)", m_World.Root()),
               Engine::AssetError);
}

TEST_F(LoadingTest, ASceneJoinsTheWorldOrReportsItsFailure) {
  WriteAsset("Island.scene", "<Object/>");
  const auto& loaded = Listen<LoadSceneSuccessEventArgs>();
  const auto& failed = Listen<LoadSceneFailureEventArgs>();
  Get<SceneLoader>().LoadScene("Island");
  Get<SceneLoader>().LoadScene("Nowhere");
  Settle();
  // The file's root object has no name, so the one found here comes from the name passed to
  // LoadScene.
  EXPECT_NE(m_World.Root().Find("Island"), nullptr);
  EXPECT_EQ(loaded.size(), 1u);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].SceneAssetName, "Nowhere");
}

TEST_F(LoadingTest, SettingsStoreBoolsAsIntegersAndRecordsAsJson) {
  using Ids = std::vector<int>;
  auto& settings = Get<SettingStore>();
  EXPECT_TRUE(settings.GetBool("Music", true));
  EXPECT_EQ(settings.GetObject<Ids>("Cards"), std::nullopt);

  settings.SetBool("Music", true);
  settings.SetObject("Cards", Ids{1, 2});
  // Read past the SettingStore to pin the stored form: true as 1, the list as JSON without spaces.
  EXPECT_EQ(m_Preferences.GetInt("Music"), 1);
  EXPECT_EQ(m_Preferences.GetString("Cards"), "[1,2]");
  EXPECT_EQ(settings.GetObject<Ids>("Cards"), (Ids{1, 2}));
}

}  // namespace
}  // namespace Framework
