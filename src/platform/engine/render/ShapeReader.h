#pragma once

#include "platform/engine/render/Mesh.h"

namespace Engine {

class Fields;

/// Merges the shapes and groups nested in a template element (see docs/templates.md).
Mesh ReadShapes(Fields& parent);

}  // namespace Engine
