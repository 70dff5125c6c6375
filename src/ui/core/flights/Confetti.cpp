/*
 * A burst takes its pieces from the pool and gives each a random sprite and arc. Each piece then
 * moves itself frame by frame and reports to the burst, which parks it and checks whether others
 * are still in use.
 */
#include "ui/core/flights/Confetti.h"

#include <fmt/format.h>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/widgets/Image.h"
#include "ui/core/localization/UILoadSprite.h"

using Engine::Vec3;
using Engine::Random::Range;

void Eff_caidai::Create(const Engine::SceneObject& pos, float offset_x, float offset_y, int num,
                        float offsetY, float stepT) {
  offset = {offset_x, offset_y};
  offsetT = stepT;
  for (Engine::SceneObject* piece : CreateItem(pos, num)) {
    if (auto* image = piece->Get<Engine::Image>(); image && UILoadSprite::inst())
      image->SetSprite(
          UILoadSprite::inst()->GetSprite(fmt::format("{}{}", img, Engine::Random::RangeInclusive(1, 10))));
    if (auto* flight = piece->Get<Animation_caidai>()) flight->Init(offset, offsetT, offsetY);
  }
}

void Eff_caidai::OnComplete(Engine::SceneObject& item) {
  PutIdles(&item);
  if (pools.empty() && callBack) callBack();
}

void Animation_caidai::Declare(Engine::Fields& fields) {
  fields.Field("eff_Caidai", eff_Caidai);
}

void Animation_caidai::Init(Engine::Vec2 spread, float stepT, float offsetY) {
  offset = spread;
  t = stepT;
  offsetT = stepT;
  startPos = Object().LocalPosition();
  const int side = Range(0, 2);
  const int vertical = Range(-1, 2);
  const float dx = Range(10.0f, offset.x);
  // An `offsetY` of zero or less falls back to 250 as the smallest vertical distance.
  const float oy = offsetY > 0 ? offsetY : 250;
  const float dy = vertical <= 0 ? -Range(oy, offset.y) : Range(oy, offset.y * 0.5f);
  targPos = {side <= 0 ? startPos.x - dx : startPos.x + dx, startPos.y + dy, 0};
  // The control point lies a fifth of the way across: from x 0 to x 100 it is at x 20.
  offsetPos = {startPos.x + 0.2f * (targPos.x - startPos.x),
               std::max(startPos.y, targPos.y) + Range(50.0f, offset.y * 0.5f), 0};
}

void Animation_caidai::OnFrame(float) {
  // `t` starts at 1, so a piece stays still until `Init()` and again after landing.
  if (t >= 1) return;
  const float u = 1 - t;
  Object().SetLocalPosition(u * u * startPos + 2 * u * t * offsetPos + t * t * targPos);
  // With a step of 0.25 the piece is drawn at 0.25, 0.5 and 0.75, then lands without being drawn
  // at `targPos`.
  t += offsetT;
  if (t >= 1 && eff_Caidai) eff_Caidai->OnComplete(Object());
}
