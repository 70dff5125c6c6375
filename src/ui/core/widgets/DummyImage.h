#pragma once

#include "platform/engine/widgets/Image.h"

/// An image that draws nothing and still catches taps, such as a link's tap area in a rich text.
class DummyImage : public Engine::Image {
 protected:
  void BuildMesh(const Engine::Rect&, Engine::QuadMesh& mesh) override { mesh.quads.clear(); }
};
