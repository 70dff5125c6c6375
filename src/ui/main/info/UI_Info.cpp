/*
 * Shows one shop and its dish in a sliding window and carries out the upgrades ordered there.
 * OnOpen copies the opening argument into dataDto, and the other methods work on its shop. The
 * shop half and the dish half are filled separately and again after their own upgrades, while each
 * update switches between the affordable and unaffordable buttons. The chosen step size sets level
 * and moneyNum, which the price texts, the button check and the purchase share. IsTweening is set
 * during both slides and holds off closing.
 */
#include "ui/main/info/UI_Info.h"

#include <fmt/format.h>

#include "foundation/amounts/Coin.h"
#include "foundation/records/ShopData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/time/TimeSpanExtension.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/game/ShopGame.h"
#include "simulation/shop/Shop.h"
#include "ui/core/flights/Confetti.h"
#include "ui/core/richtext/EmojiText.h"
#include "ui/main/FormChildren.h"
#include "ui/main/shop/ShopView.h"

namespace Halvora::UI {

namespace {

// Used for both slides and for the wait before the form closes, so the form goes just as the
// window has left.
constexpr float SlideTime = 0.5f;

// The handle's type decides what is looked up: the object at the path, or a component on it. That
// is how one path can fill two handles, as the level's text and its tween do.
template <class T>
void Find(Engine::SceneObject& root, std::string_view path, Engine::Handle<T>& handle) {
  if constexpr (std::is_same_v<T, Engine::SceneObject>) {
    FormChildren(root).Object(path, handle);
  } else {
    FormChildren(root).Get(path, handle);
  }
}

// Joins the localized word for cost, an inline icon tag, the amount and the localized action. The
// icon name differs between the affordable and unaffordable texts.
std::string Cost(std::string_view icon, const std::string& amount, std::string_view action) {
  const auto& texts = GameEntry::Localization();
  return fmt::format("{} <t=1,{}> {} {}", texts.GetString("common.cost"), icon, amount,
                     texts.GetString(action));
}

/// A sprite of the screens' atlas; a missing one is logged and leaves the image as it was.
void SetSprite(Engine::Image& image, const std::string& name) {
  if (const Engine::Sprite* sprite = ShopView::Atlas().Find(name)) {
    image.SetSprite(sprite);
  } else {
    Framework::FrameworkLog::Warning("[UI_Info]sprite not found: {0}", name);
  }
}

// Sets both objects in one call, so exactly one of the pair is active afterwards.
void Swap(const Engine::Handle<Engine::SceneObject>& shown, const Engine::Handle<Engine::SceneObject>& hidden,
          bool first) {
  shown->SetActive(first);
  hidden->SetActive(!first);
}

}  // namespace

// The paths mirror the form's template, so a node renamed or moved there has to be changed here as
// well.
void UI_InfoComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  Engine::SceneObject& root = Object();
  Find(root, "SafeArea/window", window);
  Find(root, "SafeArea/window/Change", Change);
  Find(root, "SafeArea/window/shopdata/Level", Text_Level);
  Find(root, "SafeArea/window/shopdata/Level", Tween_Level);
  Find(root, "SafeArea/window/shopdata/Level/Text", Text_LevelAdd);
  Find(root, "SafeArea/window/shopdata/Name", Text_Name);
  Find(root, "SafeArea/window/shopdata/nowdata/Text", Text_nowdata);
  Find(root, "SafeArea/window/shopdata/nowdata/Text", Tween_data);
  Find(root, "SafeArea/window/shopdata/nextdata/Text", Text_nextdata);
  Find(root, "SafeArea/window/shopdata/multiple/x1", Image_x1);
  Find(root, "SafeArea/window/shopdata/multiple/x1/Text", Text_x1);
  Find(root, "SafeArea/window/shopdata/multiple/x10", Image_x10);
  Find(root, "SafeArea/window/shopdata/multiple/x10/Text", Text_x10);
  Find(root, "SafeArea/window/shopdata/multiple/x50", Image_x50);
  Find(root, "SafeArea/window/shopdata/multiple/x50/Text", Text_x50);
  Find(root, "SafeArea/window/shopdata/multiple/MAX", Image_MAX);
  Find(root, "SafeArea/window/shopdata/multiple/MAX/Text", Text_MAX);
  Find(root, "SafeArea/window/shopdata/btn_upLevel", btn_upLevel);
  Find(root, "SafeArea/window/shopdata/btn_upLevel/num", Text_num);
  Find(root, "SafeArea/window/shopdata/btn_unUpLevel", btn_unUpLevel);
  Find(root, "SafeArea/window/shopdata/btn_unUpLevel/num", Text_Unnum);
  Find(root, "SafeArea/window/fooddata/icon/Image", Image_icon);
  Find(root, "SafeArea/window/fooddata/star", star);
  Find(root, "SafeArea/window/fooddata/data1/money/Text", Text_money);
  Find(root, "SafeArea/window/fooddata/data1/speed/Text", Text_speed);
  Find(root, "SafeArea/window/fooddata/data1/percent", Text_percent);
  Find(root, "SafeArea/window/fooddata/studyFood", studyFood);
  Find(root, "SafeArea/window/fooddata/studyFood/price/Text", Text_nextprice);
  Find(root, "SafeArea/window/fooddata/studyFood/btn_study", btn_study);
  Find(root, "SafeArea/window/fooddata/studyFood/btn_study/num", Text_studynum);
  Find(root, "SafeArea/window/fooddata/studyFood/btn_unstudy", btn_unstudy);
  Find(root, "SafeArea/window/fooddata/studyFood/btn_unstudy/num", Text_studyunnum);
  Find(root, "SafeArea/window/fooddata/studyingFood", studyingFood);
  Find(root, "SafeArea/window/fooddata/studyingFood/speed/Text", Text_studyTime);
  Find(root, "SafeArea/window/fooddata/studyingFood/btn_jintiao", btn_jintiao);
  Find(root, "SafeArea/window/fooddata/studyingFood/btn_jintiao/num", Text_jintiaonum);
  Find(root, "SafeArea/window/fooddata/studyingFood/btn_unjintiao", btn_unjintiao);
  Find(root, "SafeArea/window/fooddata/studyingFood/btn_unjintiao/num", Text_unjintiaonum);
  Find(root, "SafeArea/window/fooddata/studyMax", studyMax);
  Find(root, "SafeArea/window/Progressbar/Progress", Progress);
  Find(root, "SafeArea/window/Progressbar/Image", ProgressTween);
  Find(root, "SafeArea/caidai", caidai);
  Find(root, "SafeArea/caidai/Eff_caidai", m_EffCaidai);
}

