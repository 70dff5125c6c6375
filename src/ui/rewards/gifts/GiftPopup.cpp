/*
 * Carries a video-earned gift from opening to claim, leaving the save keys, pips and window texts
 * to the derived screen. OpenGift loads the offer row and computes the amounts that the window and
 * the claim later use. WatchVideo raises the saved count and shows the window when the row's
 * target is met, and ClaimFlights hands the amounts to the HUD.
 */
#include "ui/rewards/gifts/GiftPopup.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRPurchaser.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/SettingStore.h"
#include "progression/offers/PurchaserComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "ui/main/FormChildren.h"
#include "ui/main/UI_Main.h"
#include "ui/rewards/common/RewardIcons.h"

namespace {
constexpr int GiftMoneyIcons = 10;
}

void GiftPopup::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  const FormChildren find(Object());
  find.Get("SafeArea/BG/save/num", save);
  find.Object("SafeArea/android", android);
  find.Object("SafeArea/window", window);
  find.Object("SafeArea/BG/Frame/Close", m_GiftClose);
}

void GiftPopup::OpenGift(int offerType, const Halvora::Money& profitSpeed) {
  m_Watching = false;
  m_Row = GameEntry::Purchaser().GetPurchaserByType(offerType);
  // Without a row, WatchVideo and ShowWindowIfEarned do nothing, as both test m_Row.
  if (!m_Row) return;
  save->SetContent(m_Row->preferential());
  android->SetActive(true);
  DrawAllPips();
  // The money scales with the profit speed passed in, while the coins are a fixed amount from the
  // row.
  m_Money = profitSpeed * m_Row->money();
  m_Coin = Halvora::Coin(m_Row->adcoin());
  SetWindowShown(false);
}

void GiftPopup::DrawPips(Engine::SceneObject& pips) const {
  const int watched = GameEntry::Setting().GetInt(SaveKeys().timesKey);
  // With a saved count of 1, pip 0 gets the watched sprite and the rest the plain one.
  const auto& atlas = Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared);
  for (int i = 0; i < pips.ChildCount(); ++i) {
    if (auto* image = pips.Child(i).Get<Engine::Image>()) {
      image->SetSprite(atlas.Find(i < watched ? "img_shangdian_jindu2" : "img_shangdian_jindu"));
    }
  }
}

void GiftPopup::WatchVideo() {
  // m_Watching blocks a second request while a video is pending. The callback clears it whether or
  // not the video paid, so the player can try again.
  if (m_Watching || !m_Row) return;
  m_Watching = true;
  GameEntry::Advertisement().PlayRewardVideo([this](bool paid) {
    m_Watching = false;
    if (!paid || !m_Row) return;
    auto& settings = GameEntry::Setting();
    const std::string key = SaveKeys().timesKey;
    const int watched = settings.GetInt(key);
    // The count read above excludes the video just finished, hence the + 1. With a target of 2,
    // the first video saves 1 and the second opens the window.
    if (watched + 1 >= m_Row->adtimes()) ShowWindow();
    settings.SetInt(key, watched + 1);
    GameEntry::RecordsChanged();
    DrawAllPips();
  });
}

void GiftPopup::ShowWindowIfEarned() {
  if (m_Row && GameEntry::Setting().GetInt(SaveKeys().timesKey) >= m_Row->adtimes()) ShowWindow();
}

bool GiftPopup::ClaimFlights(Engine::Text& moneyText, Engine::Text& coinText) {
  if (!window->Active()) return false;
  // Hiding the window first is what makes a second claim return false above.
  SetWindowShown(false);
  UI_Main* hud = UI_Main::inst;
  if (!hud) return true;
  // The icon count affects only the flight and its delay; the HUD is given the full amount in one
  // call.
  const float moneyDelay =
      RewardIcons::Launch(hud->MoneyUIPools.Get(), *moneyText.Object().Parent(), GiftMoneyIcons);
  hud->DelayMoney(m_Money, moneyDelay, nullptr);
  const float coinDelay = RewardIcons::Launch(hud->JintiaoUIPools.Get(), *coinText.Object().Parent(),
                                              RewardIcons::GoldBarCount(), 0);
  hud->Delayjintiao(m_Coin, coinDelay);
  return true;
}

void GiftPopup::SetWindowShown(bool shown) {
  window->SetActive(shown);
  if (m_GiftClose) m_GiftClose->SetActive(!shown);
}

void GiftPopup::SaveTaken() {
  GameEntry::Setting().SetBool(SaveKeys().takenKey, true);
}
