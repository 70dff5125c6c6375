#pragma once

#include <string_view>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/tween/Tween.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class SoundGroup;
class Text;
}  // namespace Engine
namespace Framework {
class SettingStore;
class SoundPlayer;
}  // namespace Framework

/// Finds the settings popup's children by their paths.
class UI_SettingComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Image> MusicImage, SoundImage;
  Engine::Handle<Engine::SceneObject> MusicOnOff, SoundOnOff;
  Engine::Handle<Engine::Text> Text_Music, Text_Sound;
};

/// The music and sound switches. A switch mutes its group at once and writes the setting, which the store
/// keeps at its next save (on pause and at quit) and the HUD applies when it next starts.
class UI_Setting final : public UI_SettingComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Setting/prefab/UI_Setting.prefab";

  static inline UI_Setting* inst = nullptr;

  void Music();
  void Sound();
  void Close() { CloseUI(); }

  void Declare(Engine::Fields& fields) override;

 private:
  struct Switch {
    Engine::Handle<Engine::SceneObject> knob;
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Text> label;
    Engine::SoundGroup* group = nullptr;
    std::string_view key;
    Engine::Tween slide;
  };

  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnDestroy() override;
  static void Show(Switch& which, bool muted);
  void Toggle(Switch& which);

  Framework::SettingStore* settingComponent = nullptr;
  Framework::SoundPlayer* soundComponent = nullptr;
  Switch music, sound;
  float anniu = 50;
  float txt = 23.5f;
};
