#pragma once

#include <functional>

#include "ui/core/flights/UIPools.h"

/// A confetti burst: a pool of `Animation_caidai` pieces that runs `callBack` once its last piece has landed.
class Eff_caidai : public UIPools {
 public:
  static constexpr auto img = "icon_caidai";

  Engine::Vec2 offset{0};
  float offsetT = 0;
  std::function<void()> callBack;

  /// Pieces get a random one of the ten confetti sprites and fly out by up to the offsets.
  void Create(const Engine::SceneObject& pos, float offset_x, float offset_y, int num, float offsetY,
              float stepT);
  /// Parking them all at once through `OnComplete()` runs no callback.
  void OnComplete(Engine::SceneObject& item) override;
  using UIPools::OnComplete;

 private:
  void OnStart() override { offsetT = 0.04f; }
};

/// One confetti piece: flies one quadratic arc at a fixed step per frame, then reports to its burst.
class Animation_caidai : public Engine::SceneBehaviour {
 public:
  Engine::Handle<Eff_caidai> eff_Caidai;

  void Init(Engine::Vec2 spread, float stepT, float offsetY);

  void Declare(Engine::Fields& fields) override;

 private:
  void OnFrame(float elapsed) override;

  Engine::Vec3 startPos{0}, offsetPos{0}, targPos{0};
  Engine::Vec2 offset{0};
  float t = 1, offsetT = 0;
};
