#pragma once

#include <memory>

#include "platform/engine/widgets/Graphic.h"

namespace Engine {

class Camera;

/// Shows what a camera draws into a render texture, and nothing while it has none.
class RawImage : public Graphic {
 public:
  void Declare(Fields& fields) override;

  const std::shared_ptr<RenderTexture>& Texture() const { return m_Texture; }
  void SetTexture(const std::shared_ptr<RenderTexture>& texture) { Change(m_Texture, texture); }

  const RenderTexture* ShownTexture() const override { return m_Texture.get(); }

 protected:
  void OnStart() override;
  void BuildMesh(const Rect& box, QuadMesh& mesh) override {
    if (m_Texture) Graphic::BuildMesh(box, mesh);
  }

 private:
  Handle<Camera> m_Camera;
  std::shared_ptr<RenderTexture> m_Texture;
};

}  // namespace Engine
