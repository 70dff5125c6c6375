/*
 * Registers the shop detail screen's behaviours and the info dialog under fixed names, and gives
 * UI_Main a function that packs shops and a start index into the screen's opening argument.
 */
#include "ui/main/shop/ShopDetailComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/main/UI_Main.h"
#include "ui/main/info/UI_Info.h"
#include "ui/main/shop/UI_ShopInfo.h"
#include "ui/main/shop/UI_ShopInfo_Tabs.h"

void RegisterShopDetailComponents(Engine::ComponentRegistry& registry) {
  using namespace Halvora::UI;
  registry.Add<UI_ShopInfo>("UI_ShopInfo");
  registry.Add<UI_ShopNav>("UI_ShopNav");
  registry.Add<UI_ShopInfo_Upgrade>("UI_ShopInfo_Upgrade");
  registry.Add<UI_ShopInfo_Commodity>("UI_ShopInfo_Commodity");
  registry.Add<UI_ShopInfo_Card>("UI_ShopInfo_Card");
  registry.Add<UI_ShopInfo_Card_Content_Locked>("UI_ShopInfo_Card_Content_Locked");
  registry.Add<UI_ShopInfo_Card_Content_Unlocked>("UI_ShopInfo_Card_Content_Unlocked");
  registry.Add<UI_ShopInfo_StoreKeeper>("UI_ShopInfo_StoreKeeper");
  registry.Add<UI_Info>("UI_Info");
  // The std::any has to hold UI_ShopInfo::UIData, the type UI_ShopInfo::OnOpen asks for; when that
  // lookup yields nothing, the screen opens with an empty shop list.
  UI_Main::shopDetailArgument = [](const std::vector<Halvora::Game::Shop*>& shops, int showIndex) {
    return std::any(UI_ShopInfo::UIData{.shops = shops, .ShowIndex = showIndex});
  };
}
