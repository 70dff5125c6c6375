#pragma once

#include <string>

#include "foundation/amounts/Money.h"

namespace Engine {
class SpriteAtlas;
}
namespace Halvora::Game {
class Shop;
}

/// What the shop screens show of a shop beyond its own queries: its pictures by style, the level of its next
/// style, and its dish's price before the shop's level.
namespace Halvora::UI::ShopView {

/// The atlas of the shops', dishes', cards' and keepers' pictures.
const Engine::SpriteAtlas& Atlas();

/// The picture of the shop's present style in the player's language.
std::string SpriteId(const Game::Shop& shop);
/// Empty after the last style.
std::string NextStyleSpriteId(const Game::Shop& shop);
bool HasNextStyle(const Game::Shop& shop);
/// The level at which the next style begins, or -1 after the last.
int NextStyleLevel(const Game::Shop& shop);

/// The dish's price at its present research level, and at the next, with the card's bonus for the dish.
Money BaseCommodityPrice(const Game::Shop& shop);
Money BaseCommodityPriceNextLevel(const Game::Shop& shop);

/// A factor as the player reads it: "X1.5".
std::string Times(float factor);

}  // namespace Halvora::UI::ShopView
