/*
 * Fills a scroll list with one row for each achievement and pays out the stage a player claims.
 * Opening the form builds two parallel lists, the achievements and their scene rows, so an index
 * must mean the same entry in both. A claim finds its entry by the row's name, sends the bonus to
 * the main screen, advances the achievement and redraws that one row.
 */
#include "ui/rewards/tasks/UI_Task.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/ListExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "progression/achievements/AchievementComponent.h"
#include "ui/main/UI_Main.h"
#include "ui/rewards/common/FindPath.h"
#include "ui/rewards/common/RewardIcons.h"

namespace {

const Engine::Sprite* Sprite(std::string_view name) {
  return Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(name);
}

void SetText(Engine::SceneObject& row, std::string_view path, const std::string& text) {
  // A path that finds no label is passed over, so a row may lack any of these texts.
  if (auto label = FindPath<Engine::Text>(row, path)) label->SetContent(text);
}

}  // namespace

void UI_Task::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("transformContent", _transformContent);
  fields.Required("objItem", _objItem);
  fields.Operation("CompleteTask", this, &UI_Task::CompleteTask);
}

void UI_Task::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  taskList = GameEntry::Achievement().GetAchievementList(1);
  std::vector<std::string> ids;
  for (const auto* achievement : taskList) ids.push_back(achievement->Id());
  // The loop below is bounded by the row count alone, so it relies on one row for each id, in the
  // order of the ids.
  list = Halvora::ListExtension::SetScrollViewData(ids, *_transformContent, *_objItem);
  for (size_t i = 0; i < list.size(); ++i) {
    if (auto icon = FindPath<Engine::Image>(*list[i], "icon"))
      icon->SetSprite(Sprite(taskList[i]->SpriteId()));
    Render(*list[i], *taskList[i]);
  }
}

void UI_Task::Render(Engine::SceneObject& row, Halvora::IAchievement& achievement) const {
  SetText(row, "name", achievement.Title());
  SetText(row, "desc", achievement.Description());
  if (auto slider = FindPath<Engine::Slider>(row, "Slider")) slider->SetValue(achievement.Progress());
  SetText(row, "Slider/Text", achievement.CurrentStateDesc());
  const bool done = achievement.Fetched();
  // The index of the child of "get" to show: 0 for a reached stage, 1 for one still in progress, 2
  // once fetched. Fetched is tested first and so wins over Reached.
  const int state = done ? 2 : achievement.Reached() ? 0 : 1;
  const int stages = achievement.AchiLevel();
  const int current = achievement.CurrentLevel();
  if (Engine::SceneObject* stars = row.Find("star")) {
    for (int i = 0; i < stars->ChildCount(); ++i) {
      Engine::SceneObject& star = stars->Child(i);
      star.SetActive(i < stages);
      // With a current level of 1, star 0 is lit and star 1 is dark; once the achievement is
      // fetched, star 1 is lit too.
      const bool lit = i < current || (done && i == current);
      if (auto* image = star.Get<Engine::Image>())
        image->SetSprite(Sprite(lit ? "img_renwu_star" : "img_renwu_star2"));
    }
  }
  if (Engine::SceneObject* get = row.Find("get")) {
    for (int i = 0; i < get->ChildCount(); ++i) get->Child(i).SetActive(i == state);
  }
  const std::string reward = "X" + achievement.CoinBonus().ToString();
  SetText(row, "get/get1/num", reward);
  SetText(row, "get/get2/num", reward);
}

void UI_Task::CompleteTask(Engine::SceneObject& row) {
  for (size_t i = 0; i < taskList.size() && i < list.size(); ++i) {
    Halvora::IAchievement& achievement = *taskList[i];
    if (achievement.Id() != row.Name()) continue;
    if (UI_Main* hud = UI_Main::inst) {
      Engine::SceneObject& from = row.Find("get/get1") ? *row.Find("get/get1") : row;
      const float delay =
          RewardIcons::Launch(hud->JintiaoUIPools.Get(), from, RewardIcons::GoldBarCount(), 0);
      hud->Delayjintiao(achievement.CoinBonus(), delay);
    }
    // Comes after the bonus was read above, because from here on the achievement describes its
    // next stage.
    achievement.NextAchi();
    Render(*list[i], achievement);
    return;
  }
}
