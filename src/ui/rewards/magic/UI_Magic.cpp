/*
 * Draws the island's keepers as rows and handles their unlocking and level-ups, along with the
 * upgrade of the island itself. OnOpen fetches the keepers into magicList and builds list from
 * their ids, so list[k] is the row of magicList[k], and all drawing relies on that pairing. A tap
 * reaches Upgrade or Unlock with its row, whose name is read back as a keeper id; the game does
 * the work, then InitMagic and DouziFreshen redraw and Celebrate plays the fireworks. lockNum is
 * the index of the first locked keeper, or -1 if there is none, and is worked out by drawing the
 * rows in order.
 */
#include "ui/rewards/magic/UI_Magic.h"

#include <charconv>

#include "foundation/records/IslandData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/util/ListExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/FormChildren.h"
#include "ui/main/UI_Main.h"
#include "ui/main/loading/UI_Loading.h"
#include "ui/rewards/magic/KeeperLook.h"
#include "ui/rewards/magic/UI_MagicInfo.h"
#include "ui/rewards/magic/UIlihua.h"

using Halvora::Game::ShopGame;

namespace {

// The whole name has to be a number: "12" gives 12, while "12a", an empty name or a number too
// large for an int gives nothing.
std::optional<int> ParseId(std::string_view name) {
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  return id;
}

}  // namespace

std::string UI_Magic::CostText(int cost, std::string_view actionKey) {
  const auto& texts = GameEntry::Localization();
  // The blanks after "Cost" hold the gold-bar icon.
  return Framework::Format("{0} <t=1,icon_jintiao> {1} {2}", texts.GetString("common.cost"), cost,
                           texts.GetString(actionKey));
}

void UI_Magic::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("LevelUpdaoyu", this, &UI_Magic::LevelUpdaoyu);
  fields.Operation("Upgrade", this, &UI_Magic::Upgrade);
  fields.Operation("Unlock", this, &UI_Magic::Unlock);
  fields.Operation("MagicInfo", this, &UI_Magic::MagicInfo);
}

void UI_MagicComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  const FormChildren find(Object());
  find.Get("SafeArea/LevelUpdaoyu/window/Data/shouyi/Text", Text_shouyi);
  find.Object("SafeArea/LevelUpdaoyu/window/LevelUp", LevelUp);
  find.Get("SafeArea/LevelUpdaoyu/window/LevelUp/Text", Text_updouzi);
  find.Object("SafeArea/LevelUpdaoyu/window/UnLevelUp", UnLevelUp);
  // The slider sits on the UnLevelUp object itself and may be absent, which is why RefreshUpgrade
  // tests it before use.
  Percent = UnLevelUp->Get<Engine::Slider>();
  find.Get("SafeArea/LevelUpdaoyu/window/UnLevelUp/Text", Text_Percent);
  find.Get("SafeArea/LevelUpdianzhang/bg/douzi/dounum", Text_douzi);
  find.Object("SafeArea/LevelUpdianzhang/ScrollView", ScrollView);
  find.Object("SafeArea/LevelUpdianzhang/ScrollView/Viewport/Content", Content);
  find.Object("SafeArea/LevelUpdianzhang/items", items);
  find.Object("SafeArea/LevelUpdianzhang/None", None);
  find.Object("SafeArea/Map", Map);
}

void UI_Magic::OnInit(const Framework::UserData& userData) {
  inst = this;
  UI_MagicComponent::OnInit(userData);
  lihuaList.clear();
}

void UI_Magic::OnDestroy() {
  if (inst == this) inst = nullptr;
}

// The game given on opening goes first, then the current one. Both may be null, so callers test
// the result or fall back to zero beans.
ShopGame* UI_Magic::Game() const {
  return dto.game ? dto.game : ShopGame::CurrentGame;
}

