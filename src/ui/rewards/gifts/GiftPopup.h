#pragma once

#include <string>

#include "foundation/amounts/Coin.h"
#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

class DRPurchaser;
namespace Engine {
class Text;
}

/// What the rookie gift and the time gifts share: a package that a number of rewarded videos earn, its pips,
/// and its reward window, whose claim flies the package into the counters. Closing grants nothing.
class GiftPopup : public UGui {
 public:
  void Close() { CloseUI(); }

 protected:
  /// The videos watched for this gift, saved under `timesKey`; the claim is saved under `takenKey`.
  struct Keys {
    std::string timesKey, takenKey;
  };

  /// Finds the children common to both gifts.
  void OnInit(const Framework::UserData& userData) override;
  /// Looks up the offer row, shows the saving badge and the video part, and hides the reward window.
  void OpenGift(int offerType, const Halvora::Money& profitSpeed);
  /// Child i of the pip list shows a watched video when i is below the saved count.
  void DrawPips(Engine::SceneObject& pips) const;
  /// After a paid-out video: counts it, and shows the window once enough have been watched.
  void WatchVideo();
  /// Shows the window when the saved count has already earned the gift, as after a restart with the window
  /// left unclaimed. Called once the screen's texts are known.
  void ShowWindowIfEarned();
  /// Flies `money` from beside `moneyText` and `coin` from beside `coinText`; returns false when the window
  /// is not shown, so that a second tap grants nothing.
  bool ClaimFlights(Engine::Text& moneyText, Engine::Text& coinText);
  void SaveTaken();
  /// The reward window covers the gift, whose own close then hides, so that nothing of it peeks out.
  void SetWindowShown(bool shown);

  virtual Keys SaveKeys() const = 0;
  virtual void ShowWindow() = 0;
  virtual void DrawAllPips() = 0;

  const DRPurchaser* m_Row = nullptr;
  Halvora::Money m_Money;
  Halvora::Coin m_Coin;
  Engine::Handle<Engine::Text> save;
  Engine::Handle<Engine::SceneObject> android, window;

 private:
  bool m_Watching = false;
  Engine::Handle<Engine::SceneObject> m_GiftClose;
};
