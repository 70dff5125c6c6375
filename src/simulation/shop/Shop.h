#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "foundation/amounts/Money.h"
#include "foundation/records/ShopData.h"
#include "platform/engine/scene/Signal.h"
#include "simulation/entity/Entity.h"

class CasherMoney;

namespace Engine {
class SceneText;
}
namespace Orvel::Components {
class RollingMoney;
}
namespace Halvora {
class CardAdditionCalculator;
class MagicStoreKeeperDataCollection;
}  // namespace Halvora

namespace Halvora::Game {

class BuildingModel;
class CollectMoneyEffect;
struct CommodityPackage;
struct FoodData;
class ShopGame;
class ShopUpgradeFlag;
class Visitor;

/// An open shop: it takes orders in arrival order, cooks one at a time, packs dishes, takes payments into
/// its till, hands the till to the ship and levels up on the island's money. It is shown with its
/// `ShopData` as a shared pointer, and starts from that record whenever it is shown.
class Shop final : public Building {
 public:
  struct Order {
    Order(int shopId, int customerId, Money price, bool pay)
        : orderId(OrderId++), shopId(shopId), price(price), pay(pay), customerId(customerId), urgent(pay) {}
    void SetPay() { pay = true; }
    void SetUrgent() { urgent = true; }

    static inline int OrderId = 0;
    int orderId;
    int shopId;
    /// The price when ordered; later bonuses do not change it.
    Money price;
    bool pay;
    int customerId;
    bool urgent;
  };

  /// The one cook: counts the game time spent on the order in hand.
  class Cook {
   public:
    explicit Cook(float needTime = 0) : cookNeedTime(needTime) {}
    void Start(std::shared_ptr<Order> value) {
      isDone = false, duration = 0, order = std::move(value), cooking = true;
    }
    void UpdateTime(float t) {
      duration += t;
      if (!isDone && duration >= cookNeedTime) isDone = true;
    }
    void Reset() { cooking = false, duration = 0, isDone = false, order = nullptr; }
    /// Drops the order half cooked.
    void GiveUp() { Reset(); }
    void setCookTime(float t) { cookNeedTime = t; }
    bool Cooking() const { return cooking; }
    bool IsDone() const { return isDone; }
    float CookDuration() const { return duration; }
    const std::shared_ptr<Order>& CurrentOrder() const { return order; }

   private:
    float duration = 0;
    float cookNeedTime;
    bool cooking = false;
    std::shared_ptr<Order> order;
    bool isDone = false;
  };

  struct ShopEventArgs {
    virtual ~ShopEventArgs() = default;
    Shop* shop = nullptr;
  };
  struct MoneyChangedEventArgs final : ShopEventArgs {
    Money money;
    const Money& total;
    MoneyChangedEventArgs(Shop& s, Money change, const Money& till) : money(change), total(till) {
      shop = &s;
    }
  };
  struct UpgradeEventArgs final : ShopEventArgs {
    int FromLevel, Level;
    bool styleChanged;
    UpgradeEventArgs(Shop& s, int from, int to, bool changed)
        : FromLevel(from), Level(to), styleChanged(changed) {
      shop = &s;
    }
  };

  Shop();
  ~Shop() override;

  // The record.
  Halvora::ShopData& ShopData() const { return *shopData; }
  const std::shared_ptr<Halvora::ShopData>& ShopDataPtr() const { return shopData; }
  ShopGame& Game() const { return *shopData->game; }
  int shopIndex() const { return shopData->Index(); }
  int Level() const { return shopData->Level(); }
  CommodityData& Commodity() const { return *shopData->commodityData; }
  std::string ShopName() const { return shopData->Name(); }
  int Style() const { return shopData->StyleIndex(); }
  float MakeTime() const;