void UI_Magic::OnOpen(const Framework::UserData& userData) {
  lockNum = -1;
  if (const auto* given = Framework::As<UIMagicDto>(userData)) dto = *given;
  m_Upgrading = false;
  ShopGame* game = Game();
  // Without a game the keepers of island 1 are listed.
  magicList = GameEntry::MagicStoreKeeper().GetIslandMagicStoreKeeper(game ? game->IslandId() : 1);
  std::vector<int> ids;
  for (const Keeper& keeper : magicList) ids.push_back(keeper->Id());
  list = Halvora::ListExtension::SetScrollViewData(ids, *Content, *items);
  // Only y is reset, so the list opens at its top and keeps its horizontal place.
  Engine::Vec3 top = Content->Offset();
  top.y = 0;
  Content->SetOffset(top);
  InitMagic();
  const int beans = game ? game->islandData().Reputation() : 0;
  // Has to follow InitMagic, which sets lockNum; 0 means that not even the first keeper is
  // unlocked. If that keeper costs 50 and there are 40 beans, None replaces the list; with 50
  // beans the list shows.
  const bool empty = lockNum == 0 && !magicList.empty() && beans < magicList[0]->UpgradeCost();
  None->SetActive(empty);
  ScrollView->SetActive(!empty);
  DouziFreshen();
  RefreshUpgrade();
}

// Chooses between the ready button and the progress bar of the island upgrade. It reads
// CurrentMagicBean, whereas the keeper rows and the bean counter read Reputation, so the two
// figures must not be swapped.
void UI_Magic::RefreshUpgrade() {
  ShopGame* game = Game();
  const int beans = game ? game->islandData().CurrentMagicBean() : 0;
  const bool ready = beans >= UpgradeBeans;
  LevelUp->SetActive(ready);
  UnLevelUp->SetActive(!ready);
  if (ready) {
    Text_updouzi->SetContent("X" + std::to_string(beans));
    return;
  }
  // The cast keeps the fraction; dividing the integers would give 0 for anything under 100.
  const float share = static_cast<float>(beans) / UpgradeBeans;
  // Progress shows only from nine tenths on: 92 beans set the bar to 0.92 and the text to 92,
  // while 85 beans leave both at 0.
  const bool near = share >= 0.9f;
  if (Percent) Percent->SetValue(near ? share : 0);
  Text_Percent->SetContent(GameEntry::Localization().GetString("magic.unlevelUp", near ? beans : 0));
}

void UI_Magic::InitMagic() {
  // Worked out afresh on every redraw: a level-up must not leave the next keeper without its button.
  lockNum = -1;
  // Rows go in rising order because RenderRow gives the unlock button to the first locked keeper
  // it meets. The double bound stops at the shorter list if the two differ in length.
  for (size_t k = 0; k < list.size() && k < magicList.size(); ++k) RenderRow(k);
}