void UI_Info::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("Close", this, &UI_Info::Close);
  fields.Operation("DoUpgradeShop", this, &UI_Info::DoUpgradeShop);
  fields.Operation("DoUpgradeCommodity", this, &UI_Info::DoUpgradeCommodity);
  fields.Operation("DoJintiao", this, &UI_Info::DoJintiao);
  fields.Operation("UpLevel", this, &UI_Info::UpLevel);
  fields.Operation("LeftShop", this, &UI_Info::LeftShop);
  fields.Operation("RightShop", this, &UI_Info::RightShop);
  fields.Operation("CaipinVideo", this, &UI_Info::CaipinVideo);
  fields.Operation("PlayUpgradeRewardVideo", this, &UI_Info::PlayUpgradeRewardVideo);
}

void UI_Info::OnInit(const Framework::UserData& userData) {
  _inst = this;
  UI_InfoComponent::OnInit(userData);
  // Kept as the point from which OnOpen slides the window in and to which SlideOut returns it.
  windowPoint = InitPoint(Direction::bottom, 200);
}

void UI_Info::OnDestroy() {
  // A newer form may have taken over _inst since; it is cleared only if it still points here.
  if (_inst == this) _inst = nullptr;
}

void UI_Info::OnOpen(const Framework::UserData& userData) {
  UI_InfoComponent::OnOpen(userData);
  IsTweening = true;
  const auto* dto = Framework::As<UIInfoDto>(userData);
  // An argument of another type, or none, becomes an empty record. Its null shop is what the
  // guards in the other methods test.
  dataDto = dto ? *dto : UIInfoDto{};
  if (!dataDto.shop) return;
  InitDianpu();
  InitCaipin();
  m_Finished = dataDto.shop->Commodity().onUpgradeFinished.Connect(
      [this](CommodityData& dish) { OnFinishUPgrade(dish); });
  Change->SetActive(false);
  window->SetOffset(windowPoint);
  // Only y is driven; x and z are read back at each step, so other changes to them survive. The
  // lambda holds a handle because the window may go before the tween ends.
  Engine::TweenValue(*window, windowPoint.y, 0, SlideTime, [target = window](float y) {
    if (target) target->SetOffset({target->Offset().x, y, target->Offset().z});
  }).OnComplete([this] { IsTweening = false; });
}

void UI_Info::OnClose(const Framework::UserData& userData) {
  // Ends the subscription made in OnOpen, so that a dish finishing later does not call into a
  // closed form, and reopening does not leave two connections.
  m_Finished = {};
  UI_InfoComponent::OnClose(userData);
}

