#pragma once

#include <string_view>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace Engine
class Animation_scale;
class Animation_show;
class UIPools;

/// The HUD's children, found by their paths in the form's template when the form is initialised. A template
/// that lacks one of the paths fails the initialisation with that path's name.
class UI_MainComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  // The top bar and the left column.
  Engine::Handle<Engine::TweenAnimation> MoneyIconTween, JintiaoIconTween;
  Engine::Handle<Engine::Text> Text_money, Text_jintiao, Text_speed;
  Engine::Handle<Engine::SceneObject> shouyiWindow, Left;
  Engine::Handle<Engine::SceneObject> quanchangchuxiao, chuxiao_qcountdown;
  Engine::Handle<Engine::Text> chuxiao_countdown_num;
  Engine::Handle<Engine::SceneObject> xianshilibao, timelibao_msg, libao_countdown;
  Engine::Handle<Engine::Text> libao_countdown_num;
  Engine::Handle<Engine::SceneObject> xingshoulibao, rookielibao_msg;
  Engine::Handle<Engine::SceneObject> chaojijingjiren, ani, slow, JinglirenRawImage;
  Engine::Handle<Engine::SceneObject> RandomAward;

 public:
  /// The icon pools, for the screens that fly icons to the counters themselves.
  Engine::Handle<UIPools> JintiaoUIPools, MoneyUIPools, MagicUIPools, BoxUIPools;

 protected:
  // The pools' objects, the rising amount, the counters' targets and the bean overlay.
  Engine::Handle<Engine::SceneObject> JintiaoPools, JintiaoIdle, Jintiaoitems;
  Engine::Handle<Engine::SceneObject> MoneyPools, MoneyIdle, Moneyitems;
  Engine::Handle<Engine::SceneObject> MagicPools, MagicIdle, Magicitems;
  Engine::Handle<Engine::SceneObject> BoxPools, BoxIdle, Boxitems;
  Engine::Handle<Engine::SceneObject> Money_show;
  Engine::Handle<Engine::Text> Text_money_show;
  Engine::Handle<Engine::SceneObject> moneyTarget, jintiaoTarget, magicTarget, boxTarget;
  Engine::Handle<Engine::SceneObject> MagicShadow;
  Engine::Handle<Engine::Text> Text_douzi;

 private:
  Engine::SceneObject& Child(std::string_view path);
  template <class T>
  T& ChildWith(std::string_view path);
};
