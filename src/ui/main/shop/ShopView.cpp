/*
 * Answers the shop screens' questions about a shop by combining its level, style and dish with its
 * configuration record and the player's language. Nothing is cached, so each call reflects the
 * shop's present state.
 */
#include "ui/main/shop/ShopView.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/text/Format.h"
#include "simulation/shop/Shop.h"

namespace Halvora::UI::ShopView {

const Engine::SpriteAtlas& Atlas() {
  return Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared);
}

std::string SpriteId(const Game::Shop& shop) {
  return shop.ShopData().Config()->GetLevelSpriteId(shop.Level(), GameEntry::Localization().Language());
}

std::string NextStyleSpriteId(const Game::Shop& shop) {
  return shop.ShopData().Config()->GetStyleSpriteId(shop.Style() + 1, GameEntry::Localization().Language());
}

// The end of the styles is told by an empty picture id for style + 1, not by NextStyleLevel.
bool HasNextStyle(const Game::Shop& shop) {
  return !NextStyleSpriteId(shop).empty();
}

int NextStyleLevel(const Game::Shop& shop) {
  return shop.ShopData().Config()->GetNextStyleLevel(shop.Style());
}

// A dish price of 100 and a card rate of 0.5 give 150.
Money BaseCommodityPrice(const Game::Shop& shop) {
  return shop.Commodity().Price() * (1 + shop.CardCommodityPriceAdditionRate());
}

Money BaseCommodityPriceNextLevel(const Game::Shop& shop) {
  return shop.Commodity().NextLevelPrice() * (1 + shop.CardCommodityPriceAdditionRate());
}

std::string Times(float factor) {
  return Framework::Format("X{0}", factor);
}

}  // namespace Halvora::UI::ShopView