void UI_Info::InitDianpu() {
  const Game::Shop& shop = *dataDto.shop;
  const ShopData& record = shop.ShopData();
  // The casts keep the fraction: step 5 of 20 gives 0.25, where integer division would give 0.
  Progress->SetValue(static_cast<float>(record.PowerStep()) / static_cast<float>(record.PowerStepLevelCount));
  Text_Name->SetContent(record.Name());
  Text_Level->SetContent("Lv." + std::to_string(shop.Level()));
  Text_nowdata->SetContent(shop.CommodityPrice().ToFormatString());
  // The step is worked out again at each fill because the MAX choice depends on the shop's level,
  // which an upgrade has just changed.
  switch (_type) {
    case Type::x1:
      level = 1;
      break;
    case Type::x10:
      level = 10;
      break;
    case Type::x50:
      level = 50;
      break;
    case Type::MAX:
      // A shop at level 95 that can reach 120 gets a step of 25. When nothing more can be reached
      // the step is still 1, so the price of the next level stays on show.
      level = std::max(shop.GetMaxUpgradeLevel() - shop.Level(), 1);
      break;
  }
  ShowPrice();
}

// Prices the step from the shop's present level: level 12 with a step of 10 shows the cost and the
// dish price for level 22. moneyNum is kept because OnUpdate compares the balance with it each
// frame.
void UI_Info::ShowPrice() {
  const Game::Shop& shop = *dataDto.shop;
  const int toLevel = shop.ShopData().Level() + level;
  Text_LevelAdd->SetContent("+" + std::to_string(level));
  moneyNum = shop.GetUpgradePrice(toLevel);
  Text_nextdata->SetContent(shop.GetLevelCommodityPrice(toLevel).ToFormatString());
  Text_num->SetContent(Cost("icon_qian", moneyNum.ToFormatString(), "common.levelup"));
  // Both buttons get their text here, since OnUpdate may swap them at any frame without writing
  // it.
  Text_Unnum->SetContent(Cost("icon_qian2", moneyNum.ToFormatString(), "common.levelup"));
}

void UI_Info::InitCaipin() {
  const Game::Shop& shop = *dataDto.shop;
  const CommodityData& dish = shop.Commodity();
  for (int k = 0; k < star->ChildCount(); ++k) {
    if (auto* image = star->Child(k).Get<Engine::Image>()) {
      // Children below the dish's level get the lit star: at level 3 these are children 0, 1 and
      // 2, and the rest get the other sprite.
      SetSprite(*image, k < dish.level ? "img_shengji_star" : "img_shengji_star2");
    }
  }
  SetSprite(*Image_icon, "icon_info" + std::to_string(shop.ShopData().ID()));
  Text_money->SetContent(ShopView::BaseCommodityPrice(shop).ToFormatString());
  Text_speed->SetContent(fmt::format("{}S", dish.MakeTime()));
  Text_percent->SetContent(
      GameEntry::Localization().GetString("info.percent", shop.CardCommodityPriceAdditionRate() * 100));
  // Starts from the state without a study in progress. If the dish is being upgraded, the next
  // OnUpdate puts the studying panel in place.
  studyingFood->SetActive(false);
  studyFood->SetActive(!dish.IsMax());
  studyMax->SetActive(dish.IsMax());
  Text_studynum->SetContent(Cost("icon_qian", dish.UpgradeCost().ToFormatString(), "common.study"));
  Text_studyunnum->SetContent(Cost("icon_qian2", dish.UpgradeCost().ToFormatString(), "common.study"));
  Text_nextprice->SetContent(ShopView::BaseCommodityPriceNextLevel(shop).ToFormatString());
}

void UI_Info::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UI_InfoComponent::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!dataDto.shop) return;
  Game::Shop& shop = *dataDto.shop;
  const CommodityData& dish = shop.Commodity();
  const Money& money = shop.Game().GetMoney();
  // The comparison is strict, so a balance equal to the price still shows the unaffordable button.
  Swap(btn_upLevel, btn_unUpLevel, money > moneyNum);
  Swap(btn_study, btn_unstudy, money > dish.UpgradeCost());
  // InitCaipin has already shown the panel for a finished dish, and there is no study left to
  // switch to.
  if (dish.IsMax()) return;
  if (!dish.Upgrading()) {
    studyFood->SetActive(true);
    studyingFood->SetActive(false);
    return;
  }
  Text_studyTime->SetContent(TimeSpanExtension::TimeFormat(dish.GetUpgradeLeftTime(), false));
  studyFood->SetActive(false);
  studyingFood->SetActive(true);
  // Read each frame along with the time left, so the button follows the running study. Only the
  // text of the button on show is written.
  const int cost = dish.FinishUpgradeCoin();
  const bool enough = shop.Game().GetCoin().IsEnough(cost);
  Swap(btn_jintiao, btn_unjintiao, enough);
  (enough ? Text_jintiaonum : Text_unjintiaonum)
      ->SetContent(GameEntry::Localization().GetString("info.coin", cost));
}

