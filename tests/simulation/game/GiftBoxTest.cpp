#include "IslandFixture.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/entity/EntityManager.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/buttons/SceneButtonPurchaserPackage.h"
#include "simulation/entity/PurchaserPackage.h"
#include "ui/rewards/gifts/UI_RookieGift.h"

namespace Halvora::Game {
namespace {

class GiftBoxTest : public IslandFixture {};

// The island as it plays carries no gift box: only a call of Create() brings one.
TEST_F(GiftBoxTest, StandsWhereItIsPutOpensTheGiftOfferAndGoesOnceNoGiftIsLeft) {
  EXPECT_TRUE(m_World.Root().AllBelow<PurchaserPackage>(Engine::Among::All).empty());

  const int id = PurchaserPackage::Create();
  m_World.RunFor(0.2f);
  auto* box = dynamic_cast<PurchaserPackage*>(GameEntry::Entity().GetEntity(id));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GroupName(), "DefaultGroup");
  const Engine::Vec3 at = box->Object().LocalPosition();
  EXPECT_FLOAT_EQ(at.x, 16.71f);
  EXPECT_FLOAT_EQ(at.y, 0);
  EXPECT_FLOAT_EQ(at.z, -35.65f);

  auto* button = box->Object().Get<SceneButtonPurchaserPackage>();
  ASSERT_NE(button, nullptr);
  button->OnClick(Game());
  EXPECT_TRUE(RunUntil([] { return GameEntry::UI().HasUIForm(UI_RookieGift::AssetPath); }, 2));

  // While a gift is on offer the box stays; once all are taken it is gone within one look, every 5 s.
  m_World.RunFor(6);
  EXPECT_TRUE(GameEntry::Entity().HasEntity(id));
  for (const char* key : {"RookieGiftFree", "GiftFreeTime1", "GiftFreeTime2", "GiftFreeTime3"})
    GameEntry::Setting().SetBool(key, true);
  EXPECT_TRUE(RunUntil([&] { return !GameEntry::Entity().HasEntity(id); }, 5.5f));
}

}  // namespace
}  // namespace Halvora::Game
