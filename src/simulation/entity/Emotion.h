#pragma once

#include "platform/engine/scene/Handle.h"
#include "simulation/entity/Entity.h"
#include "simulation/entity/EntityData.h"

namespace Halvora::Game {

class Visitor;

enum class EmotionID { None = 0, Smile = 1, Sad = 2, Rich = 3 };

struct EmotionData : EntityData {
  Engine::Handle<Visitor> visitor;
};

/// The mood bubble over a visitor; it always faces the camera. A mood without a face shows nothing.
class Emotion final : public Entity {
 public:
  EmotionID emotionId() const { return m_EmotionId; }
  void SetEmotionId(EmotionID id) {
    if (id == m_EmotionId) return;
    m_EmotionId = id;
    m_Dirty = true;
  }

 protected:
  void OnShow(const Framework::UserData& userData) override;
  void OnAttachTo(Framework::EntityBehaviour& parent, Engine::SceneObject& mount,
                  const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Redraw();

  EmotionID m_EmotionId = EmotionID::None;
  bool m_Dirty = true;
  EmotionData m_Data;
  Engine::Handle<Engine::SceneObject> m_CurrentActive;
};

}  // namespace Halvora::Game
