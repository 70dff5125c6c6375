/*
 * Runs a ship that takes money from the shops and pays it to the island. OnInit has to come first,
 * as it takes the shared record and the money display the other methods use; OnShow then starts
 * the state machine and OnHide destroys it. FindNextShop moves currentShopIndex on, CollectMoney
 * loads from the shop at that index into the record's onBoard, and Deposit hands the load to the
 * game and empties it. The Move methods build the tweens for the flight.
 */
#include "simulation/ship/MortgageManager.h"

#include <array>

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/render/SceneText.h"
#include "platform/engine/tween/Path.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/state/StateMachineManager.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManagerStates.h"
#include "simulation/shop/Shop.h"
#include "ui/core/RollingMoney.h"

namespace Halvora::Game {

namespace {

// The waypoints in both tables share this height, so flight between them is level.
constexpr float H = 5.2f;

// One leg for each shop slot, continuing from the last point of the leg before and moving along
// one axis at a time: slot 1 goes on from x 32.5267 to 15.99986 at z -33.9, then turns to z
// -26.07994.
const std::array<std::vector<Engine::Vec3>, 8> GoShopLegs{{
    {{32.5267f, H, -33.9f}},
    {{15.99986f, H, -33.9f}, {15.99986f, H, -26.07994f}},
    {{15.99986f, H, -14.49949f}, {11.4736f, H, -14.49949f}},
    {{-3.865729f, H, -14.49949f}, {-3.865729f, H, -4.692944f}},
    {{-3.865729f, H, 8.409149f}, {-9.475057f, H, 8.409149f}},
    {{-21.547f, H, 8.409149f}, {-21.547f, H, 13.23438f}},
    {{-21.547f, H, 26.71244f}, {-33.79327f, H, 26.71244f}},
    {{-43.35121f, H, 26.71244f}, {-43.35121f, H, 31.50994f}},
}};

// One way out for each slot. The even slots have a first point near the z where their shop leg
// ended and then run out along z; the odd slots have only the far point.
const std::array<std::vector<Engine::Vec3>, 8> RetreatLegs{{
    {{24.5f, H, -33.9f}, {24.5f, H, 60}},
    {{21.84526f, H, 60}},
    {{5.373894f, H, -14.36964f}, {5.373894f, H, 60}},
    {{5.459759f, H, 60}},
    {{-12.4997f, H, 5.580435f}, {-12.4997f, H, 60}},
    {{-12.71181f, H, 60}},
    {{-30.14638f, H, 24.11168f}, {-30.14638f, H, 60}},
    {{-30.52219f, H, 55}},
}};

}  // namespace

// A slot outside the table throws std::out_of_range here, while RetreatWayPoints answers with an
// empty span.
const std::vector<Engine::Vec3>& MortgageManager::GoShopWayPoints(int slot) {
  return GoShopLegs.at(slot);
}

std::span<const Engine::Vec3> MortgageManager::RetreatWayPoints(int slot) {
  if (slot < 0 || slot >= static_cast<int>(RetreatLegs.size())) return {};
  return RetreatLegs[slot];
}

void MortgageManager::OnInit(const Framework::UserData& userData) {
  // The cast yields a pointer to a shared pointer, so both a wrong kind of data and an empty
  // record have to be ruled out.
  const auto* data = Framework::As<std::shared_ptr<MortgageManagerData>>(userData);
  if (!data || !*data) throw std::invalid_argument("the ship is shown with its record");
  m_Data = *data;
  moneyText = Object().GetBelow<Engine::SceneText>();
  m_RollingMoney = &Object().GetOrAdd<Orvel::Components::RollingMoney>();
  m_RollingMoney->SetShowDelegate([this](const std::string& text) { UpdateMoneyText(text); });
  m_RollingMoney->SetValue(m_Data->onBoard);
  NormalSkin = Object().Find("jingjirenfeichuan_blue");
  TurboSkin = Object().Find("jingjirenfeichuan_yellow");
}

void MortgageManager::OnShow(const Framework::UserData&) {
  UpdateTurboSkin();
  Object().SetLocalPosition(InitPosition);
  fsm = GameEntry::Fsm()
            .Create<MortgageManagerStateIdle, MortgageManagerStateGoShop, MortgageManagerStateCollectMoney,
                    MortgageManagerStateGoBack, MortgageManagerStateUnloadMoney>(*this, "MortgageManager");
  fsm.Start<MortgageManagerStateIdle>();
}

void MortgageManager::OnHide(const Framework::UserData&) {
  fsm.Destroy();
}

// The numbers follow the order of the states given to Create; 0 is idle and also the answer when
// no other state matches.
int MortgageManager::StateIndex() const {
  if (fsm.IsIn<MortgageManagerStateGoShop>()) return 1;
  if (fsm.IsIn<MortgageManagerStateCollectMoney>()) return 2;
  if (fsm.IsIn<MortgageManagerStateGoBack>()) return 3;
  if (fsm.IsIn<MortgageManagerStateUnloadMoney>()) return 4;
  return 0;
}

void MortgageManager::SetTurbo() {
  m_Data->AddTurboTime(Constant::GameConfig::MortgageTurboTime);
  UpdateTurboSkin();
}

// The turbo is read once per call, so the skins change only when this is called again after it
// starts or ends.
void MortgageManager::UpdateTurboSkin() {
  const bool on = turbo();
  if (NormalSkin) NormalSkin->SetActive(!on);
  if (TurboSkin) TurboSkin->SetActive(on);
}

void MortgageManager::UpdateMoneyText(const std::string& txt) {
  if (moneyText) moneyText->SetContent(txt);
}

// Gives the first slot after currentShopIndex, where a negative index means none has been visited:
// from 2 it gives slot 3. The scan stops at the first slot without a shop, so shops behind a gap
// are not reached. With doAction false it only looks ahead; a null result leaves the index
// unchanged.
Shop* MortgageManager::FindNextShop(bool doAction) {
  ShopGame* island = game();
  if (!island) return nullptr;
  for (int slot = 0; slot < ShopGame::SlotCount; ++slot) {
    Shop* shop = island->GetShopByIndex(slot);
    if (!shop) return nullptr;
    if (currentShopIndex < 0 || slot > currentShopIndex) {
      if (doAction) currentShopIndex = slot;
      return shop;
    }
  }
  return nullptr;
}

void MortgageManager::CollectMoney() {
  Shop* shop = game() ? game()->GetShopByIndex(currentShopIndex) : nullptr;
  if (!shop) {
    Framework::FrameworkLog::Warning("[MortgageManager] collect failed. shop not found:{0}",
                                     currentShopIndex);
    return;
  }
  const Money amount = shop->DeliveryMoney(AvailableCapacity());
  if (!(amount > 0)) return;
  m_Data->onBoard.Add(amount);
  m_RollingMoney->ToValue(m_Data->onBoard);
}

void MortgageManager::Deposit() {
  // This is a reference to the record's own amount, so AddMoney has to come before it is set to 0.
  Money& load = m_Data->onBoard;
  if (ShopGame* island = game()) island->AddMoney(load);
  load.SetValue(0);
  m_RollingMoney->SetValue(load);
}

Engine::Tween MortgageManager::MoveTo(Engine::Vec3 pos, float duration) {
  return Engine::MoveTo(*this, pos, duration).SetEase(Engine::Ease::InOutQuad).Keep();
}

Engine::Tween MortgageManager::MoveByPath(std::vector<Engine::Vec3> path, float duration) {
  return Engine::MoveAlong(*this, std::move(path), duration, {.lookAhead = 0.01f})
      .SetEase(Engine::Ease::Linear)
      .Keep();
}

Engine::Tween MortgageManager::MoveByPathInSpeed(Engine::Vec3 start, std::span<const Engine::Vec3> path,
                                                 float speed) {
  // The start only counts towards the length and is not passed on to the tween. From (0, 0, 0)
  // through (3, 0, 0) to (3, 0, 4) the length is 7, so speed 2 gives 3.5 seconds. The speed must
  // be above 0.
  std::vector<Engine::Vec3> line{start};
  line.insert(line.end(), path.begin(), path.end());
  const float length = Engine::Path(line, Engine::Path::Shape::Straight).Length();
  return MoveByPath({path.begin(), path.end()}, length / speed);
}

bool MortgageManager::Upgrade(int lv) {
  ShopGame* island = game();
  // A level not above the present one would cost nothing and take the ship down.
  if (!island || lv <= Level() || !island->UseMoney(GetUpgradeCost(lv))) return false;
  // Read before SetLevel, so that the event can carry the level left behind; the event goes out
  // once the new level is set.
  const int fromLevel = Level();
  m_Data->SetLevel(lv);
  m_Data->UpdateLevelAttribute();
  island->InvokeEvent(UpgradeManagerEventArgs(*island, *this, fromLevel));
  return true;
}

void MortgageManager::Reset() {
  m_Data->SetLevel(1);
  m_Data->UpdateLevelAttribute();
}

}  // namespace Halvora::Game
