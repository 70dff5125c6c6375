#pragma once

#include <memory>

#include "platform/engine/scene/Handle.h"
#include "simulation/buttons/SceneButton.h"

namespace Halvora {
class ShopFieldData;
}

/// A plot's button that opens it; the plot hands it its record when shown.
class SceneButtonUnlock : public SceneButton {
 public:
  SceneButtonUnlock() { objectType = GameObjectType::FIELD; }
  void SetFieldData(std::shared_ptr<Halvora::ShopFieldData> data);
  bool UnlockEnabled() const { return m_Enabled; }
  void SetUnlockEnabled(bool enabled);
  /// Shows the enabled look or the disabled one.
  void SetEnable(bool enabled);
  void Declare(Engine::Fields& fields) override;

 protected:
  virtual void OnDataUpdate() = 0;

  std::shared_ptr<Halvora::ShopFieldData> FieldData;
  Engine::Handle<Engine::SceneObject> m_ObjStateEnabled, m_ObjStateDisabled;
  bool m_Enabled = false;
};

/// Opens the plot for money; the plot's look decides when it can be seen.
class SceneButtonUnlockMoney final : public SceneButtonUnlock {
 public:
  void OnClick(Halvora::Game::ShopGame& game) override;

 protected:
  void OnDataUpdate() override {}
};

/// Opens the plot for gold bars, after the player agrees; enabled while the price is at most 30 gold bars
/// and the player has them.
class SceneButtonUnlockCoin final : public SceneButtonUnlock {
 public:
  void OnClick(Halvora::Game::ShopGame& game) override;

 protected:
  void OnStart() override;
  void OnDataUpdate() override { Refresh(); }

 private:
  void Refresh();
};
