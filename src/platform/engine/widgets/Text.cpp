/*
 * Reads a text's content and style from the template, first the shared attributes and then those
 * for wrapping, truncating and shrinking.
 */
#include "platform/engine/widgets/Text.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/TextFields.h"

namespace Engine {

void Text::Declare(Fields& fields) {
  Graphic::Declare(fields);
  DeclareText(fields, m_Content, m_Style);
  fields.Field("wrap", m_Style.wraps);
  fields.Field("truncate", m_Style.truncates);
  if (fields.Field("shrinkTo", m_Style.minSize)) {
    m_Style.bestFit = true;
    // The declared size becomes the upper limit, so DeclareText must have read it already.
    m_Style.maxSize = m_Style.size;
  }
}

}  // namespace Engine