  // Prices.
  Money CommodityPrice() const { return GetLevelCommodityPrice(Level()); }
  Money GetLevelCommodityPrice(int level) const;
  float CardProfitMulti() const;
  float MagicProfitMulti() const;
  float CardCommodityPriceAdditionRate() const;
  Money ProductSpeed() const { return CommodityPrice() / MakeTime(); }
  const Money& CasherMoney() const { return shopData->money; }
  Money CasherHeapFullValue() const { return CommodityPrice() * 13; }
  Money GetUpgradePrice(int toLevel) const;
  Money upgradePrice() const { return GetUpgradePrice(Level() + 1); }
  int GetMaxUpgradeLevel() const;
  bool MoneyEnough(int toLevel) const;
  bool MoneyEnough(const Money& amount) const;
  /// Where the till stands: the child "shouyinji", or the shop itself.
  Engine::Vec3 FindReceiveMoneyTextPosition();
  bool Cooking() const { return cook.Cooking(); }
  int OrderCompletedCount() const { return m_OrderCompletedCount; }
  int PendingOrderCount() const { return static_cast<int>(penddingOrders.size()); }
  int PackageCount() const { return static_cast<int>(commodityPackages.size()); }
  IslandMap::MapNode* ShoppingPoint() const { return shoppingPoint; }
  void SetShoppingPoint(IslandMap::MapNode* node) { shoppingPoint = node; }
  Visitor* FirstVisitorNotPayInQueue() const;
  const std::vector<Engine::Handle<Visitor>>& WaitQueue() const { return waitQueue; }
  bool UpgradeFlagEnabled() const;
  BuildingModel* GetBuildingModel() const;
  bool CookingAnimationEnable() const;

  // Orders.
  std::shared_ptr<Order> CreateOrder(Visitor& visitor, bool payNow);
  /// Null until the dish is ready; the shop takes the money first if the order is unpaid.
  std::shared_ptr<CommodityPackage> GetCommodity(Visitor& visitor, Order& order);
  bool ReceiveOrderMoney(Visitor& visitor, Order& order);
  void ReceiveMoney(const Money& money);
  /// Hands the ship at most `capacity` of the till.
  Money DeliveryMoney(const Money& capacity);
  bool Upgrade(int toLevel = -1);
  bool UpgradeCommodity();
  bool FinishCommodityUpgradeByCoin();
  void ReduceCommodityUpgradeTime();
  bool QueueAdd(Visitor& visitor);
  bool QueueRemove(Visitor& visitor);

  Engine::Signal<const ShopEventArgs&> shopEventListener;
  /// Keeps a subscription for as long as this showing lasts.
  void AddConnection(Engine::Connection connection) { m_Connections.push_back(std::move(connection)); }
  void SetupMagicKeeperAddition(MagicStoreKeeperDataCollection* collection) { magicAddition = collection; }
  void SetupCardCommodityAddition(const CardAdditionCalculator* calculator) { CardAddition = calculator; }

  // The model and its companions.
  void UpdateModel(int styleIndex, bool showEff);
  void RefreshCasherMoney(bool tween);
  void UpdateMoneyHeap();
  void PlayEff();
  void UpdateUpgradeFlag();
  void ShowUpgradeFlag();
  void HideUpgradeFlag();

 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(const Framework::UserData& userData) override;
  void OnAttached(Framework::EntityBehaviour& child, Engine::SceneObject& mount,
                  const Framework::UserData& userData) override;

 private:
  void CreateCommodityPackage(const std::shared_ptr<Order>& order, std::shared_ptr<FoodData> food = nullptr);
  void SetupModel(BuildingModel& model);
  void ShowTill(const std::string& text);

  std::shared_ptr<Halvora::ShopData> shopData;
  int m_OrderCompletedCount = 0;
  IslandMap::MapNode* shoppingPoint = nullptr;
  MagicStoreKeeperDataCollection* magicAddition = nullptr;
  Engine::Handle<Engine::SceneText> m_TillText;
  Engine::Handle<Orvel::Components::RollingMoney> m_RollingMoney;
  /// The till text of an early design; the till shows through `m_TillText` instead.
  Engine::Handle<::CasherMoney> CasherMoneyMonitor;
  /// The till's place as last found.
  Engine::Vec3 ReceiveMoneyTextPosition{0};
  const CardAdditionCalculator* CardAddition = nullptr;
  std::deque<std::shared_ptr<Order>> penddingOrders;
  std::map<int, std::shared_ptr<CommodityPackage>> commodityPackages;
  Engine::Handle<CollectMoneyEffect> moneyEffect;
  Cook cook;
  std::vector<Engine::Handle<Visitor>> waitQueue;
  bool m_ModelChanged = false;
  int m_UpgradeFlagEntityId = -1;
  Engine::Handle<ShopUpgradeFlag> m_UpgradeFlag;
  Engine::Handle<BuildingModel> m_BuildingModel;
  int m_StyleIndex = 0;
  std::vector<Engine::Connection> m_Connections;
};

}  // namespace Halvora::Game
