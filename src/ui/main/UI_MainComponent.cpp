/*
 * Resolves the parts of the HUD's template into handles, so that UI_Main works with members
 * instead of paths. OnInit runs from UI_Main::OnInit before anything there touches a handle. Each
 * lookup throws on a missing object or component, so a template that does not match these paths
 * stops at the first mismatch and leaves the later handles unset.
 */
#include "ui/main/UI_MainComponent.h"

#include <stdexcept>

#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/widgets/Text.h"
#include "ui/core/flights/UIPools.h"
#include "ui/main/FormChildren.h"

// The lookup helper is a temporary, but the reference returned belongs to the scene, so it stays
// valid after the helper is gone.
Engine::SceneObject& UI_MainComponent::Child(std::string_view path) {
  return FormChildren(Object()).At(path);
}

// Looks for the component on the named object itself, whereas FormChildren::Get also accepts one
// further below. A missing object has already thrown in Child, so the error here means the object
// exists without the component.
template <class T>
T& UI_MainComponent::ChildWith(std::string_view path) {
  T* found = Child(path).Get<T>();
  if (!found) throw std::runtime_error("the HUD's '" + std::string(path) + "' lacks its component");
  return *found;
}

void UI_MainComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  using Engine::Text;
  using Engine::TweenAnimation;
  MoneyIconTween = ChildWith<TweenAnimation>("SafeArea/Top/Text_money/icon");
  Text_money = ChildWith<Text>("SafeArea/Top/Text_money/Text");
  JintiaoIconTween = ChildWith<TweenAnimation>("SafeArea/Top/Text_jintiao/icon");
  Text_jintiao = ChildWith<Text>("SafeArea/Top/Text_jintiao/Text");
  shouyiWindow = Child("SafeArea/Top/Text_speed");
  Text_speed = ChildWith<Text>("SafeArea/Top/Text_speed/Text");
  Left = Child("SafeArea/Left");
  quanchangchuxiao = Child("SafeArea/Left/btn_quanchangchuxiao");
  chuxiao_qcountdown = Child("SafeArea/Left/btn_quanchangchuxiao/countdown");
  chuxiao_countdown_num = ChildWith<Text>("SafeArea/Left/btn_quanchangchuxiao/countdown/Text");
  xianshilibao = Child("SafeArea/Left/btn_xianshilibao");
  timelibao_msg = Child("SafeArea/Left/btn_xianshilibao/msg");
  libao_countdown = Child("SafeArea/Left/btn_xianshilibao/countdown");
  libao_countdown_num = ChildWith<Text>("SafeArea/Left/btn_xianshilibao/countdown/Text");
  xingshoulibao = Child("SafeArea/Left/btn_xingshoulibao");
  rookielibao_msg = Child("SafeArea/Left/btn_xingshoulibao/msg");
  chaojijingjiren = Child("SafeArea/Left/btn_chaojijingjiren");
  ani = Child("SafeArea/Left/btn_chaojijingjiren/ani");
  slow = Child("SafeArea/Left/btn_chaojijingjiren/slow");
  JinglirenRawImage = Child("SafeArea/Left/btn_chaojijingjiren/JinglirenRawImage");
  RandomAward = Child("SafeArea/RandomAward");

  // Each of the four pools follows one layout: the UIPools component on the parent, with Pools,
  // Idle and items beneath it. UI_Main::OnInit passes these three to InitPools in that order.
  JintiaoUIPools = ChildWith<UIPools>("SafeArea/JintiaoPools");
  JintiaoPools = Child("SafeArea/JintiaoPools/Pools");
  JintiaoIdle = Child("SafeArea/JintiaoPools/Idle");
  Jintiaoitems = Child("SafeArea/JintiaoPools/items");
  MoneyUIPools = ChildWith<UIPools>("SafeArea/MoneyPools");
  MoneyPools = Child("SafeArea/MoneyPools/Pools");
  MoneyIdle = Child("SafeArea/MoneyPools/Idle");
  Moneyitems = Child("SafeArea/MoneyPools/items");
  Money_show = Child("SafeArea/MoneyPools/show");
  Text_money_show = ChildWith<Text>("SafeArea/MoneyPools/show/Text");
  moneyTarget = Child("SafeArea/MoneyTarget");
  jintiaoTarget = Child("SafeArea/JintiaoTarget");
  MagicShadow = Child("SafeArea/Shadow");
  // The result is dropped on purpose: the call only makes a template without this object fail
  // here.
  Child("SafeArea/Shadow/douzi");
  Text_douzi = ChildWith<Text>("SafeArea/Shadow/num");
  MagicUIPools = ChildWith<UIPools>("SafeArea/MagicPools");
  MagicPools = Child("SafeArea/MagicPools/Pools");
  MagicIdle = Child("SafeArea/MagicPools/Idle");
  Magicitems = Child("SafeArea/MagicPools/items");
  magicTarget = Child("SafeArea/MagicTarget");
  BoxUIPools = ChildWith<UIPools>("SafeArea/BoxPools");
  BoxPools = Child("SafeArea/BoxPools/Pools");
  BoxIdle = Child("SafeArea/BoxPools/Idle");
  Boxitems = Child("SafeArea/BoxPools/items");
  boxTarget = Child("SafeArea/BoxTarget");
  // The tutorial points at the shop button.
  Child("SafeArea/Bottom/btn_shop");
}
