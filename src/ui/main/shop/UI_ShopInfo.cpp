/*
 * Runs the shop detail screen: a form that receives a list of shops and a navigator that pages
 * through them. OnOpen hands the list to the navigator and picks the page; ChangeTo then emits
 * navDelegate, and OnPage passes the shop to the title and the four sections. The form connects to
 * that signal in OnInit, which must come before OnOpen, or the first page would reach no section.
 * The form also owns the effect camera and the two popups.
 */
#include "ui/main/shop/UI_ShopInfo.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "progression/keepers/MagicStoreKeeperData.h"
#include "simulation/shop/Shop.h"
#include "ui/core/components/UIButtonTabController.h"
#include "ui/core/previews/Previews.h"
#include "ui/main/shop/ShopView.h"
#include "ui/main/shop/UI_ShopInfo_Tabs.h"

using Framework::FrameworkLog;

namespace Halvora::UI {

void UI_ShopNav::Declare(Engine::Fields& fields) {
  fields.Required("cursorParent", m_CursorParent);
  fields.Required("cursorTemplate", m_CursorTemplate);
  fields.Required("cursorSprites", m_CursorSprites);
  fields.Required("shopImage", _ShopImage);
  fields.Operation("ToNext", this, &UI_ShopNav::ToNext);
  fields.Operation("ToPrev", this, &UI_ShopNav::ToPrev);
}

void UI_ShopNav::SetShops(std::vector<Game::Shop*> shops) {
  m_Shops = std::move(shops);
  FrameworkLog::Error("shops:{0}", static_cast<int>(m_Shops.size()));
  RebuildCursors();
}

// Destroys the earlier clones first, as clearing the handles alone would leave the old dots in the
// scene. An entry is added even for a clone without an Image, so that dot i keeps matching shop i.
void UI_ShopNav::RebuildCursors() {
  for (const auto& cursor : m_Cursors) {
    if (cursor) cursor->Object().Destroy();
  }
  m_Cursors.clear();
  if (!m_CursorParent || !m_CursorTemplate) return;
  for (size_t i = 0; i < m_Shops.size(); ++i) {
    Engine::SceneObject& cursor = Engine::Templates::Current().Clone(*m_CursorTemplate, *m_CursorParent);
    cursor.SetActive(true);
    m_Cursors.emplace_back(cursor.Get<Engine::Image>());
    SetCursor(static_cast<int>(i), false);
  }
}

// ChangeTo may pass an index left from a longer, earlier list, so an index out of range is
// ignored. Sprite 0 is the idle dot and sprite 1 the active one; without exactly two sprites the
// dots keep their look.
void UI_ShopNav::SetCursor(int index, bool active) {
  if (index < 0 || index >= static_cast<int>(m_Cursors.size()) || !m_Cursors[index]) return;
  if (m_CursorSprites.size() == 2) m_Cursors[index]->SetSprite(m_CursorSprites[active ? 1 : 0]);
}

bool UI_ShopNav::ChangeTo(int index) {
  if (index < 0 || index >= PageCount()) return false;
  Game::Shop& shop = *m_Shops[index];
  if (m_Index >= 0) SetCursor(m_Index, false);
  // Lets go of the former shop's events before m_Shop moves on, so that its style changes no
  // longer redraw the picture.
  m_ShopEvents = {};
  m_Shop = &shop;
  ShowShopImage();
  SetCursor(index, true);
  m_Index = index;
  m_ShopEvents = shop.shopEventListener.Connect([this](const Game::Shop::ShopEventArgs& e) {
    const auto* upgrade = dynamic_cast<const Game::Shop::UpgradeEventArgs*>(&e);
    // An ordinary level-up keeps the picture; only one that changed the style needs a new one.
    if (upgrade && upgrade->styleChanged && IsRunning()) ShowShopImage();
  });
  // Emitted last, so that listeners asking for Index or CurrentShop already get the new page.
  navDelegate.Emit(index, shop);
  return true;
}

// With three shops, page 2 leads to page 0. An empty list asks for page 0 too, which ChangeTo
// refuses.
void UI_ShopNav::ToNext() {
  ChangeTo(m_Index + 1 >= PageCount() ? 0 : m_Index + 1);
}

// With three shops, page 0 leads to page 2. An empty list asks for page -1, which ChangeTo
// refuses.
void UI_ShopNav::ToPrev() {
  ChangeTo(m_Index - 1 < 0 ? PageCount() - 1 : m_Index - 1);
}

// If the atlas has no such picture, the one shown before stays.
void UI_ShopNav::ShowShopImage() {
  if (!m_Shop || !_ShopImage) return;
  const std::string id = ShopView::SpriteId(*m_Shop);
  FrameworkLog::Error("shop.SpriteId:{0}", id);
  if (const Engine::Sprite* sprite = ShopView::Atlas().Find(id)) {
    _ShopImage->SetSprite(sprite);
    _ShopImage->SetNativeSize();
  }
}

void UI_ShopInfo::Declare(Engine::Fields& fields) {
  UGuiForm::Declare(fields);
  fields.Required("shopNav", m_ShopNav);
  fields.Required("upgradeInfo", _UpgradeInfo);
  fields.Required("commodityInfo", _CommodityInfo);
  fields.Required("cardInfo", _CardInfo);
  fields.Required("storeKeeper", _StoreKeeper);
  fields.Field("sections", m_Sections);
  fields.Required("effectCamera", _effectCameraTemplate);
  fields.Required("popup", objPopup);
  fields.Required("popupImage", imgPopup);
  fields.Required("keeperPopup", objStoreKeeperUnlockPopup);
  fields.Required("keeperImage", imgStoreKeeper);
  fields.Required("keeperAddition", textStoreKeeperAddition);
  fields.Required("upgradeButton", upgradeButton);
  fields.Required("title", _Title);
  fields.Required("effImage", _effImage);
  fields.Operation("HidePopup", this, &UI_ShopInfo::HidePopup);
  fields.Operation("HideUnlockStoreKeeperPopup", this, &UI_ShopInfo::HideUnlockStoreKeeperPopup);
  fields.Operation("ShowSection", this, &UI_ShopInfo::ShowSection);
}

void UI_ShopInfo::OnInit(const Framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  m_PageConnection =
      m_ShopNav->navDelegate.Connect([this](int index, Game::Shop& shop) { OnPage(index, shop); });
  // The effect's camera lies away from the island, where only its own layer is drawn.
  Engine::SceneObject& camera =
      Engine::Templates::Current().Instantiate(_effectCameraTemplate, Engine::World::Current().Root());
  // The camera hangs under the world's root and not under this form, so the form keeps a handle to
  // switch it with the screen and to destroy it in OnDestroy.
  m_EffectCamera = camera;
  _cameraRender = camera.Get<Orvel::Components::UI::UICameraRenderImage>();
  _particle = camera.GetBelow<Engine::ParticleSystem>(Engine::Among::All);
  if (_cameraRender) {
    // The target image is added before Init, so that Init already finds it in the list.
    _cameraRender->images.emplace_back(_effImage.Get());
    _cameraRender->Init();
  }
  camera.SetActive(false);
  if (auto* tabs = Object().GetBelow<Orvel::Components::UI::UIButtonTabController>(Engine::Among::All)) {
    // The tab's position in the controller's list is the section index, so the buttons and
    // m_Sections must be kept in the same order.
    m_TabConnection = tabs->OnNav.Connect([this, tabs](Engine::Button& button) {
      for (size_t i = 0; i < tabs->Buttons.size(); ++i) {
        if (tabs->Buttons[i].Get() == &button) ShowSection(static_cast<int>(i));
      }
    });
  }
}

void UI_ShopInfo::OnOpen(const Framework::UserData& userData) {
  const auto* data = Framework::As<UIData>(userData);
  // Replaces the data of the former opening in either case, so that no shops from it linger when
  // no argument came.
  m_Data = data ? *data : UIData{};
  UGuiForm::OnOpen(userData);
  objPopup->SetActive(false);
  objStoreKeeperUnlockPopup->SetActive(false);
  m_ShopNav->SetShops(m_Data.shops);
  // A ShowIndex of -1 becomes page 0. The list has to be set first, because ChangeTo checks the
  // index against it.
  m_ShopNav->ChangeTo(std::max(m_Data.ShowIndex, 0));
  if (m_EffectCamera) m_EffectCamera->SetActive(true);
}

void UI_ShopInfo::OnClose(const Framework::UserData& userData) {
  UGuiForm::OnClose(userData);
  if (m_EffectCamera && m_EffectCamera->Active()) m_EffectCamera->SetActive(false);
}

void UI_ShopInfo::OnDestroy() {
  if (m_EffectCamera) m_EffectCamera->Destroy();
}

void UI_ShopInfo::OnPage(int, Game::Shop& shop) {
  _Title->SetContent(shop.ShopName());
  _UpgradeInfo->SetShop(shop);
  _CommodityInfo->SetShop(shop);
  _CardInfo->SetShop(shop);
  _StoreKeeper->SetShop(shop);
}

// An index that matches no section hides them all.
void UI_ShopInfo::ShowSection(int index) {
  for (size_t i = 0; i < m_Sections.size(); ++i) {
    if (m_Sections[i]) m_Sections[i]->SetActive(static_cast<int>(i) == index);
  }
}

void UI_ShopInfo::PlayUpgradeEffect() {
  if (_particle) _particle->Play();
}

void UI_ShopInfo::ShowUpgradeComplete(const Engine::Sprite* sprite) {
  imgPopup->SetSprite(sprite);
  objPopup->SetActive(true);
}

void UI_ShopInfo::HidePopup() {
  objPopup->SetActive(false);
}

void UI_ShopInfo::ShowUnlockStoreKeeper(const MagicStoreKeeperData& keeper, const Engine::Sprite* avatar) {
  imgStoreKeeper->SetSprite(avatar);
  // An addition of 1.5 reads "X1.5".
  textStoreKeeperAddition->SetContent(ShopView::Times(keeper.CommodityAddition()));
  objStoreKeeperUnlockPopup->SetActive(true);
}

void UI_ShopInfo::HideUnlockStoreKeeperPopup() {
  objStoreKeeperUnlockPopup->SetActive(false);
}

}  // namespace Halvora::UI
