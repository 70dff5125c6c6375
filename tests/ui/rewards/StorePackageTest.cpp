/*
 * Drives cards of the open shop and checks what they grant and show. The fixture fills the global
 * player data and attaches the video simulator before it opens the shop on the coin tab. Tests
 * then look up a card by name and either play videos on it or read its labels.
 */
#include "GameFixture.h"
#include "foundation/records/PlayerData.h"
#include "foundation/tables/DRPurchaser.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/form/FormManager.h"
#include "progression/offers/PurchaserComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/rewards/reward/UI_Reward.h"
#include "ui/rewards/store/UI_Shop.h"
#include "ui/rewards/store/UI_ShopSections.h"
#include "ui/rewards/video/UI_AdRewardVideo.h"

namespace Halvora {
namespace {

class StorePackage : public GameFixture {
 protected:
  StorePackage() {
    GameEntry::playerData = PlayerData::CreateSample();
    auto& simulator = m_World.Root().CreateChild("Simulator").Add<EditorAdvertisementSimulator>();
    GameEntry::Advertisement().Attach(simulator);
    UIExtension::OpenShop(GameEntry::UI(), UI_Shop::Data{UI_Shop::TabId::Coin});
    m_World.RunFor(0.2f);
  }
  // The player data is global, so it is cleared here to keep one test's purchases out of the next.
  ~StorePackage() override { GameEntry::playerData.reset(); }

  Engine::SceneObject& Card(std::string_view name) {
    // Both lookups are dereferenced unchecked, so the shop must be open and the name must exist in
    // it.
    return *GameEntry::UI().GetUIForm(UI_Shop::AssetPath)->Object().Search(name);
  }

  /// Watches one video to its end on the card.
  void Watch(Engine::SceneObject& card) {
    card.Get<UI_Shop_VideoRewardItem>()->PlayRewardVideo();
    m_World.RunFor(0.1f);
    // Closing the form early still pays out, which saves running the full ten seconds. The run
    // before it lets the form open; a different form type would throw here.
    dynamic_cast<UI_AdRewardVideo&>(*GameEntry::UI().GetUIForm(UI_AdRewardVideo::AssetPath)).Close();
    m_World.RunFor(0.1f);
  }
};

TEST_F(StorePackage, ItsTreasureBoxesAreAddedOnceWhenItIsEarned) {
  Engine::SceneObject& crate = Card("Crate");
  ASSERT_TRUE(crate.ActiveInTree());
  const DRPurchaser& row = *GameEntry::Purchaser().GetPurchaserByType(8);
  ASSERT_EQ(row.baoxiang(), 2);
  // Four videos, one short of the five this package takes, so nothing may be granted yet.
  for (int video = 1; video < 5; ++video) Watch(crate);
  EXPECT_EQ(GameEntry::Shop().TreasureBoxCount(), 0);
  EXPECT_EQ(GameEntry::UI().GetUIForm(UI_Reward::AssetPath), nullptr);

  Watch(crate);
  // The count equals the row's baoxiang of 2, so a double grant would show as 4.
  EXPECT_EQ(GameEntry::Shop().TreasureBoxCount(), 2);
  EXPECT_EQ(PurchaserComponent::GetBuyCount(row), 1);
  EXPECT_NE(GameEntry::UI().GetUIForm(UI_Reward::AssetPath), nullptr);
  // The shop is gone once the reward shows, so Card can't be used after this point.
  EXPECT_EQ(GameEntry::UI().GetUIForm(UI_Shop::AssetPath), nullptr);
}

TEST_F(StorePackage, AWindowOfADayCountsDownFromItsFullHours) {
  Engine::SceneObject& picnic = Card("Picnic");
  // 86400 s is 24 × 3600, so the label must keep 24 in the hours place and not wrap to 00.
  ASSERT_EQ(GameEntry::Purchaser().GetPurchaserByType(7)->Expire(), 86400);
  EXPECT_EQ(picnic.Find("Countdown/Label")->Get<Engine::Text>()->Content(), "24:00:00");
  EXPECT_TRUE(picnic.Find("Action")->Get<Engine::Button>()->Interactable());
}

}  // namespace
}  // namespace Halvora