// Draws one keeper as unlocked, as next to unlock, or as locked without a button. The three
// helpers skip a part that the row lacks, so a missing child leaves a gap instead of stopping the
// redraw.
void UI_Magic::RenderRow(size_t k) {
  Engine::SceneObject& row = *list[k];
  const Keeper& keeper = magicList[k];
  const ShopGame* game = Game();
  const int beans = game ? game->islandData().Reputation() : 0;
  const auto show = [&row](std::string_view path, bool shown) {
    if (Engine::SceneObject* part = row.Find(path)) part->SetActive(shown);
  };
  const auto text = [&row](std::string_view path, const std::string& content) {
    if (Engine::SceneObject* part = row.Find(path); part && part->Get<Engine::Text>()) {
      part->Get<Engine::Text>()->SetContent(content);
    }
  };
  const auto sprite = [&row](std::string_view path, std::string_view name) {
    if (Engine::SceneObject* part = row.Find(path); part && part->Get<Engine::Image>()) {
      part->Get<Engine::Image>()->SetSprite(
          Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(name));
    }
  };
  // Decides only which button shows; the game call behind the tap decides whether the purchase
  // goes through.
  const bool affordable = beans >= keeper->UpgradeCost();
  if (keeper->Unlocked()) {
    show("dianzhang/unlock", true);
    show("dianzhang/lock", false);
    // Also hides fireworks still playing on this row, so Celebrate has to run after the redraw.
    show("dianzhang/RawImage", false);
    text("dianzhang/unlock/shouyi/num", KeeperLook::Bonus(keeper->Addition()));
    sprite("dianzhang/unlock/zuiai/icon", KeeperLook::DishIcon(*keeper));
    text("dianzhang/unlock/Level", GameEntry::Localization().GetString("magic.item.level", keeper->Level()));
    text("dianzhang/unlock/name", keeper->Name());
    sprite("dianzhang/unlock/icon", KeeperLook::Avatar(*keeper));
    show("dianzhang/unlock/btn_LevelUp", affordable);
    show("dianzhang/unlock/btn_UnLevelUp", !affordable);
    text(affordable ? "dianzhang/unlock/btn_LevelUp/num" : "dianzhang/unlock/btn_UnLevelUp/num",
         CostText(keeper->UpgradeCost(), "common.levelup"));
    return;
  }
  show("dianzhang/unlock", false);
  show("dianzhang/lock", true);
  sprite("dianzhang/lock/icon", KeeperLook::Avatar(*keeper));
  text("dianzhang/lock/name", keeper->Name());
  // An earlier row has already claimed the unlock button. With keepers 0 and 1 unlocked, row 2
  // sets lockNum to 2 and rows 3 and up end here with neither button.
  if (lockNum >= 0) {
    show("dianzhang/lock/btn_Lock", false);
    show("dianzhang/lock/btn_UnLock", false);
    show("dianzhang/RawImage", false);
    return;
  }
  lockNum = static_cast<int>(k);
  // The view is made once for each keeper and reused by later redraws. The second test catches an
  // entry whose handle is empty, for which a new view is made.
  if (!lihuaList.contains(keeper->Id()) || !lihuaList[keeper->Id()]) {
    if (Engine::SceneObject* view = row.Find("dianzhang/RawImage"); view && view->Get<Engine::RawImage>()) {
      view->SetActive(true);
      lihuaList[keeper->Id()] =
          UIlihua::Create(Engine::World::Current().Root(), *view->Get<Engine::RawImage>(), keeper->Id());
    }
  } else {
    show("dianzhang/RawImage", true);
  }
  show("dianzhang/lock/btn_Lock", !affordable);
  show("dianzhang/lock/btn_UnLock", affordable);
  text(affordable ? "dianzhang/lock/btn_UnLock/num" : "dianzhang/lock/btn_Lock/num",
       CostText(keeper->UpgradeCost(), "common.lock"));
}

void UI_Magic::DouziFreshen() {
  const ShopGame* game = Game();
  const int beans = game ? game->islandData().Reputation() : 0;
  Text_douzi->SetContent("X" + std::to_string(beans));
  const float bonus = game ? game->islandData().MagicStoreKeeperAddition() : 0;
  // The stored bonus is what comes on top of the plain income, so 0 reads "X1" and 0.5 reads
  // "X1.5".
  Text_shouyi->SetContent(KeeperLook::Bonus(bonus + 1));
}

// The result points into magicList and holds only until OnOpen replaces that list, so callers copy
// the id out before they change anything.
const UI_Magic::Keeper* UI_Magic::RowKeeper(const Engine::SceneObject& row) const {
  const auto id = ParseId(row.Name());
  if (!id) return nullptr;
  for (const Keeper& keeper : magicList) {
    if (keeper->Id() == *id) return &keeper;
  }
  return nullptr;
}

bool UI_Magic::JustUnlocked(const Engine::SceneObject& row) const {
  // Both have to match: another row tapped in the same frame still levels up, and so does this row
  // from the next frame on.
  return m_UnlockFrame == Engine::World::Current().FrameCount() && m_UnlockRow == row.Name();
}

void UI_Magic::Upgrade(Engine::SceneObject& row) {
  const Keeper* keeper = RowKeeper(row);
  ShopGame* game = Game();
  // Stops the tap that unlocked a keeper from also paying for its first level-up.
  if (!keeper || !game || JustUnlocked(row)) return;
  const int id = (*keeper)->Id();
  const bool done = game->UpgradeMagicStoreKeeper(id);
  // Redrawn even when the level-up was refused, so buttons and counter show the game's present
  // state.
  InitMagic();
  DouziFreshen();
  if (done) Celebrate(row, id);
}

