#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/widgets/TextLayout.h"

namespace Engine {

class DrawList;

/// Unlit text in the 3D scene, aligned on its object's origin and read looking along its z axis.
class SceneText : public SceneBehaviour, public Tinted {
 public:
  void Declare(Fields& fields) override;

  const std::string& Content() const { return m_Content; }
  void SetContent(const std::string& content);

  Color Tint() const override { return m_Tint; }
  void SetTint(Color tint) override { m_Tint = tint; }

  /// `cameraRotation` takes the place of the object's own if the text faces the camera.
  void AddTo(DrawList& list, Quat cameraRotation);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_Content;
  TextStyle m_Style{.wraps = false};
  Color m_Tint;
  /// The font size in the object's units.
  float m_Height = 1;
  bool m_FacesCamera = false;
  QuadMesh m_Mesh;
  bool m_MeshIsValid = false;
};

/// Adds the current world's scene texts to the list, farthest first. Bit n of `layers` admits layer n.
void ListSceneTexts(DrawList& list, Quat cameraRotation, std::uint32_t layers);

}  // namespace Engine
