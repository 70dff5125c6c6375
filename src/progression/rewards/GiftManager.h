#pragma once

#include "platform/engine/scene/SceneBehaviour.h"

namespace Halvora {

/// Says which gift is on offer: the rookie gift until it is taken, then three time gifts, each on offer for
/// 24 hours after the one before was taken. It reads only the settings and the gift countdown.
class GiftManager final : public Engine::SceneBehaviour {
 public:
  enum class Type { None, Rookie, Time1, Time2, Time3 };

  /// The game scene's one, or null before its object exists.
  static GiftManager* inst() { return s_Inst; }

  /// The first gift not yet taken.
  static Type GetGiftType();
  static bool CheckGift();

 private:
  void OnCreate() override { s_Inst = this; }
  void OnDestroy() override {
    if (s_Inst == this) s_Inst = nullptr;
  }

  static inline GiftManager* s_Inst = nullptr;
};

}  // namespace Halvora
