#pragma once

#include "platform/engine/scene/Math.h"
#include "platform/framework/form/FormBehaviour.h"

namespace Engine {
class Canvas;
}
namespace Framework {
class EventPool;
class FormManager;
}  // namespace Framework

/// The base of the game's forms: sorts every canvas of the form by its group and its kind, and closes it
/// through `CloseUI`. Inside a group a popup draws above every full screen and the HUD, each kind in the
/// order of the templates; a deeper group draws above all of a shallower one. Template orders must stay below
/// `PopupLayer` for the kinds to keep apart.
class UGui : public Framework::FormBehaviour {
 public:
  enum class Direction { none = 0, top = 1, bottom = 2, left = 3, right = 4 };

  static constexpr int OrdersPerGroup = 10000;
  /// Added to the order of a popup: a form tagged neither "UI_Static" nor "UI_Screen".
  static constexpr int PopupLayer = 1000;

  void CloseUI() override;
  /// Offers `CloseUI` to the close buttons of templates; a subclass that declares more calls this too.
  void Declare(Engine::Fields& fields) override;
  /// The sorting order that the template gives the form, read once when it is initialised.
  int OriginalDepth() const { return m_OriginalDepth; }
  bool IsPopup() const;
  /// Where a form that slides in from that side starts, `offset` beyond the screen's edge.
  static Engine::Vec3 InitPoint(Direction direction, float offset);

 protected:
  /// An override calls this first.
  void OnInit(const Framework::UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void OnApplicationPause(bool /*paused*/) override {}

  Engine::Canvas* cachedCanvas = nullptr;
  Framework::EventPool* Event = nullptr;
  Framework::FormManager* UI = nullptr;

 private:
  int m_OriginalDepth = 0;
};
