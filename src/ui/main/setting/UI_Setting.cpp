/*
 * Runs the music and sound switches through one shared path. `OnInit` binds each `Switch` to its
 * widgets, sound group and setting key, `OnOpen` draws both from the groups' present state, and
 * `Toggle` flips the group, the look and the stored setting together.
 */
#include "ui/main/setting/UI_Setting.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/audio/SoundGroup.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/sound/SoundPlayer.h"
#include "ui/main/FormChildren.h"

namespace {

constexpr float SlideSeconds = 0.2f;

const Engine::Sprite* SwitchSprite(bool muted) {
  return Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared)
      .Find(muted ? "img_shezhi_di2" : "img_shezhi_di");
}

}  // namespace

void UI_SettingComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  FormChildren find(Object());
  find.Get("SafeArea/MusicOnOff", MusicImage);
  find.Object("SafeArea/MusicOnOff/OnOff", MusicOnOff);
  find.Get("SafeArea/MusicOnOff/Text", Text_Music);
  find.Get("SafeArea/SoundOnOff", SoundImage);
  find.Object("SafeArea/SoundOnOff/OnOff", SoundOnOff);
  find.Get("SafeArea/SoundOnOff/Text", Text_Sound);
}

void UI_Setting::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("Music", this, &UI_Setting::Music);
  fields.Operation("Sound", this, &UI_Setting::Sound);
  fields.Operation("Close", this, &UI_Setting::Close);
}

void UI_Setting::OnInit(const Framework::UserData& userData) {
  UI_SettingComponent::OnInit(userData);
  inst = this;
  settingComponent = &GameEntry::Setting();
  soundComponent = &GameEntry::Sound();
  using namespace Halvora::SoundExtension;
  // The widget handles must be found and `soundComponent` set before this, as the switch copies
  // them.
  music = {MusicOnOff, MusicImage, Text_Music, soundComponent->GetSoundGroup(MusicGroup), "Music", {}};
  sound = {SoundOnOff, SoundImage, Text_Sound, soundComponent->GetSoundGroup(EffectGroup), "Sound", {}};
}

void UI_Setting::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void UI_Setting::OnOpen(const Framework::UserData&) {
  for (Switch* which : {&music, &sound}) {
    // A slide still running from before would move the knob away from the place set below.
    which->slide.Kill();
    // A switch without a group shows as off, and `Toggle` ignores it.
    Show(*which, !which->group || which->group->Muted());
    which->knob->SetLocalPosition({which->group && !which->group->Muted() ? anniu : -anniu, 0, 0});
  }
}

void UI_Setting::Show(Switch& which, bool muted) {
  which.background->SetSprite(SwitchSprite(muted));
  which.label->SetContent(muted ? "OFF" : "ON");
  // The label sits on the side opposite the knob: when on, the knob is at 50 and the label at
  // -23.5; when off, at -50 and 23.5.
  which.label->Object().SetLocalPosition({muted ? 23.5f : -23.5f, 0, 0});
}

void UI_Setting::Toggle(Switch& which) {
  if (!which.group) return;
  const bool mute = !which.group->Muted();
  // Stops the earlier slide, so that quick taps do not leave two tweens pulling the knob in
  // opposite directions.
  which.slide.Kill();
  which.slide = Engine::MoveX(*which.knob, mute ? -anniu : anniu, SlideSeconds);
  Show(which, mute);
  which.group->SetMuted(mute);
  // The stored value means muted, so true stands for off.
  settingComponent->SetBool(std::string(which.key), mute);
}

void UI_Setting::Music() {
  Toggle(music);
}

void UI_Setting::Sound() {
  Toggle(sound);
}
