/*
 * Checks the parsing of table rows and dictionaries, first on short handwritten lines, then
 * through the loading services, and last on the shipped tables. Cells count from 0, and the
 * handwritten lines leave cell 0 empty, so a row's id is in cell 1. The shipped tables are checked
 * against each other, which no single row's parse could do: shops, dishes, keepers and cards must
 * agree on their ids, and their texts must be in the dictionary.
 */
#include <gmock/gmock.h>

#include <map>

#include "GameFixture.h"
#include "foundation/tables/DRAchievement.h"
#include "foundation/tables/DRAudio.h"
#include "foundation/tables/DRCard.h"
#include "foundation/tables/DRCommodity.h"
#include "foundation/tables/DRMagicStoreKeeper.h"
#include "foundation/tables/DRPurchaser.h"
#include "foundation/tables/DRShop.h"
#include "foundation/tables/DRUIForm.h"
#include "foundation/tables/XmlLocalizationHelper.h"
#include "platform/engine/assets/Assets.h"

namespace Halvora {
namespace {

using Framework::Language;
using testing::HasSubstr;

template <class TRow>
TRow Parse(std::string_view line) {
  TRow row;
  row.ParseDataRow(line);
  return row;
}

TEST(TableRows, OptionalCellsReadAsZeroAndQuotesAreStripped) {
  const auto offer = Parse<DRPurchaser>(R"(,"7",2,,Basket,yes,basket,9,,,,"30",x,3,0,FREE,,,extra)");
  EXPECT_EQ(offer.Id(), 7);
  EXPECT_FALSE(offer.IsPackage());
  EXPECT_THAT((std::array{offer.coin(), offer.baoxiang(), offer.Limit(), offer.Expire()}), testing::Each(0));
  offer.SetMoney(Money(2.5));
  // The total is the amount just set times the row's quoted 30: 2.5 x 30 = 75.
  EXPECT_EQ(offer.moneyTotal().Value(), 75);

  // Cell 8 is empty and reads as 0; a word in the same cell is a fault, as the next test shows.
  EXPECT_EQ(Parse<DRCard>(",201,1,0,t,d,0.05,2,,s").CommodityId(), 0);
}

TEST(TableRows, AFaultNamesItsCell) {
  // Each line departs from a good one in a single place. The last one ends right after the comma
  // that opens cell 8: that cell may be empty, but cell 9 has to be there.
  const std::pair<const char*, const char*> cases[] = {
      {",one,1,0,t,d,0.05,2,,s", "cell 1: 'one'"}, {",1,1,0,t,d,5%,2,,s", "cell 6: '5%'"},
      {",1,1,0,t,d,0.05,2.5,,s", "cell 7: '2.5'"}, {",1,1,0,t,d,0.05,2,x,s", "cell 8: 'x'"},
      {",1,1,0,t,d,0.05,2,", "cell 9 is missing"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([line] { Parse<DRCard>(line); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
  }
}

TEST(TableRows, ShopStylesFollowTheLevel) {
  const auto shop = Parse<DRShop>(R"(,1,1.07,10,1,"25, 50,100","c0,c1",1,name,9,"1,2,3","e0,e1","s0,s1")");
  // Three thresholds make four styles, and a threshold already belongs to the style it opens: 24
  // is still style 0, 25 is style 1. The space before 50 in the row does no harm.
  for (const auto& [level, style] : std::map<int, int>{{1, 0}, {24, 0}, {25, 1}, {99, 2}, {100, 3}}) {
    EXPECT_EQ(shop.GetLevelStyle(level), style) << level;
  }
  EXPECT_EQ(shop.GetNextStyleLevel(2), 100);
  // Style 3 is the last, so there is no next level to reach.
  EXPECT_EQ(shop.GetNextStyleLevel(3), -1);
  // A style beyond the end of the list takes the last path, while a negative one gives an empty
  // path.
  EXPECT_EQ(shop.GetStyleAssetPath(5, Language::English), "e1");
  EXPECT_EQ(shop.GetStyleAssetPath(-1, Language::English), "");
  EXPECT_EQ(shop.GetAssetPath(24, Language::ChineseTraditional), "c0");
  EXPECT_EQ(shop.GetLevelSpriteId(25, Language::English), "s1");
  // Sprites do not fall back to the last one as paths do: level 50 is style 2, and the row lists
  // sprites only for styles 0 and 1.
  EXPECT_EQ(shop.GetLevelSpriteId(50, Language::English), "");
  EXPECT_EQ(shop.GetStyleSpriteId(0, Language::ChineseTraditional), "");
  EXPECT_EQ(shop.StoreKeeperPosition(), Engine::Vec3(1, 2, 3));
}

TEST(TableRows, AFormRowReadsTheSameFromTextAndBytes) {
  const std::array<std::uint8_t, 11> bytes = {2, 1, 0, 0, 2, 'U', 'I', 1, 'G', 1, 0};
  DRUIForm packed;
  packed.ParseBytes(bytes);
  for (const DRUIForm& form : {packed, Parse<DRUIForm>(",258,,UI,G,TRUE,false")}) {
    EXPECT_EQ(std::tuple(form.Id(), form.AssetName(), form.UIGroupName(), form.AllowMultiInstance(),
                         form.PauseCoveredUIForm()),
              std::tuple(258, "UI", "G", true, false));
  }
  // The first 6 bytes break off inside the row, which must throw and not read past the end of the
  // span.
  EXPECT_THROW(packed.ParseBytes(std::span(bytes).first(6)), std::out_of_range);
}

using TableLoading = LaunchFixture;

TEST_F(TableLoading, NamesThatFitNoRowClassAreOnlyLogged) {
  // Two underscores make a name invalid. With one, the part in front of it picks the row class, so
  // Boat_a asks for DRBoat. Neither call throws.
  DataTableExtension::LoadDataTable(GameEntry::DataTable(), "Shop_a_b", Framework::LoadType::Text);
  EXPECT_TRUE(m_Log.Contains("Data table name is invalid."));
  DataTableExtension::LoadDataTable(GameEntry::DataTable(), "Boat_a", Framework::LoadType::Text);
  EXPECT_TRUE(m_Log.Contains("Can not get data row type with class name 'DRBoat'."));
}

TEST_F(TableLoading, ADictionaryStopsAtItsFirstFault) {
  auto& store = GameEntry::Localization();
  const auto parse = [&](std::string_view text) {
    return XmlLocalizationHelper().ParseDictionary(store, text, {});
  };

  // In turn: a root that is never closed, a root with the wrong name, and an entry without a
  // value.
  for (const char* text : {"<Dictionaries>", "<Words/>",
                           R"(<Dictionaries><Dictionary><String Key="k"/></Dictionary></Dictionaries>)"}) {
    EXPECT_FALSE(parse(text));
    EXPECT_TRUE(m_Log.Contains(Framework::Format("Can not parse dictionary '{0}'", text)));
  }

  // The unknown Note element is passed over. The second "a" ends the parse, so "b" is never
  // reached, but what was added before the fault stays in the store.
  EXPECT_FALSE(parse(R"(<Dictionaries>
    <Dictionary><Note/><String Key="a" Value="first"/></Dictionary>
    <Dictionary><String Key="a" Value="second"/><String Key="b" Value="late"/></Dictionary>
  </Dictionaries>)"));
  EXPECT_TRUE(m_Log.Contains("Can not add raw string with key 'a'"));
  EXPECT_EQ(store.GetString("a"), "first");
  EXPECT_FALSE(store.HasRawString("b"));
}

/// Checks that the shipped tables fit each other and the dictionary.
class ShippedTables : public GameFixture {
 protected:
  static void ExpectTexts(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) EXPECT_TRUE(GameEntry::Localization().HasRawString(key)) << key;
  }
};

TEST_F(ShippedTables, EveryShopHasItsDishStylesAndKeepers) {
  ASSERT_EQ(Table<DRShop>().Rows().size(), 8u);
  for (const DRShop& shop : Table<DRShop>().Rows()) {
    SCOPED_TRACE(shop.Name());
    const auto* dish = FindRow<DRCommodity>(shop.CommodityId());
    // Shop ids count from 1 and the keepers' shop index from 0, so shop 1 belongs to index 0.
    const auto* keeper = DRMagicStoreKeeper::GetByShopIndex(shop.Id() - 1);
    // Stops the whole test, because the lines below use both pointers.
    ASSERT_TRUE(dish && keeper);
    EXPECT_EQ(dish->Id(), shop.Id());
    EXPECT_EQ(keeper->FavoriteCommodityId(), dish->Id());
    EXPECT_TRUE(FindRow<DRCharactor>(shop.CharactorId()) && FindRow<DRCharactor>(keeper->CharactorId()));
    // So high a level should lie past every threshold and pick the last style. As sprites have no
    // fallback, this catches a sprite list that is shorter than the list of styles.
    EXPECT_NE(shop.GetLevelSpriteId(1'000'000, Language::English), "");
    // Exactly one card for each dish: a missing card fails here as much as a second one.
    EXPECT_EQ(Table<DRCard>()
                  .GetDataRows([&](const DRCard& card) { return card.CommodityId() == dish->Id(); })
                  .size(),
              1u);
    ExpectTexts({shop.Name(), dish->Name(), keeper->Name(), keeper->FavName()});
  }
}

TEST_F(ShippedTables, CardsIncludeTheFourWithFixedRoles) {
  for (const int id : {103, 201, 202, 203}) EXPECT_TRUE(FindRow<DRCard>(id)) << id;
  for (const DRCard& card : Table<DRCard>().Rows()) {
    EXPECT_THAT(card.Rare(), testing::AnyOf(0, 1, 2));
    ExpectTexts({card.Title(), card.Desc()});
  }
}

TEST_F(ShippedTables, TheGoalsOfEveryAchievementRise) {
  std::map<AchievementType, double> goals;
  for (const DRAchievement& stage : Table<DRAchievement>().Rows()) {
    // The exchange stores this stage's goal and hands back the one before it. A type seen for the
    // first time starts from 0, so its first goal must be above 0, and the stages of a type must
    // stand in the table in rising order.
    EXPECT_GT(stage.Value(), std::exchange(goals[stage.AchievementType()], stage.Value())) << stage.Id();
    ExpectTexts({stage.Title(), stage.Desc()});
  }
  // The map gains one entry for each type met, so this counts the types that have stages.
  EXPECT_EQ(goals.size(), 8u);
}

TEST_F(ShippedTables, OffersFitTheirCountdownAndPackagesAreTakenOnce) {
  for (const DRPurchaser& offer : Table<DRPurchaser>().Rows()) {
    EXPECT_LE(offer.Expire(), 24 * 60 * 60) << offer.name();
    EXPECT_EQ(offer.Limit(), offer.IsPackage() ? 1 : 0) << offer.name();
  }
}

TEST_F(ShippedTables, EverySoundHasItsFile) {
  for (const int id : {1, 100, 101, 102, 103, 104, 105}) {
    const auto* audio = FindRow<DRAudio>(id);
    // The file is looked up only if the row exists, so a missing row fails with its id and not
    // with a null access.
    EXPECT_TRUE(audio && Engine::Assets::Current().Exists(audio->AssetPath())) << id;
  }
}

}  // namespace
}  // namespace Halvora
