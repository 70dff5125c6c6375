#pragma once

#include <string>

#include "platform/engine/widgets/Graphic.h"
#include "platform/engine/widgets/TextLayout.h"

namespace Engine {

/// Shows UTF-8 text, with the markup of `ReadMarkup`, in its object's rectangle.
/// Quad n of its mesh belongs to character n as `DecodeUtf8` counts them.
class Text : public Graphic {
 public:
  Text() { SetTakesPointer(false); }

  void Declare(Fields& fields) override;

  const std::string& Content() const { return m_Content; }
  virtual void SetContent(const std::string& content) { Change(m_Content, content); }

  const TextStyle& Style() const { return m_Style; }
  void SetStyle(const TextStyle& style) { Change(m_Style, style); }

  Vec2 PreferredSize(float width) const override { return MeasureText(m_Content, m_Style, width); }

 protected:
  void BuildMesh(const Rect& box, QuadMesh& mesh) override { LayOutText(m_Content, m_Style, box, mesh); }

 private:
  std::string m_Content;
  TextStyle m_Style;
};

}  // namespace Engine
