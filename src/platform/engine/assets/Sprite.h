#pragma once

#include <string>

#include "platform/engine/assets/Picture.h"

namespace Engine {

/// The margins of a sprite that keep their size when its middle is stretched.
struct SpriteBorder {
  Vec2 leftBottom{0};
  Vec2 rightTop{0};

  bool operator==(const SpriteBorder&) const = default;
};

/// A named SVG drawing, owned by its atlas. One of its pixels is one screen unit.
class Sprite final : public Picture {
 public:
  Sprite(std::string name, std::string svg, Vec2 size, SpriteBorder border = {})
      : m_Name(std::move(name)), m_Svg(std::move(svg)), m_Size(size), m_Border(border) {}

  const std::string& Name() const { return m_Name; }
  const SpriteBorder& Border() const { return m_Border; }
  const std::string& Svg() const { return m_Svg; }

  Vec2 Size() const override { return m_Size; }
  Bitmap Rasterise(float scale) const override;

 private:
  std::string m_Name;
  std::string m_Svg;
  Vec2 m_Size;
  SpriteBorder m_Border;
};

}  // namespace Engine
