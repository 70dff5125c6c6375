/*
 * Objects move between an in-use list and a parked list, changing parent and active state as they
 * go. `CreateItem()` also raises the in-use canvas above the source's screen, and parking the last
 * object drops that lift.
 */
#include "ui/core/flights/UIPools.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/widgets/Canvas.h"
#include "ui/core/flights/IconFlight.h"

using Engine::Handle;
using Engine::SceneObject;

void UIPools::Declare(Engine::Fields& fields) {
  fields.Field("poolsTs", poolsTs);
  fields.Field("idlesTs", idlesTs);
  fields.Field("prefab", prefab);
}

void UIPools::InitPools(SceneObject& inUse, SceneObject& parked, SceneObject& original) {
  // Forgets the handles without parking or destroying their objects.
  pools.clear();
  idles.clear();
  poolsTs = inUse;
  idlesTs = parked;
  prefab = original;
}

SceneObject& UIPools::GetPools() {
  SceneObject* item = nullptr;
  // Handles whose object is gone are discarded until a live one turns up.
  while (!item && !idles.empty()) {
    item = idles.front().Get();
    idles.erase(idles.begin());
  }
  if (item) {
    item->SetParent(*poolsTs);
  } else {
    item = &Engine::Templates::Current().Clone(*prefab, *poolsTs);
  }
  pools.emplace_back(*item);
  // Linked before activation, so the flight knows its pool by the time its enable step runs.
  if (auto* flight = item->Get<IconFlight>()) flight->m_Pool = *this;
  item->SetActive(true);
  return *item;
}

const std::vector<SceneObject*>& UIPools::CreateItem(const SceneObject& basePoint, int num) {
  m_Created.clear();
  LiftAbove(basePoint);
  const Engine::Vec3 place = basePoint.Position();
  for (int i = 0; i < num; ++i) {
    SceneObject& item = GetPools();
    item.SetPosition(place);
    m_Created.push_back(&item);
  }
  return m_Created;
}

void UIPools::LiftAbove(const SceneObject& source) {
  const int above = Engine::SortingOrderAt(source) + 1;
  // While objects are in use the order can only rise: after a source at 5 gives 6, one at 3 would
  // give 4, and 6 stays. This must run before `GetPools()` fills the list.
  m_LiftedOrder = pools.empty() ? above : std::max(m_LiftedOrder.value_or(above), above);
  KeepLift();
}

void UIPools::KeepLift() {
  auto* canvas = poolsTs ? poolsTs->Get<Engine::Canvas>() : nullptr;
  if (!canvas || !m_LiftedOrder) return;
  canvas->SetOverridesSorting(true);
  canvas->SetSortingOrder(*m_LiftedOrder);
}

void UIPools::PutIdles(SceneObject* item) {
  if (!item) return;
  std::erase_if(pools, [item](const Handle<SceneObject>& each) { return each.Get() == item; });
  if (pools.empty() && m_LiftedOrder && poolsTs) {
    m_LiftedOrder.reset();
    if (auto* canvas = poolsTs->Get<Engine::Canvas>()) canvas->SetOverridesSorting(false);
  }
  // Added at the back while `GetPools()` takes from the front, which gives the first-in first-out
  // reuse.
  idles.emplace_back(*item);
  if (idlesTs) item->SetParent(*idlesTs);
  item->SetActive(false);
}

void UIPools::OnComplete() {
  // Iterates over a copy, because `PutIdles()` erases from `pools`.
  m_Parking.assign(pools.begin(), pools.end());
  for (const Handle<SceneObject>& item : m_Parking) PutIdles(item.Get());
  m_Parking.clear();
}
