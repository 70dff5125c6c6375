#pragma once

#include "platform/framework/form/FormGroup.h"

namespace Engine {
class Canvas;
}

/// Gives a form group's own canvas the sorting order of its depth, 10000 for each step. It sits beside the
/// group's `FormGroup`.
class UGuiGroupHelper : public Framework::FormGroupHelper {
 public:
  static constexpr int DepthFactor = 10000;

  void SetDepth(int depth) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Apply();

  int m_Depth = 0;
  Engine::Handle<Engine::Canvas> m_CachedCanvas;
};
