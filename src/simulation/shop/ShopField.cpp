/*
 * Shows a plot that can still be bought and keeps its look in step with the island's money.
 * Initialising finds the child objects by name, showing hands the record to the unlock buttons,
 * and a repeating refresh then switches the children. Each child may be absent.
 */
#include "simulation/shop/ShopField.h"

#include "platform/engine/render/SceneText.h"
#include "simulation/buttons/SceneButtonUnlock.h"
#include "simulation/game/ShopGame.h"

namespace Halvora::Game {

void ShopField::OnInit(const Framework::UserData& userData) {
  const auto* record = Framework::As<std::shared_ptr<ShopFieldData>>(userData);
  // Rejects both a wrong payload type and an empty pointer, since the later methods use `data`
  // unchecked.
  if (!record || !*record) throw std::invalid_argument("a plot is shown with its record");
  data = *record;
  Object().SetLocalPosition(data->InitPosition);
  Object().SetLocalRotation(data->InitRotation);
  _goCost = Object().Find("cost");
  _goUnlockAble = Object().Find("field");
  _goCannotUnlock = Object().Find("field_lock");
  _goChuizi = Object().Find("chuizi");
  if (Engine::SceneObject* value = Object().Find("cost/value")) _costText = value->Get<Engine::SceneText>();
}

void ShopField::OnShow(const Framework::UserData&) {
  if (_goChuizi) _goChuizi->SetForward(Engine::Vec3(0, 0, -1));
  // The money button under "field" and the gold-bar button beside the price both open this plot.
  for (SceneButtonUnlock* button : Object().AllBelow<SceneButtonUnlock>()) button->SetFieldData(data);
  Refresh(true);
  CallEvery(1, 1, [this] { Refresh(false); });
}

void ShopField::Refresh(bool setPrice) {
  ShopGame* game = data->game;
  if (!game) return;
  const bool next = game->CanShopUnlock(PositionIndex());
  // Affordable implies next in line. With a cost of 800 and 500 in hand, the next plot shows
  // "field_lock" together with its hammer and price; a later plot shows "field_lock" alone.
  const bool affordable = next && game->GetMoney() >= data->UnlockCost();
  if (_goUnlockAble) _goUnlockAble->SetActive(affordable);
  if (_goCannotUnlock) _goCannotUnlock->SetActive(!affordable);
  if (_goChuizi) _goChuizi->SetActive(next);
  if (_goCost) _goCost->SetActive(next);
  if (setPrice && _costText) _costText->SetContent(data->UnlockCost().ToFormatString());
}

}  // namespace Halvora::Game
