#pragma once

#include "platform/framework/entity/EntityBehaviour.h"

namespace Halvora::Game {

/// The gift box on the island, whose tap opens the HUD's gift offer. It hides itself once no gift is on offer
/// (looked at every 5 s); without a gift manager in the scene it stays.
class PurchaserPackage final : public Framework::EntityBehaviour {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/prefab/scene/present_box1.prefab";
  static constexpr auto EntityGroup = "DefaultGroup";

  /// Shows the box at its place on the island; returns the entity id.
  static int Create();

 protected:
  void OnShow(const Framework::UserData& userData) override;
  void OnStart() override;

 private:
  void HideWithoutGift();
};

}  // namespace Halvora::Game
