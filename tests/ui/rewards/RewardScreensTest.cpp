/*
 * Checks that rewards and purchases change the player's balances exactly as often as they should,
 * and how the reward, card and keeper screens show them. A reward can take two paths: opened as a
 * form, it is granted when the popup is confirmed; passed to Deal, it stands however the popup
 * closes. CloseUI confirms a popup, while CloseAllPopup closes it without confirming. The world
 * runs on after either before balances are read. One fixture damages two popup templates to see
 * what a purchase does when its popup cannot open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "foundation/tables/DRCard.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/form/FormManager.h"
#include "progression/cards/CardComponent.h"
#include "progression/cards/CardData.h"
#include "progression/rewards/ShopComponent.h"
#include "simulation/game/IslandFixture.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/rewards/card/UI_Card.h"
#include "ui/rewards/card/UI_DrawCard.h"
#include "ui/rewards/magic/UI_Magic.h"
#include "ui/rewards/reward/UI_Reward.h"

namespace Halvora {
namespace {

class RewardScreens : public GameFixture {
 protected:
  // The form's data is type-erased, so it has to be handed over in exactly the type the popup
  // reads, a shared pointer to the content.
  UI_Reward& Open(UI_Reward::RewardContent content) {
    GameEntry::UI().OpenUIForm(UI_Reward::AssetPath, "UIGroup",
                               std::make_shared<UI_Reward::RewardContent>(std::move(content)));
    m_World.RunFor(0.1f);
    auto* form = dynamic_cast<UI_Reward*>(GameEntry::UI().GetUIForm(UI_Reward::AssetPath));
    EXPECT_NE(form, nullptr);
    return *form;
  }
  // Absent text gives "(none)" and not an empty string, so the test for an empty title cannot pass
  // merely because the title object is missing.
  std::string TextAt(UI_Reward& form, std::string_view path) {
    Engine::SceneObject* found = form.Object().Find(path);
    return found && found->Get<Engine::Text>() ? found->Get<Engine::Text>()->Content() : "(none)";
  }
  // A missing object reads as inactive. The test on two lines expects each panel to be active in
  // some of its cases, so a wrong path still shows.
  bool ActiveAt(UI_Reward& form, std::string_view path) {
    Engine::SceneObject* found = form.Object().Find(path);
    return found && found->ActiveInTree();
  }
};

TEST_F(RewardScreens, ThePopupGrantsItsBoxesOnceAndNothingWhenClosedByTheManager) {
  GameEntry::Shop().SetTreasureBoxCount(1);
  UI_Reward& boxes = Open({.rewardType = UI_Reward::RewardType::Card, .num = 3, .desc = "3 boxes"});
  EXPECT_EQ(TextAt(boxes, "Dialog/Frame/Header/Title"), "Reward");
  EXPECT_EQ(TextAt(boxes, "Dialog/Frame/Body/Single/Desc"), "3 boxes");
  boxes.CloseUI();
  // The second close falls on a popup already confirmed: 1 + 3 gives 4 boxes, where a double grant
  // would give 7.
  boxes.CloseUI();
  m_World.RunFor(0.1f);
  EXPECT_EQ(GameEntry::Shop().TreasureBoxCount(), 4);

  Open({.rewardType = UI_Reward::RewardType::Card, .num = 3});
  // Closed from outside and never confirmed, so the second three boxes are not granted and the
  // count stays at 4.
  UIExtension::CloseAllPopup(GameEntry::UI());
  m_World.RunFor(0.1f);
  EXPECT_EQ(GameEntry::Shop().TreasureBoxCount(), 4);
}

class RewardPopupOnIsland : public Game::IslandFixture {};

TEST_F(RewardPopupOnIsland, AGrantMadeBeforeItOpensStandsHoweverItClosesAndOneNotMadeOnlyByItsConfirm) {
  const auto open = [this](bool dealt) -> UI_Reward& {
    const UI_Reward::RewardContent reward{
        .rewardType = UI_Reward::RewardType::CoinAndMoney, .money = Money(1000), .num = 7};
    if (dealt) {
      // Deal makes the grant and brings up the popup itself, whereas opening the form directly
      // leaves the grant to its confirmation.
      UI_Reward::Deal(reward);
    } else {
      GameEntry::UI().OpenUIForm(UI_Reward::AssetPath, "UIGroup",
                                 std::make_shared<UI_Reward::RewardContent>(reward));
    }
    m_World.RunFor(0.1f);
    return *dynamic_cast<UI_Reward*>(GameEntry::UI().GetUIForm(UI_Reward::AssetPath));
  };
  // Only the last case ends with nothing: the reward was neither dealt beforehand nor confirmed.
  const struct {
    bool dealt, confirmed;
    int goldBars;
  } cases[]{{true, true, 7}, {true, false, 7}, {false, true, 7}, {false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dealt " << c.dealt << ", confirmed " << c.confirmed);
    ASSERT_TRUE(UI_Reward::Ready());
    Game().GetCoin().SetValue(0);
    const double before = Game().GetMoney().Value();
    UI_Reward& form = open(c.dealt);
    if (c.confirmed) {
      form.CloseUI();
      form.CloseUI();
    } else {
      UIExtension::CloseAllPopup(GameEntry::UI());
    }
    m_World.RunFor(1.3f);
    EXPECT_EQ(Game().GetCoin().Value(), c.goldBars) << "granted once";
    // The gold bars also mark whether a grant is due: 7 expects 1000 money with them, 0 expects
    // none. Money is compared within 50 because the island goes on earning in the 1.4 s since the
    // balance was read, while gold bars must match exactly.
    EXPECT_NEAR(Game().GetMoney().Value() - before, c.goldBars ? 1000 : 0, 50) << "with a moment's income";
  }
}

/// The island played on a copy of the assets in which the reward popup's template is cut short and the card
/// draw's is missing.
class BrokenPopups : public Game::IslandFixture {
 protected:
  BrokenPopups() {
    namespace fs = std::filesystem;
    const fs::path assets = Engine::Assets::Current().Path("Assets/GameMain").parent_path();
    // Directories are made anew and files become links, so the copy is cheap and can be changed
    // without touching the real assets. The iterator yields a directory before its contents, so
    // the parent exists by the time a link is made in it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
      const fs::path copy = m_Folder / fs::relative(entry.path(), assets);
      if (entry.is_directory()) {
        fs::create_directories(copy);
      } else {
        fs::create_symlink(entry.path(), copy);
      }
    }
    const fs::path reward =
        m_Folder / fs::relative(Engine::Assets::Current().Path(UI_Reward::AssetPath), assets);
    const std::string whole = Engine::Assets::Current().ReadText(UI_Reward::AssetPath);
    // The link has to go first: a stream opened on it would follow it and cut the real template
    // short.
    fs::remove(reward);
    std::ofstream(reward) << whole.substr(0, whole.size() / 2);
    fs::remove(m_Folder / fs::relative(Engine::Assets::Current().Path(UI_DrawCard::AssetPath), assets));
    // Switched only at the end, because the calls above must still find the real assets through
    // the current folder.
    Engine::Assets::Current().SetFolder(m_Folder);
  }
  // Removes the links themselves and leaves the files they point to.
  ~BrokenPopups() override { std::filesystem::remove_all(m_Folder); }

  /// Runs what the form's button bound to the operation runs, as a tap would.
  void Press(std::string_view assetPath, std::string_view operation) {
    Framework::FormBehaviour* form = GameEntry::UI().GetUIForm(assetPath);
    ASSERT_NE(form, nullptr);
    for (Engine::Button* button : form->Object().AllBelow<Engine::Button>(Engine::Among::All)) {
      // Returning at once keeps this to one press even if several buttons carry the operation, and
      // leaves the list alone after a press that may have changed the form.
      if (std::ranges::count(button->ClickBinding().Operations(), operation)) return button->ClickBinding()();
    }
    FAIL() << "no button runs " << operation;
  }

  // The process id keeps the folders of test processes running at the same time apart.
  const std::filesystem::path m_Folder =
      std::filesystem::temp_directory_path() / ("broken-popups-" + std::to_string(::getpid()));
};

TEST_F(BrokenPopups, ADealWhosePopupCannotOpenTakesNoPrice) {
  Game().GetCoin().SetValue(100);
  // One deal for each kind of damage: "Exchange" leads to the reward popup that is cut in half,
  // "OpenJintiaoBox" to the card draw that is missing.
  const struct {
    const char* screen;
    std::any argument;
    const char* operation;
    const char* popup;
  } deals[]{
      {UIExtension::ShopAssetName, std::any{}, "Exchange", UI_Reward::AssetPath},
      {UI_Card::AssetPath, UI_Card::UICardDto{.islandData = &Island(), .game = &Game()}, "OpenJintiaoBox",
       UI_DrawCard::AssetPath},
  };
  for (const auto& deal : deals) {
    SCOPED_TRACE(deal.operation);
    const auto cards = [] {
      return std::ranges::count_if(GameEntry::Card().GetCardList(), &CardData::Unlocked);
    };
    // Counted before the press, as a deal that fails must give no cards away just as it must take
    // no gold bars.
    const auto owned = cards();
    GameEntry::UI().OpenUIForm(deal.screen, "UIGroup", deal.argument);
    m_World.RunFor(0.5f);
    Press(deal.screen, deal.operation);
    m_World.RunFor(1.5f);
    EXPECT_EQ(Game().GetCoin().Value(), 100);
    EXPECT_EQ(GameEntry::UI().GetUIForm(deal.popup), nullptr);
    // The logged fault that names the popup tells a failed opening from a press that did nothing;
    // unchanged balances alone would fit both.
    EXPECT_TRUE(m_Log.Contains(Engine::Log::Level::Fault, deal.popup));
    EXPECT_EQ(cards(), owned);
    UIExtension::CloseAllPopup(GameEntry::UI());
  }
}

// The fireworks of a keeper who has just joined are drawn within that keeper's row, not over the list.
TEST_F(RewardPopupOnIsland, AKeepersFireworksStayInsideTheirRow) {
  Island().SetReputation(1000);
  Game().GetCoin().SetValue(1000);
  GameEntry::UI().OpenUIForm(UI_Magic::AssetPath, "UIGroup", std::any(UI_Magic::UIMagicDto{.game = &Game()}));
  m_World.RunFor(1);
  auto* form = GameEntry::UI().GetUIForm(UI_Magic::AssetPath);
  ASSERT_NE(form, nullptr);
  Engine::SceneObject* row = form->Object().Find("SafeArea/LevelUpdianzhang/ScrollView/Viewport/Content/1");
  ASSERT_NE(row, nullptr);
  Engine::SceneObject* unlock = row->Find("dianzhang/lock/btn_UnLock");
  ASSERT_TRUE(unlock && unlock->ActiveInTree());
  const Engine::Vec2 at = unlock->ScreenRect().Center();
  // The keeper is hired with a real press and release at the button's centre, so input passes
  // through the pointer as a player's would. The spot is kept for the release in case the button
  // moves or goes.
  Engine::Pointer::Current().Press(0, at);
  m_World.RunFor(0.1f);
  Engine::Pointer::Current().Release(0, at);
  // The reading is taken 0.6 s after the release, while the fireworks are still in view; the
  // checks below need their texture.
  m_World.RunFor(0.6f);
  Engine::SceneObject* view = row->Find("dianzhang/RawImage");
  ASSERT_TRUE(view && view->ActiveInTree() && view->Get<Engine::RawImage>()->ShownTexture());
  Engine::DrawList list;
  Engine::ListWidgets(list);
  const Engine::Rect inside = row->ScreenRect();
  int drawn = 0;
  for (const auto& batch : list.Batches()) {
    // The fireworks have a texture of their own, which picks out their batches among those of all
    // widgets.
    if (batch.state.texture != view->Get<Engine::RawImage>()->ShownTexture()) continue;
    ++drawn;
    // Without a clip the batch could spread over the whole list, so one is required before its
    // edges are compared. The 0.5 allows for rounding.
    ASSERT_TRUE(batch.state.clip);
    EXPECT_GE(batch.state.clip->min.y, inside.min.y - 0.5f);
    EXPECT_LE(batch.state.clip->max.y, inside.max.y + 0.5f);
    EXPECT_GE(batch.state.clip->min.x, inside.min.x - 0.5f);
    EXPECT_LE(batch.state.clip->max.x, inside.max.x + 0.5f);
  }
  // Guards the loop above, which would pass without checking anything if no batch carried the
  // texture.
  EXPECT_EQ(drawn, 1);
}

TEST_F(RewardScreens, TwoAmountsShowOnTwoLinesAndAnEmptyTitleStaysEmpty) {
  struct Case {
    UI_Reward::RewardType type;
    bool twoLines;
  };
  for (const Case& c :
       {Case{UI_Reward::RewardType::Daily, true}, Case{UI_Reward::RewardType::CoinAndMoney, true},
        Case{UI_Reward::RewardType::Coin, false}, Case{UI_Reward::RewardType::Money, false},
        Case{UI_Reward::RewardType::TurboManager, false}}) {
    UI_Reward& form = Open({.rewardType = c.type, .title = "", .money = Money(1500), .num = 2});
    EXPECT_EQ(ActiveAt(form, "Dialog/Frame/Body/Daily"), c.twoLines) << static_cast<int>(c.type);
    EXPECT_EQ(ActiveAt(form, "Dialog/Frame/Body/Single"), !c.twoLines) << static_cast<int>(c.type);
    // An empty title differs from one left out, which the first test of this fixture shows as
    // "Reward".
    EXPECT_EQ(TextAt(form, "Dialog/Frame/Header/Title"), "");
    if (c.twoLines) {
      EXPECT_EQ(TextAt(form, "Dialog/Frame/Body/Daily/Coin/Amount"), "X2");
      EXPECT_EQ(TextAt(form, "Dialog/Frame/Body/Daily/Money/Amount"), "X" + Money(1500).ToFormatString());
    }
    // The popup is looked up by its asset path, so this one has to be gone before the next round
    // opens its own.
    UIExtension::CloseAllPopup(GameEntry::UI());
    m_World.RunFor(0.1f);
  }
}

TEST_F(RewardScreens, CardsSortRarestFirstAndUnlockedBeforeLocked) {
  const auto* table = GameEntry::DataTable().GetDataTable<DRCard>();
  ASSERT_NE(table, nullptr);
  // Card 1 is common, 6 uncommon, 201 and 203 rare.
  std::vector<CardData> cards{CardData(*table->GetDataRow(1), 1), CardData(*table->GetDataRow(201), 0),
                              CardData(*table->GetDataRow(6), 2), CardData(*table->GetDataRow(203), 1),
                              CardData(*table->GetDataRow(2), 0)};
  std::vector<int> order;
  for (const CardData* card : UI_Card::SortCards(cards)) order.push_back(card->CardId());
  // Being unlocked counts before rarity: 201 is rare, but its 0 marks it as locked, so it comes
  // after the common card 1. Among the unlocked cards the order is rare 203, uncommon 6, common 1.
  EXPECT_EQ(order, (std::vector<int>{203, 6, 1, 201, 2}));
}

}  // namespace
}  // namespace Halvora
