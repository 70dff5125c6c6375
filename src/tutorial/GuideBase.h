#pragma once

#include <string>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"

class GuideManLogic;
class TouchCamera;

namespace Halvora::Game {
class Arrow3D;
class Shop;
class ShopGame;
}  // namespace Halvora::Game

namespace Halvora::Guide {

class UI_Guide;

/// One tutorial step, added to the guide manager's object and destroyed once it has set `Finished`. A step
/// runs one routine from its start-up, which begins on a frame after the manager has handed it its parts.
class GuideBase : public Engine::SceneBehaviour {
 public:
  UI_Guide* uiGuide = nullptr;
  Game::ShopGame* game = nullptr;
  Engine::Handle<Game::Arrow3D> arrow3D;
  Engine::Handle<GuideManLogic> guideMan;

  bool Finished() const { return m_Finished; }
  void Finished(bool finished) { m_Finished = finished; }

  bool CheckGamePlaying();
  bool CheckIsInMainTab() const;
  /// Playing, on the HUD's main tab, no shop focused, no other form visible and none loading.
  bool CheckIsIdle();
  /// The first shop, in slot order, whose dish research can be bought now.
  Game::Shop* FindCommodityUpgradeable();

 protected:
  /// The island game, taken afresh while the step was handed none.
  Game::ShopGame* Game();
  TouchCamera* Camera();
  /// Island taps only to the allowed buttons, forms only through the shade's holes, the camera fixed.
  void Lock();
  /// Everything free again: taps, forms and camera; the allowed list is emptied.
  void Release();
  /// Glides the island camera there and waits until it has arrived.
  Engine::Routine Pan(float x, float z);
  /// The bubble over the guide's head with that text, for `seconds`.
  Engine::Routine Say(std::string key, float seconds);
  /// The bubble over the guide's head, until it is hidden.
  void ShowText(const std::string& text);
  static std::string Localized(const std::string& key);
  /// The guide comes out and moves.
  void WakeGuide();

 private:
  bool m_Finished = false;
};

}  // namespace Halvora::Guide
