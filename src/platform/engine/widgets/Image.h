#pragma once

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/widgets/Graphic.h"

namespace Engine {

/// Shows a sprite, or plain colour without one. A sprite with a border is stretched as nine slices.
class Image : public Graphic, public Fillable {
 public:
  /// The way in which the shown part grows with the fill amount. The last two start at twelve o'clock.
  enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

  void Declare(Fields& fields) override;

  const Sprite* GetSprite() const { return m_Sprite; }
  void SetSprite(const Sprite* sprite) { Change(m_Sprite, sprite); }

  /// From 0, nothing, to 1, the whole image.
  float FillAmount() const override { return m_FillAmount; }
  void SetFillAmount(float amount) override {
    Change(m_FillAmount, amount > 0 ? glm::min(amount, 1.0f) : 0.0f);
  }
  void SetFill(Fill fill) { Change(m_Fill, fill); }

  /// Gives the object the sprite's natural size.
  void SetNativeSize();

  Vec2 PreferredSize(float width) const override;

 protected:
  void BuildMesh(const Rect& box, QuadMesh& mesh) override;

 private:
  const Sprite* m_Sprite = nullptr;
  Fill m_Fill = Fill::Rightward;
  float m_FillAmount = 1;
};

}  // namespace Engine
