#pragma once

#include <functional>

#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Text;
}
namespace Halvora {
class ShopFieldData;
}
namespace Halvora::Game {
class ShopGame;
}

/// Finds the unlock popup's children by their paths.
class UI_UnLockComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Text> Text_Message, Text_num, Text_nonum;
  Engine::Handle<Engine::SceneObject> btn_unlock, btn_nounlock;
};

/// Asks the player to open a plot for gold bars. Confirming takes them and answers true; closing answers
/// nothing, and the plot stays locked.
class UI_UnLock final : public UI_UnLockComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_UnLock/prefab/UI_UnLock.prefab";

  struct UIUnLockDto {
    Halvora::Game::ShopGame* _game = nullptr;
    /// The plot; read only while the popup opens.
    Halvora::ShopFieldData* _data = nullptr;
    std::function<void(bool)> _result;
  };

  static inline UI_UnLock* inst = nullptr;

  void Unlock();
  void Close() { CloseUI(); }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnClose(const Framework::UserData& userData) override;
  void OnDestroy() override;

  UIUnLockDto dto;
  /// The price shown, which is the price taken.
  int m_Price = 0;
};