// Takes 0 to 3 for x1, x10, x50 and MAX and ignores other values. The image table, Levels and the
// Type enumeration have to keep that same order, as one number indexes them all.
void UI_Info::UpLevel(int type) {
  if (type < 0 || type > 3) return;
  const Engine::Handle<Engine::Image>* images[] = {&Image_x1, &Image_x10, &Image_x50, &Image_MAX};
  for (int i = 0; i < 4; ++i) {
    SetSprite(**images[i], i == type ? "btn_shengji_beishu_selected" : "btn_shengji_beishu_unselected");
  }
  _type = static_cast<Type>(type);
  const Game::Shop& shop = *dataDto.shop;
  constexpr int Levels[] = {1, 10, 50};
  // The MAX entry has no fixed step, so it uses the levels still reachable, at least 1, by the
  // same rule as InitDianpu.
  level = type < 3 ? Levels[type] : std::max(shop.GetMaxUpgradeLevel() - shop.Level(), 1);
  ShowPrice();
}

void UI_Info::DoUpgradeShop() {
  if (!dataDto.shop) return;
  Game::Shop& shop = *dataDto.shop;
  const ShopData& record = shop.ShopData();
  // Tested before the upgrade, because record is a reference and its step moves with the level.
  // With 20 levels to a step bar and 15 done, buying 5 fills it and plays the bar's tween; buying
  // 4 does not.
  if (level >= record.PowerStepLevelCount - record.PowerStep()) ProgressTween->Restart();
  shop.PlayEff();
  shop.Upgrade(shop.Level() + level);
  // Refills the texts and works out the next price before the tweens restart, so they play over
  // the new values.
  InitDianpu();
  Tween_Level->Restart();
  Tween_data->Restart();
}

void UI_Info::DoUpgradeCommodity() {
  if (!dataDto.shop) return;
  dataDto.shop->UpgradeCommodity();
  InitCaipin();
}

void UI_Info::DoJintiao() {
  if (!dataDto.shop) return;
  dataDto.shop->PlayEff();
  dataDto.shop->FinishCommodityUpgradeByCoin();
  Refresh();
}

// The form may be destroyed or its shop cleared while the video plays, so both are tested again in
// the callback. The dish half is redrawn only when SpeedUpTime reports success.
void UI_Info::CaipinVideo() {
  GameEntry::Advertisement().PlayRewardVideo([self = Engine::Handle<UI_Info>(this)](bool rewarded) {
    if (!rewarded || !self || !self->dataDto.shop) return;
    if (self->dataDto.shop->Commodity().SpeedUpTime()) self->InitCaipin();
  });
}

void UI_Info::PlayUpgradeRewardVideo() {
  GameEntry::Advertisement().PlayRewardVideo([self = Engine::Handle<UI_Info>(this)](bool rewarded) {
    // No redraw is needed here: OnUpdate writes the time left each frame.
    if (rewarded && self && self->dataDto.shop) self->dataDto.shop->ReduceCommodityUpgradeTime();
  });
}

void UI_Info::CloseUI() {
  // A request during either slide is ignored, so two tweens never drive the window at once and the
  // form is not closed twice.
  if (IsTweening) return;
  if (dataDto.game) {
    if (TouchCamera* camera = dataDto.game->touchCamera()) camera->Restore();
  }
  IsTweening = true;
  StartRoutine(SlideOut());
}

Engine::Routine UI_Info::SlideOut() {
  Change->SetActive(false);
  // The slide starts from the window's present offset, so it does not jump if that is not zero.
  const float from = window->Offset().y;
  Engine::TweenValue(*window, from, windowPoint.y, SlideTime, [target = window](float y) {
    if (target) target->SetOffset({target->Offset().x, y, target->Offset().z});
  });
  // Closing earlier would cut the slide short. IsTweening stays set until after the form is
  // closed, which keeps CloseUI from starting a second slide during the wait.
  co_await Engine::Seconds(SlideTime);
  if (UI) UI->CloseUIForm(*this);
  IsTweening = false;
}

}  // namespace Halvora::UI
