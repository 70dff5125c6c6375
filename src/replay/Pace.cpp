#include "replay/Pace.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/records/CommodityData.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/ShopData.h"
#include "foundation/records/ShopFieldData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRCard.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/data/DataTableStore.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementComponent.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperData.h"
#include "progression/keepers/MagicStoreKeeperDataCollection.h"
#include "progression/rewards/IslandComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/ship/MortgageManagerData.h"
#include "simulation/shop/Shop.h"
#include "simulation/shop/ShopField.h"

namespace Halvora::Replay {

namespace {

using Game::MortgageManagerData;
using Game::Shop;
using Game::ShopGame;

constexpr double DecisionSeconds = 0.5;
/// A plot that the island earns in this many seconds is saved for, whatever else is on offer.
constexpr double NearPlotSeconds = 60;
/// Seconds for which a ship seen full counts as what holds the income back.
constexpr double ShipFullMemory = 60;
constexpr int GoldBarBoxPrice = 25;
constexpr int CardsInBox = 3;
constexpr int ShopPowerStep = 50;
constexpr int ShipPowerStep = 25;
/// Beans from which the magic screen offers the island upgrade.
constexpr int IslandUpgradeBeans = 100;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// What the player has done on the present island, kept from one pace command to the next.
struct Progress {
  double islandStart = 0;
  int research = 0, boxes = 0, keepers = 0, ship = 0;
  double earned = 0, income = 0;
  /// Island time at which the ship was last seen full.
  double shipFull = -std::numeric_limits<double>::infinity();
};

Progress& Done() {
  static Progress progress;
  return progress;
}

double IslandTime() {
  return Engine::World::Current().Time() - Done().islandStart;
}

std::string Clock(double seconds) {
  const long whole = static_cast<long>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// The island as the player reckons it: visitors come at the spawner's mean rate and pick an open shop at
/// random, a shop cooks one dish at a time, and the ship carries no more than its tour allows.
struct Model {
  struct Stall {
    double price, makeTime;
    int dish;
  };
  std::vector<Stall> stalls;
  int owned = 1;
  double collect = 0;

  double Income() const {
    const double longest = std::max(1.0, 4.0 - 0.5 * (owned - 1));
    const double visitors = 2 / (1 + longest) / static_cast<double>(std::max<size_t>(1, stalls.size()));
    double sold = 0;
    for (const Stall& stall : stalls) sold += std::min(visitors, 1 / stall.makeTime) * stall.price;
    return std::min(sold, collect);
  }

  /// Scales the price of every dish, or of one.
  Model Priced(double factor, int dish = 0) const {
    Model changed = *this;
    for (Stall& stall : changed.stalls) {
      if (dish == 0 || stall.dish == dish) stall.price *= factor;
    }
    return changed;
  }
};

double CollectRate(const MortgageManagerData& ship, int owned) {
  const int n = std::max(1, owned);
  return ship.Capacity().Value() / (ship.MoveTime() * n * 2 + ship.CollectTime() * n);
}

Model Reckon(const ShopGame& game) {
  Model model;
  model.owned = static_cast<int>(game.islandData().shops.size());
  for (const Shop* shop : game.ShopList())
    model.stalls.push_back(
        {shop->CommodityPrice().Value(), shop->MakeTime(), shop->Commodity().CommodityId()});
  // The player trusts the ship's figures only while it comes home full.
  model.collect = IslandTime() - Done().shipFull > ShipFullMemory
                      ? std::numeric_limits<double>::infinity()
                      : CollectRate(*game.islandData().manager, model.owned);
  return model;
}

/// Something on sale, with the income per second it adds once it pays, `delay` seconds after it is bought.
struct Offer {
  std::string what;
  double cost = 0, gain = 0, delay = 0;
  std::function<bool()> buy;
  /// Printed when bought; shop levels are too many to print.
  bool told = true;
  /// What it takes before it earns `gain`, when that is more than its price.
  double outlay = 0;

  double Outlay() const { return std::max(cost, outlay); }
  /// Seconds until it has paid for itself, counted from now: saving for it, then earning it back. A research
  /// holds nothing else up while it runs, so its delay does not count against it.
  double Score(double money, double income) const {
    return std::max(0.0, cost - money) / income + Outlay() / gain;
  }
};

/// The income one more copy of a card adds: a full level's worth shared by the copies that level needs.
double CopyGain(const CardData& card, const Model& model) {
  const DRCard* row = GameEntry::DataTable().GetDataRow<DRCard>(card.CardId());
  if (!row) return 0;
  const double value = row->Value();
  const double before = value * card.Level(), after = value * (card.Level() + 1);
  const double share = card.Unlocked() ? 1.0 / card.UpgradeCardNum() : 1.0;
  const double factor = (1 + after) / (1 + before);
  Model changed = model;
  if (card.EffectCommodityId() > 0) {
    changed = model.Priced(factor, card.EffectCommodityId());
  } else if (card.CardId() == CardIds::Profit) {
    changed = model.Priced(factor);
  } else if (card.CardId() == CardIds::Ship) {
    changed.collect *= factor;
  }
  return share * (changed.Income() - model.Income());
}

double BoxGain(const Model& model) {
  const auto cards = GameEntry::Card().GetCardList();
  if (cards.empty()) return 0;
  double sum = 0;
  for (const CardData& card : cards) sum += CopyGain(card, model);
  return CardsInBox * sum / static_cast<double>(cards.size());
}

/// Draws a box's cards and levels up every card that has the copies, as the card screen lets the player.
void TakeCards(const std::vector<CardData>& cards) {
  for (const CardData& card : cards) GameEntry::Card().AddCard(card.CardId(), 1);
  for (const CardData& card : GameEntry::Card().GetCardList()) {
    if (card.CanUpgrade()) GameEntry::Card().UpgradeCard(card.CardId());
  }
  ++Done().boxes;
}

void Tell(const Offer& offer, double income) {
  if (!offer.told) return;
  const double payback = offer.Outlay() / offer.gain + offer.delay;
  fmt::print("{} {} for {}: +{}/s on {}/s, pays back in {}\n", Clock(IslandTime()), offer.what,
             Money::FormatString(offer.cost), Money::FormatString(offer.gain), Money::FormatString(income),
             Clock(payback));
}

/// The free box, the free gold bars and the tasks' gold bars, whenever they are there to take.
void TakeFreeThings(ShopGame& game) {
  ShopComponent& shop = GameEntry::Shop();
  if (const auto* box = shop.FreeTreasureBox(); box && box->Reach()) {
    const auto cards = GameEntry::Card().GetRandomCard(CardsInBox);
    shop.FetchTreasureBox(cards);
    for (const CardData& card : GameEntry::Card().GetCardList()) {
      if (card.CanUpgrade()) GameEntry::Card().UpgradeCard(card.CardId());
    }
    ++Done().boxes;
    fmt::print("{} free box\n", Clock(IslandTime()));
  }
  if (const auto* coins = shop.FreeCoin(); coins && coins->Reach())
    game.GetCoin().Add(shop.FetchFreeCoin(1).Value());
  for (IAchievement* task : GameEntry::Achievement().GetAchievementList(game.IslandId())) {
    while (task->Reached() && !task->Fetched()) {
      game.GetCoin().Add(task->CoinBonus().Value());
      task->NextAchi();
    }
  }
}

/// Gold bars go to the keeper of an open shop, or a box, that adds most income per bar.
void SpendGoldBars(ShopGame& game) {
  MagicStoreKeeperDataCollection* keepers = game.magicStoreKeeperDataCollection();
  for (;;) {
    const Model model = Reckon(game);
    const double income = model.Income();
    std::vector<Offer> offers;
    for (const auto& keeper :
         keepers ? keepers->GetList() : std::vector<std::shared_ptr<MagicStoreKeeperData>>{}) {
      if (!game.GetShopByIndex(keeper->ShopIndex())) continue;
      const float total = keepers->TotalAddition();
      const float added = MagicStoreKeeperData::CalcLevelAddition(keeper->Config(), keeper->Level() + 1) -
                          (keeper->Unlocked() ? keeper->Addition() : 0.0f);
      const double factor = (1 + total + added) / (1 + total);
      Model changed = model.Priced(factor).Priced(3, keeper->FavoriteCommodityId());
      changed.collect *= factor;
      const int id = keeper->Id();
      const bool unlocked = keeper->Unlocked();
      offers.push_back(
          {fmt::format("keeper {} to level {}", keeper->Name(), keeper->Level() + 1),
           static_cast<double>(keeper->UpgradeCost()), changed.Income() - income, 0, [&game, id, unlocked] {
             return unlocked ? game.UpgradeMagicStoreKeeper(id) : game.UnlockMagicStoreKeeper(id);
           }});
    }
    offers.push_back({"box for gold bars", GoldBarBoxPrice, BoxGain(model), 0, [&game] {
                        if (!game.UseCoin(GoldBarBoxPrice)) return false;
                        TakeCards(GameEntry::Card().GetRandomCard(CardsInBox));
                        return true;
                      }});
    const Offer* best = nullptr;
    for (const Offer& offer : offers) {
      if (offer.gain > 0 && (!best || offer.cost / offer.gain < best->cost / best->gain)) best = &offer;
    }
    if (!best || best->cost > game.GetCoin().Value()) return;
    const bool keeper = best->what.starts_with("keeper");
    fmt::print("{} {} for {} gold bars: income +{:.0f}%\n", Clock(IslandTime()), best->what, best->cost,
               100 * best->gain / income);
    if (!best->buy()) return;
    Done().keepers += keeper;
  }
}

/// One level up, and the levels up to the next step of the price or the capacity.
std::vector<int> Targets(int level, int step) {
  const int stepped = (level / step + 1) * step;
  return stepped == level + 1 ? std::vector{stepped} : std::vector{level + 1, stepped};
}

std::vector<Offer> MoneyOffers(ShopGame& game, const Model& model) {
  std::vector<Offer> offers;
  const double income = model.Income();
  const std::vector<Shop*> shops = game.ShopList();
  for (size_t k = 0; k < shops.size() && k < model.stalls.size(); ++k) {
    Shop* shop = shops[k];
    const int level = shop->Level();
    for (const int to : Targets(level, ShopPowerStep)) {
      Model changed = model;
      changed.stalls[k].price = shop->GetLevelCommodityPrice(to).Value();
      offers.push_back({fmt::format("{} to level {}", shop->ShopName(), to),
                        shop->GetUpgradePrice(to).Value(), changed.Income() - income, 0,
                        [shop, to] { return shop->Upgrade(to); }, false});
    }
    const CommodityData& dish = shop->Commodity();
    if (dish.Upgradeable()) {
      Model changed = model;
      changed.stalls[k].price *= dish.GetLevelPrice(dish.level + 1).Value() / dish.Price().Value();
      offers.push_back({fmt::format("research {} to {}", shop->ShopName(), dish.level + 1),
                        dish.UpgradeCost().Value(), changed.Income() - income,
                        CommodityData::GetLevelUpgradeTime(dish.level + 1).TotalSeconds(),
                        [shop] { return shop->UpgradeCommodity() && ++Done().research; }});
    }
  }
  if (Game::MortgageManager* ship = game.Manager()) {
    const int level = ship->Level();
    for (const int to : Targets(level, ShipPowerStep)) {
      Model changed = model;
      changed.collect = CollectRate(ship->GetLevelAttribute(to), model.owned);
      offers.push_back(
          {fmt::format("ship to level {}", to), ship->GetUpgradeCost(to).Value(), changed.Income() - income,
           0, [ship, to, level] { return ship->Upgrade(to) && (Done().ship += to - level); }, false});
    }
  }
  offers.push_back({"box for money", GameEntry::Island().GetMoneyBoxById(game.IslandId()).Value(),
                    BoxGain(model), 0, [&game] {
                      const Money price = GameEntry::Island().GetMoneyBoxById(game.IslandId());
                      if (!game.UseMoney(price)) return false;
                      GameEntry::Island().IncreaseBoxMoney(game.IslandId());
                      TakeCards(GameEntry::Card().GetRandomCard(CardsInBox));
                      return true;
                    }});
  return offers;
}

/// The next plot, when the island can open it, reckoned with as many levels as its price again buys: a new
/// shop at level 1 earns less than the shops it shares the visitors with.
std::optional<Offer> PlotOffer(ShopGame& game, const Model& model) {
  Game::ShopField* field = game.GetShopField();
  if (!field || !game.CanShopUnlock(field->PositionIndex()) || !game.Map()) return std::nullopt;
  const ShopConfig* config = game.Map()->GetShopConfigByIndex(field->PositionIndex());
  if (!config) return std::nullopt;
  ShopData opened(*config);
  const double price = field->Data().UnlockCost().Value();
  opened.SetLevel(opened.GetMaxUpgradeLevel(Money(price), 1));
  Model changed = model;
  changed.stalls.push_back({opened.CommodityPrice().Value(), opened.commodityData->MakeTime(),
                            opened.commodityData->CommodityId()});
  changed.owned += 1;
  if (std::isfinite(model.collect)) changed.collect = CollectRate(*game.islandData().manager, changed.owned);
  const int index = field->PositionIndex();
  Offer plot{fmt::format("plot {}", index + 1), price, changed.Income() - model.Income(), 0,
             [&game, index] { return game.UnlockShop(index, CurrencyType::Money); }};
  plot.outlay = 2 * price;
  return plot;
}

/// Buys, one by one, what pays back soonest, or waits for it; a plot that is near is always what it waits
/// for.
void SpendMoney(ShopGame& game) {
  for (;;) {
    const Model model = Reckon(game);
    const double income = std::max(model.Income(), std::numeric_limits<double>::min());
    const double money = game.GetMoney().Value();
    std::vector<Offer> offers = MoneyOffers(game, model);
    const std::optional<Offer> plot = PlotOffer(game, model);
    const Offer* best = nullptr;
    if (plot && plot->cost <= NearPlotSeconds * income) {
      best = &*plot;
    } else {
      if (plot) offers.push_back(*plot);
      for (const Offer& offer : offers) {
        if (offer.gain > 0 && (!best || offer.Score(money, income) < best->Score(money, income)))
          best = &offer;
      }
    }
    if (!best || best->cost > money) return;
    Tell(*best, income);
    if (!best->buy()) return;
  }
}

/// Money earned per second, smoothed over about a minute.
void Measure(const ShopGame& game) {
  const IslandData& island = game.islandData();
  const double earned = island.money.Value() + island.MoneySpent.Value();
  Progress& done = Done();
  constexpr double Smoothing = DecisionSeconds / 60;
  done.income += Smoothing * (std::max(0.0, earned - done.earned) / DecisionSeconds - done.income);
  done.earned = earned;
}

double Read(const ShopGame& game, std::string_view measure) {
  if (measure == "shops") return static_cast<double>(game.islandData().shops.size());
  if (measure == "beans") return game.islandData().CurrentMagicBean();
  if (measure == "research") return Done().research;
  if (measure == "boxes") return Done().boxes;
  if (measure == "keepers") return Done().keepers;
  if (measure == "ship") return Done().ship;
  Fail("'{}' is not a measure of progress", measure);
}

void Report(const ShopGame& game, std::string_view measure, double amount) {
  std::string levels;
  for (const Shop* shop : game.ShopList())
    levels += fmt::format("{}{} at {}", levels.empty() ? "" : ", ", shop->Level(),
                          shop->CommodityPrice().ToFormatString());
  const Progress& done = Done();
  fmt::print(
      "{} {} {} after {}: earning {}/s (reckoned {}/s; shops make {}/s, the ship carries {}/s), shop levels "
      "{}, ship level {}, research {}, boxes {}, keepers {}, gold bars {}, beans {}\n",
      Clock(IslandTime()), measure, amount, Clock(IslandTime()), Money::FormatString(done.income),
      Money::FormatString(Reckon(game).Income()), game.ProductSpeed().ToFormatString(),
      game.MortgageCollectSpeed().ToFormatString(), levels, game.islandData().manager->Level(), done.research,
      done.boxes, done.keepers, game.GetCoin().Value(), game.islandData().CurrentMagicBean());
}

ShopGame& PlayingGame(Player& player) {
  const double end = Engine::World::Current().Time() + 30;
  for (;;) {
    ShopGame* game = ShopGame::CurrentGame;
    if (game && game->Inited() && game->State() == ShopGame::GameState::Play) return *game;
    if (Engine::World::Current().Time() > end) Fail("the island is not in play");
    player.Wait(0);
  }
}

}  // namespace

void PlayPace(Player& player, std::string_view measure, double amount, double from, double to) {
  for (;;) {
    ShopGame& game = PlayingGame(player);
    TakeFreeThings(game);
    SpendGoldBars(game);
    SpendMoney(game);
    Measure(game);
    if (const Game::MortgageManager* ship = game.Manager(); ship && ship->IsFull())
      Done().shipFull = IslandTime();
    if (Read(game, measure) >= amount) {
      Report(game, measure, amount);
      if (IslandTime() < from)
        Fail("{} reached {} after {}, before {}", measure, amount, Clock(IslandTime()), Clock(from));
      return;
    }
    if (IslandTime() > to) {
      Report(game, measure, Read(game, measure));
      Fail("{} is {} after {}, short of {}", measure, Read(game, measure), Clock(IslandTime()), amount);
    }
    player.Wait(DecisionSeconds);
  }
}

void UpgradeIslandForPace(Player& player) {
  ShopGame& game = PlayingGame(player);
  const int beans = game.islandData().CurrentMagicBean();
  if (beans < IslandUpgradeBeans)
    Fail("the island upgrade needs {} beans, not {}", IslandUpgradeBeans, beans);
  fmt::print("{} island upgrade for {} beans\n", Clock(IslandTime()), beans);
  game.Upgrade();
  player.Wait(0);
  PlayingGame(player);
  Done() = Progress{.islandStart = Engine::World::Current().Time()};
}

}  // namespace Halvora::Replay
