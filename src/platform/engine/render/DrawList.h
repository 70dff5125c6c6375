#pragma once

#include <optional>
#include <span>

#include "platform/engine/render/QuadMesh.h"

namespace Engine {

class RenderTexture;

/// How a widget uses the stencil buffer, which is 0 when the widgets' drawing begins.
struct Stencil {
  /// Compares the reference with the buffer: `Greater` draws where the reference is the greater.
  enum class Test { Always, Equal, NotEqual, Less, Greater };

  int reference = 0;
  Test test = Test::Always;
  /// Stores the reference wherever the widget's picture is at least half opaque.
  bool writes = false;
  bool drawsColor = true;

  bool operator==(const Stencil&) const = default;
};

/// What the quads of one draw call have in common. Sprites, glyphs and plain colour mix freely.
struct DrawState {
  /// Shown in place of the quads' pictures.
  const RenderTexture* texture = nullptr;
  std::optional<Rect> clip{};
  Stencil stencil{};

  bool operator==(const DrawState&) const = default;
};

/// One frame's quads in painting order, in as few batches as that order allows. Needs no graphics device.
class DrawList {
 public:
  struct Item {
    std::array<Vec3, 4> positions;
    std::array<Vec2, 4> uvs;
    const Picture* picture;
    Color tint;
    /// World units to one unit of the picture.
    float scale;
  };

  struct Batch {
    DrawState state;
    int first;
    int count;
  };

  /// Keeps its memory for the next frame.
  void Clear();

  /// Leaves out quads that are empty, transparent or wholly clipped.
  void Add(const QuadMesh& mesh, const Mat4& toWorld, Color tint, const DrawState& state = {});

  std::span<const Item> Items() const { return m_Items; }
  std::span<const Batch> Batches() const { return m_Batches; }

 private:
  void Append(const Item& item, const DrawState& state);

  std::vector<Item> m_Items;
  std::vector<Batch> m_Batches;
};

}  // namespace Engine
