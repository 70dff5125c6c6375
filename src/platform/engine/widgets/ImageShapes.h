#pragma once

#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/render/QuadMesh.h"

namespace Engine {

/// Covers the box with up to nine quads. A box too small for the border gets it in proportion, smaller.
std::vector<Quad> NineSlice(const Rect& box, Vec2 spriteSize, const SpriteBorder& border);

/// Cuts upright quads down to the kept rectangle, with their pictures staying in place.
void Crop(std::vector<Quad>& quads, const Rect& kept);

/// The part of the box that a hand sweeps from twelve o'clock in that fraction of a turn.
std::vector<Quad> Sweep(const Rect& box, float turns, bool clockwise);

}  // namespace Engine
