#pragma once

#include "platform/engine/widgets/MeshEffect.h"

/// Widens the letter spacing of the text on its object by `Spacing` units a character, line by line, keeping
/// each line where its alignment holds it: left lines keep their start, centred lines their middle, right
/// lines their end.
class UITextSpacing : public Engine::MeshEffect {
 public:
  enum class HorizontalAligmentType { Left = 0, Center = 1, Right = 2 };

  /// The quads of one line, counted as six vertices to a character; the range includes the line break that
  /// follows every line but the last.
  class Line {
   public:
    Line(int startVertexIndex, int endVertexIndex)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(endVertexIndex),
          _vertexCount(endVertexIndex - startVertexIndex + 1) {}
    int startVertexIndex() const { return _startVertexIndex; }
    int endVertexIndex() const { return _endVertexIndex; }
    int vertexCount() const { return _vertexCount; }

   private:
    int _startVertexIndex, _endVertexIndex, _vertexCount;
  };

  float Spacing = 1;

  void ModifyMesh(Engine::QuadMesh& mesh) override;

  void Declare(Engine::Fields& fields) override;
};
