/*
 * Keeps the enabled suns in a roster and gives out the first one's light, or a default `Daylight`
 * when the roster is empty.
 */
#include "platform/engine/render/Sun.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/Roster.h"

namespace Engine {

Daylight Sun::CurrentLight() {
  const auto& suns = Roster<Sun>::Current();
  if (suns.begin() == suns.end()) return {};
  const Sun& sun = **suns.begin();
  Daylight light = sun.m_Light;
  // The direction is not a declared field: it follows the object, so turning that turns the light.
  light.direction = sun.Object().Forward();
  return light;
}

void Sun::Declare(Fields& fields) {
  fields.Field("color", m_Light.sun);
  fields.Field("sky", m_Light.sky);
  fields.Field("ground", m_Light.ground);
  fields.Field("floor", m_Light.floor);
  fields.Field("shadows", m_Light.shadows);
}

void Sun::OnEnable() {
  Roster<Sun>::Current().Join(*this);
}
void Sun::OnDisable() {
  Roster<Sun>::Current().Leave(*this);
}

}  // namespace Engine
