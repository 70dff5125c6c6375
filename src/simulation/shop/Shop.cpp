/*
 * Runs one shop: it takes orders, cooks them one at a time, hands over the packages and keeps the
 * takings in its till until they are collected. An order moves from the pending queue to the cook
 * and then to the packages, where its id finds it again; one paid at once skips the cooking. The
 * till lives in the shop's record, and each change to it is followed by an event and a refresh of
 * the till text and money heap. Building models arrive as attached entities, so code that needs
 * one must cope with there being none yet.
 */
#include "simulation/shop/Shop.h"

#include <algorithm>

#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRCharactor.h"
#include "foundation/tables/DRShop.h"
#include "foundation/util/EntityExtension.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SceneText.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/entity/EntityManager.h"
#include "progression/cards/CardAdditionCalculator.h"
#include "progression/keepers/MagicStoreKeeperDataCollection.h"
#include "progression/keepers/StoreKeeperData.h"
#include "simulation/entity/BillMoneyText.h"
#include "simulation/entity/BuildingModel.h"
#include "simulation/entity/CollectMoneyEffect.h"
#include "simulation/entity/CommodityPackage.h"
#include "simulation/game/ShopGame.h"
#include "simulation/shop/IslandShopConfigHelper.h"
#include "simulation/shop/ShopUpgradeFlag.h"
#include "simulation/visitor/Visitor.h"
#include "ui/core/RollingMoney.h"
#include "ui/core/forms/UIManager.h"

