/*
 * Holds the plot's record, switches between two looks and asks the game to unlock the plot on a
 * tap. The coin button works out for itself whether it is enabled, on new data and on a repeating
 * call, and ignores taps while it is not.
 */
#include "simulation/buttons/SceneButtonUnlock.h"

#include "foundation/Constants.h"
#include "foundation/amounts/Coin.h"
#include "foundation/records/ShopFieldData.h"
#include "platform/engine/assets/Fields.h"
#include "simulation/game/ShopGame.h"

void SceneButtonUnlock::Declare(Engine::Fields& fields) {
  SceneButton::Declare(fields);
  fields.Field("enabledLook", m_ObjStateEnabled);
  fields.Field("disabledLook", m_ObjStateDisabled);
}

void SceneButtonUnlock::SetFieldData(std::shared_ptr<Halvora::ShopFieldData> data) {
  // The record is stored before the hook runs, because the coin button's hook reads the price from
  // it at once.
  FieldData = std::move(data);
  OnDataUpdate();
}

void SceneButtonUnlock::SetUnlockEnabled(bool enabled) {
  // This flag is what the coin button's tap obeys; SetEnable alone changes only the look.
  m_Enabled = enabled;
  SetEnable(enabled);
}

void SceneButtonUnlock::SetEnable(bool enabled) {
  if (m_ObjStateEnabled) m_ObjStateEnabled->SetActive(enabled);
  if (m_ObjStateDisabled) m_ObjStateDisabled->SetActive(!enabled);
}

void SceneButtonUnlockMoney::OnClick(Halvora::Game::ShopGame& game) {
  if (FieldData) game.UnlockShop(FieldData->PositionIndex(), Halvora::CurrencyType::Money);
}

void SceneButtonUnlockCoin::OnStart() {
  CallEvery(1, 1, [this] { Refresh(); });
}

void SceneButtonUnlockCoin::Refresh() {
  if (!FieldData || !FieldData->game) return;
  Halvora::Game::ShopGame& game = *FieldData->game;
  const int price = FieldData->UnlockCoinCost(game.ProfitSpeed()).Value();
  // With the limit at 30 and 40 coins held, a price of 25 enables the button and one of 35 does
  // not, though the player could pay it.
  SetUnlockEnabled(price <= Halvora::Constant::GameConfig::UnlockShopCoinLimit &&
                   game.GetCoin().Value() >= price);
}

void SceneButtonUnlockCoin::OnClick(Halvora::Game::ShopGame& game) {
  if (m_Enabled && FieldData) game.ConfirmCoinUnlockShop(*FieldData);
}
