/*
 * Switches a form's scene object on or off when its visibility changes, and ignores requests to
 * show a closed form.
 */
#include "platform/framework/form/FormBehaviour.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace Framework {

void FormBehaviour::SetVisible(bool visible) {
  if (visible && !m_Open) return;
  if (std::exchange(m_Visible, visible) != visible) InternalSetVisible(visible);
}

void FormBehaviour::InternalSetVisible(bool visible) {
  Object().SetActive(visible);
}

}  // namespace Framework