namespace Halvora::Game {

using Framework::FrameworkLog;

Shop::Shop() = default;
Shop::~Shop() = default;

// The user data must hold a non-null shared record, or this throws. The record is shared rather
// than copied, so upgrades and takings are written straight into it.
void Shop::OnInit(const Framework::UserData& userData) {
  const auto* data = Framework::As<std::shared_ptr<Halvora::ShopData>>(userData);
  if (!data || !*data) throw std::invalid_argument("a shop is shown with its record");
  shopData = *data;
  Engine::SceneObject& object = Object();
  object.SetLocalPosition(shopData->InitPosition);
  object.SetLocalRotation(shopData->InitRotation);
  // A size of zero in the record means none was set, and would otherwise shrink the shop to
  // nothing.
  object.SetLocalScale(shopData->InitSize == Engine::Vec3(0) ? Engine::Vec3(1) : shopData->InitSize);
  cook.setCookTime(MakeTime());
  UpdateModel(Style(), false);
}

void Shop::OnHide(const Framework::UserData&) {
  m_Connections.clear();
  shopEventListener.Clear();
}

float Shop::MakeTime() const {
  return shopData->commodityData->MakeTime();
}

float Shop::CardCommodityPriceAdditionRate() const {
  return CardAddition ? CardAddition->GetAddition(Commodity()) : 0;
}

float Shop::CardProfitMulti() const {
  if (!CardAddition) return 1;
  // The two bonuses multiply rather than add: 0.5 on the commodity and 0.2 on profit give 1.5 *
  // 1.2 = 1.8.
  return (1 + CardAddition->GetAddition(Commodity())) * (1 + CardAddition->GetProfitAddition(1));
}

float Shop::MagicProfitMulti() const {
  if (!magicAddition) return 1;
  return (1 + magicAddition->TotalAddition()) * (1 + magicAddition->GetAddition(Commodity()));
}

Money Shop::GetLevelCommodityPrice(int level) const {
  return shopData->GetLevelCommodityPrice(level, Commodity()) * CardProfitMulti() * MagicProfitMulti();
}

Money Shop::GetUpgradePrice(int toLevel) const {
  // The discount is the share still to be paid, so 0.8 turns a price of 100 into 80, and 1 means
  // no discount.
  const float discount = CardAddition ? CardAddition->GetShopUpgradeDiscount() : 1;
  return shopData->GetUpgradePrice(toLevel) * discount;
}

int Shop::GetMaxUpgradeLevel() const {
  const float discount = CardAddition ? CardAddition->GetShopUpgradeDiscount() : 1;
  return shopData->GetMaxUpgradeLevel(Game().GetMoney(), discount);
}

bool Shop::MoneyEnough(int toLevel) const {
  return Game().GetMoney() > GetUpgradePrice(toLevel);
}

bool Shop::MoneyEnough(const Money& amount) const {
  return Game().GetMoney() > amount;
}

Engine::Vec3 Shop::FindReceiveMoneyTextPosition() {
  // Falls back to the shop's own position when the model has no such object.
  const Engine::SceneObject* till = Object().Find("shouyinji");
  ReceiveMoneyTextPosition = till ? till->Position() : Object().Position();
  return ReceiveMoneyTextPosition;
}

Visitor* Shop::FirstVisitorNotPayInQueue() const {
  for (const auto& visitor : waitQueue) {
    // Handles can be empty once their visitor is gone. A visitor who has not ordered yet counts as
    // not having paid.
    if (!visitor) continue;
    const Order* order = visitor->BuyOrder();
    if (!order || !order->pay) return visitor.Get();
  }
  return nullptr;
}

bool Shop::UpgradeFlagEnabled() const {
  return Game().funcSwitch.ShopUpgradeFlag;
}

BuildingModel* Shop::GetBuildingModel() const {
  // A model that is attached but not shown counts as none, so callers need a single null check.
  return m_BuildingModel && m_BuildingModel->IsShown() ? m_BuildingModel.Get() : nullptr;
}

bool Shop::CookingAnimationEnable() const {
  const BuildingModel* model = GetBuildingModel();
  const IslandShopConfigHelper* helper = model ? model->ShopConfigHelper() : nullptr;
  return helper && helper->CookingAnimationEnable;
}

void Shop::OnUpdate(float elapseSeconds, float) {
  // The swap waits until the main screen is on top. `Style()` is read only then, so several
  // upgrades in between lead to one swap to the latest style.
  if (m_ModelChanged && UIManager::MainTop()) {
    m_ModelChanged = false;
    UpdateModel(Style(), true);
  }
  if (cook.Cooking()) {
    // This copy keeps the order at hand until it is packaged; the cook is reset only afterwards.
    const auto order = cook.CurrentOrder();
    // An order can become urgent while it cooks; it is then packaged at once and its remaining
    // time is dropped.
    if (order->urgent) {
      CreateCommodityPackage(order);
      cook.Reset();
      return;
    }
    cook.UpdateTime(elapseSeconds);
    if (cook.IsDone()) {
      FrameworkLog::Debug("[COOK FINISH]Shop:{0} time:{1} order:{2}", shopIndex(), cook.CookDuration(),
                          order->orderId);
      CreateCommodityPackage(order);
      cook.Reset();
    }
  } else if (!penddingOrders.empty()) {
    // One pending order is taken per frame, and a newly started one gets its first cooking time in
    // the next frame.
    auto order = std::move(penddingOrders.front());
    penddingOrders.pop_front();
    if (order->urgent) {
      CreateCommodityPackage(order);
    } else {
      FrameworkLog::Debug("[COOK START]Shop:{0} orderId:{1}", shopIndex(), order->orderId);
      cook.Start(order);
    }
  }
  UpdateUpgradeFlag();
}

void Shop::CreateCommodityPackage(const std::shared_ptr<Order>& order, std::shared_ptr<FoodData> food) {
  FrameworkLog::Debug("[CreateCommodityPackage]orderId:{0}", order->orderId);
  // Callers that pass no food get one made from the shop's commodity.
  if (!food) food = std::make_shared<FoodData>(shopData->commodityData);
  commodityPackages[order->orderId] = std::make_shared<CommodityPackage>(order, std::move(food));
}

std::shared_ptr<Shop::Order> Shop::CreateOrder(Visitor& visitor, bool payNow) {
  // The price is fixed here, so a later upgrade does not change what this visitor pays.
  auto order = std::make_shared<Order>(Id(), visitor.Id(), CommodityPrice(), false);
  FrameworkLog::Debug("[CreateOrder]shop:{0} visitor:{1} pay now:{2} orderId:{3}", shopIndex(), visitor.Id(),
                      payNow, order->orderId);
  // Paying now charges and packages the order at once. Otherwise it waits unpaid in the queue, and
  // the visitor is charged on pickup.
  if (payNow) {
    ReceiveOrderMoney(visitor, *order);
    CreateCommodityPackage(order);
  } else {
    penddingOrders.push_back(order);
  }
  return order;
}

bool Shop::ReceiveOrderMoney(Visitor& visitor, Order& order) {
  // The paid flag is what keeps an order from being charged twice.
  if (order.pay) {
    FrameworkLog::Warning(
        "[Shop]ReceiveOrderMoney failed, visitor has pay. shop index:{2} visitor id:{0} order id:{1}",
        visitor.Id(), order.orderId, shopIndex());
    return false;
  }
  Money amount = order.price;
  // Doubling changes the local amount only: for a price of 100 the visitor pays 200 and the till
  // gets 200, while `order.price` stays 100.
  if (Game().ProfitDouble()) amount.Multiply(2);
  visitor.Pay(amount);
  ReceiveMoney(amount);
  // The order is marked paid after the till has changed, so listeners to the money event still see
  // it as unpaid.
  order.SetPay();
  ++m_OrderCompletedCount;
  return true;
}

std::shared_ptr<CommodityPackage> Shop::GetCommodity(Visitor& visitor, Order& order) {
  const auto found = commodityPackages.find(order.orderId);
  // Null means the order is not packaged yet or was already picked up.
  if (found == commodityPackages.end()) return nullptr;
  // This copy keeps the package alive when its entry is erased below.
  auto package = found->second;
  FrameworkLog::Debug("[GetCommodity]shop:{0} visitor:{1} orderId:{2} pay:{3}", shopIndex(), visitor.Id(),
                      order.orderId, package->order->pay);
  // `order` must be the one inside the package, because the flag is read from the package but the
  // payment is marked on the argument.
  if (!package->order->pay) ReceiveOrderMoney(visitor, order);
  commodityPackages.erase(found);
  if (package->foodData) {
    package->foodData->SetOwner(visitor);
  } else {
    FrameworkLog::Warning("[GetCommodity]package is empty. shop:{0} visitor:{1} orderId:{2}", shopIndex(),
                          visitor.Id(), order.orderId);
  }
  return package;
}

void Shop::ReceiveMoney(const Money& money) {
  // The till is raised before the event goes out, so listeners see the new total.
  shopData->money.Add(money);
  FrameworkLog::Debug("[ReceiveMoney]shop:{0} money:{1} total:{2}", shopIndex(), money.ToString(),
                      shopData->money.ToString());
  shopEventListener.Emit(MoneyChangedEventArgs(*this, money, shopData->money));
  RefreshCasherMoney(false);
  // The popup needs a shown model with a popup point; without one the money is still booked.
  if (BuildingModel* model = GetBuildingModel(); model && model->PopupMoney()) {
    BillMoneyTextData bill;
    bill.game = &Game();
    bill.money = money;
    bill.entity = this;
    bill.ShowPosition = model->PopupMoney()->Position();
    bill.forward = Object().Forward();
    EntityExtension::ShowBillMoneyText(GameEntry::Entity(), bill);
  }
  UpdateMoneyHeap();
}

Money Shop::DeliveryMoney(const Money& capacity) {
  // Takes the smaller of the two: with 500 in the till and room for 300, it returns 300 and leaves
  // 200. When there is nothing to take, no event is sent.
  Money amount = Money::Min(capacity, shopData->money);
  if (!(amount > 0)) return amount;
  shopData->money.Minus(amount);
  // The change is reported as a negative amount, so one event serves both takings and collections.
  shopEventListener.Emit(MoneyChangedEventArgs(*this, -amount, shopData->money));
  RefreshCasherMoney(true);
  UpdateMoneyHeap();
  return amount;
}

bool Shop::Upgrade(int toLevel) {
  // -1 stands for the next level.
  if (toLevel == -1) toLevel = Level() + 1;
  if (Level() >= toLevel) return false;
  // Payment comes before any change, so a refused payment leaves the shop as it was. The price
  // must also be asked for before the level is raised.
  if (!Game().UseMoney(GetUpgradePrice(toLevel))) return false;
  const int fromLevel = Level();
  shopData->SetLevel(toLevel);
  // The counter gets the number of levels gained: going from 10 to 15 reports 5.
  Game().InvokeEvent(UpgradeCounterEventArgs(Game(), toLevel - fromLevel));
  // Only marks the model as outdated; `OnUpdate` does the swap. The mark may still be set from an
  // earlier upgrade.
  if (Style() != m_StyleIndex) m_ModelChanged = true;
  shopEventListener.Emit(UpgradeEventArgs(*this, fromLevel, toLevel, m_ModelChanged));
  return true;
}

bool Shop::UpgradeCommodity() {
  CommodityData& research = Commodity();
  // Whether the research can be upgraded is tested first, so that no money is spent on one that
  // cannot.
  if (!research.Upgradeable() || !Game().UseMoney(research.GetUpgradeCost(research.level + 1))) return false;
  research.Upgrade();
  Game().InvokeEvent(ShopGameEventCommodityResearch(Game(), research));
  return true;
}

bool Shop::FinishCommodityUpgradeByCoin() {
  CommodityData& research = Commodity();
  // Coins are asked for only while an upgrade is running.
  if (!research.Upgrading() || !Game().UseCoin(research.FinishUpgradeCoin())) return false;
  research.FinishUPgrade();
  return true;
}

void Shop::ReduceCommodityUpgradeTime() {
  Commodity().ReduceUpgradeTime();
}

bool Shop::QueueAdd(Visitor& visitor) {
  // A visitor can stand in the queue only once; a second attempt returns false.
  if (std::ranges::any_of(waitQueue, [&](const auto& v) { return v.Get() == &visitor; })) return false;
  waitQueue.emplace_back(visitor);
  return true;
}

bool Shop::QueueRemove(Visitor& visitor) {
  // Empty handles left by departed visitors are swept out along with this one.
  return std::erase_if(waitQueue, [&](const auto& v) { return !v || v.Get() == &visitor; }) > 0;
}

// Only requests the model. The old one stays until the new one is attached and `OnAttached` hides
// it.
void Shop::UpdateModel(int styleIndex, bool showEff) {
  m_StyleIndex = styleIndex;
  BuildingModelData data;
  data.game = shopData->game;
  data.AssetPath = shopData->Config()->GetStyleAssetPath(styleIndex, GameEntry::Localization().Language());
  data.shop = this;
  data.showEff = showEff;
  EntityExtension::ShowShopModel(GameEntry::Entity(), std::move(data));
}

void Shop::OnAttached(Framework::EntityBehaviour& child, Engine::SceneObject&, const Framework::UserData&) {
  if (auto* flag = dynamic_cast<ShopUpgradeFlag*>(&child)) {
    m_UpgradeFlag = *flag;
    // Flag and model may arrive in either order: a flag that comes second is placed here, one that
    // came first is placed by `SetupModel`.
    if (BuildingModel* model = GetBuildingModel()) flag->Object().SetPosition(model->UpgradeFlagPosWorld());
  } else if (auto* model = dynamic_cast<BuildingModel*>(&child)) {
    // The previous model must be looked up and hidden before the handle is overwritten, or nothing
    // would refer to it any more.
    if (BuildingModel* previous = GetBuildingModel(); previous && previous != model) {
      GameEntry::Entity().HideEntity(*previous);
    }
    m_BuildingModel = *model;
    SetupModel(*model);
  }
}

// Points the shop's effects and texts at the parts of the new model, and runs again for each model
// attached.
void Shop::SetupModel(BuildingModel& model) {
  Engine::SceneObject* heap = model.Object().Find("money");
  moneyEffect = heap ? heap->Get<CollectMoneyEffect>() : nullptr;
  if (moneyEffect) moneyEffect->SetEffectActive(false);
  m_TillText = model.Object().GetBelow<Engine::SceneText>();
  // The counter sits on the shop and not on the model, so it is reused across swaps and only its
  // target text changes.
  m_RollingMoney = &Object().GetOrAdd<Orvel::Components::RollingMoney>();
  // The lambda holds the text as a handle and tests it, because the counter can outlast the model
  // that owns the text.
  m_RollingMoney->SetShowDelegate([till = m_TillText](const std::string& text) {
    if (till) till->SetContent(text);
  });
  const DRShop* row = shopData->Config();
  if (const auto* charactor = GameEntry::DataTable().GetDataRow<DRCharactor>(row->CharactorId())) {
    auto keeper = std::make_shared<StoreKeeperData>(charactor, Id());
    keeper->game = shopData->game;
    keeper->shop = this;
    EntityExtension::ShowStoreKeeper(GameEntry::Entity(), keeper);
  }
  if (m_UpgradeFlag) m_UpgradeFlag->Object().SetPosition(model.UpgradeFlagPosWorld());
  // Starting from zero makes the new till text roll up to the present amount.
  m_RollingMoney->SetValue(Money());
  RefreshCasherMoney(true);
  UpdateMoneyHeap();
  if (shopData->IsNew) PlayEff();
}

void Shop::RefreshCasherMoney(bool tween) {
  // There is no counter until the first model has been set up.
  if (!m_RollingMoney) return;
  if (tween) {
    m_RollingMoney->ToValue(shopData->money);
  } else {
    m_RollingMoney->SetValue(shopData->money);
  }
}

void Shop::UpdateMoneyHeap() {
  if (!moneyEffect) return;
  const float fill = shopData->money / CasherHeapFullValue();
  // The heap shows the till as a share of its full value: 150 of 600 gives 0.25, and 900 of 600 is
  // held at 1. A full value of zero gives no finite share and shows an empty heap, since `clamp`
  // would let NaN through.
  moneyEffect->SetProgress(std::clamp(std::isfinite(fill) ? fill : 0.0f, 0.0f, 1.0f));
}

void Shop::PlayEff() {
  if (BuildingModel* model = GetBuildingModel()) {
    if (Engine::SceneObject* effect = model->Object().Find("OpenEffect")) {
      if (auto* particles = effect->Get<Engine::ParticleSystem>()) particles->Play();
    }
  }
  // The sound plays even when the model has no opening effect.
  SoundExtension::PlaySound(GameEntry::Sound(), 101);
}

// Runs from `OnUpdate`, so the flag follows the balance as it rises and falls.
void Shop::UpdateUpgradeFlag() {
  if (UpgradeFlagEnabled() && Game().GetMoney() >= upgradePrice()) {
    ShowUpgradeFlag();
  } else if (m_UpgradeFlagEntityId != -1 && m_UpgradeFlag) {
    m_UpgradeFlag->Hide();
  }
}

void Shop::ShowUpgradeFlag() {
  // -1 means that no flag was requested yet. The id is set at once but the handle only when the
  // flag attaches; in between neither branch acts, which prevents a second flag.
  if (m_UpgradeFlagEntityId == -1) {
    ShopUpgradeFlagData data;
    data.game = shopData->game;
    data.ShopEntity = this;
    m_UpgradeFlagEntityId = EntityExtension::ShowUpgradeFlag(GameEntry::Entity(), data);
  } else if (m_UpgradeFlag) {
    m_UpgradeFlag->Show();
  }
}

void Shop::HideUpgradeFlag() {
  if (m_UpgradeFlagEntityId != -1 && m_UpgradeFlag) m_UpgradeFlag->Hide();
}

}  // namespace Halvora::Game
