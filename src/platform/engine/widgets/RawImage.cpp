/*
 * Reads a camera from the template and on start shows that camera's target; without a camera the
 * texture stays as SetTexture left it.
 */
#include "platform/engine/widgets/RawImage.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/Camera.h"

namespace Engine {

void RawImage::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields.Field("camera", m_Camera);
}

void RawImage::OnStart() {
  if (m_Camera) SetTexture(m_Camera->Target());
}

}  // namespace Engine