void UI_Magic::Unlock(Engine::SceneObject& row) {
  const Keeper* keeper = RowKeeper(row);
  ShopGame* game = Game();
  if (!keeper || !game) return;
  const int id = (*keeper)->Id();
  const bool done = game->UnlockMagicStoreKeeper(id);
  // Noted before the redraw below puts the level-up button where the unlock button was.
  if (done) {
    m_UnlockFrame = Engine::World::Current().FrameCount();
    m_UnlockRow = row.Name();
  }
  lockNum = -1;
  InitMagic();
  DouziFreshen();
  if (done) Celebrate(row, id);
}

void UI_Magic::Celebrate(Engine::SceneObject& row, int id) {
  Engine::SceneObject* view = row.Find("dianzhang/RawImage");
  if (!view || !view->Get<Engine::RawImage>()) return;
  // An unknown id gets an empty handle here, which the next line fills. A keeper that was already
  // unlocked when the screen opened has no view until its first level-up.
  auto& lihua = lihuaList[id];
  if (!lihua) lihua = UIlihua::Create(Engine::World::Current().Root(), *view->Get<Engine::RawImage>(), id);
  // The redraw has just hidden the view of this unlocked keeper, so it is shown again for the
  // round.
  view->SetActive(true);
  lihua->PlayEff();
  // The view of an unlocked keeper goes once its round is over; a later redraw may take it sooner.
  CallAfter(UIlihua::RoundSeconds, [this, row = Engine::Handle<Engine::SceneObject>(row), id] {
    // The row may be destroyed before the delay is over; the handle then tests false.
    if (!row) return;
    for (size_t k = 0; k < list.size() && k < magicList.size(); ++k) {
      // The lists may have been rebuilt during the delay, so the view is hidden only if this row
      // still belongs to the same, unlocked keeper.
      if (list[k] == row.Get() && magicList[k]->Id() == id && magicList[k]->Unlocked()) {
        if (Engine::SceneObject* shown = row->Find("dianzhang/RawImage")) shown->SetActive(false);
      }
    }
  });
}

void UI_Magic::MagicInfo(Engine::SceneObject& row) {
  // Together with the next test this keeps repeated taps from opening a second popup, both while
  // the first is loading and once it is visible.
  if (UI->IsLoadingUIForm(UI_MagicInfo::AssetPath)) return;
  if (auto* shown = UI->GetUIForm(UI_MagicInfo::AssetPath); shown && shown->Visible()) return;
  if (!ParseId(row.Name())) return;
  for (size_t index = 0; index < list.size() && index < magicList.size(); ++index) {
    // The row is matched by its address, and its index then picks the keeper.
    if (list[index] != &row) continue;
    UI->OpenUIForm(UI_MagicInfo::AssetPath, "DefaultGroup",
                   UI_MagicInfo::UIMagicInfoDto{.magic = magicList[index], .go = &row, .game = Game()});
    return;
  }
}

void UI_Magic::LevelUpdaoyu() {
  ShopGame* game = Game();
  // The flag is cleared only in OnOpen, so one opening of the screen allows one island upgrade.
  if (!game || m_Upgrading) return;
  m_Upgrading = true;
  // Upgrade runs before the loading screen opens because its result is passed on as that screen's
  // magicBean.
  const int beans = game->Upgrade();
  // Closed at once, so that the upgrade cannot be pressed twice.
  UI->CloseUIForm(*this);
  UI->OpenUIForm(UI_Loading::AssetPath, "DefaultGroup",
                 UI_Loading::UICardDto{.isLoading = 1, .magicBean = beans});
}

void UI_Magic::CloseUI() {
  UI->CloseUIForm(*this);
  if (UI_Main::inst) UI_Main::inst->OpenDaoyu();
}
