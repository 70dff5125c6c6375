#pragma once

#include <filesystem>

#include "platform/engine/render/Renderer.h"

namespace Engine {

/// Writes the picture without its alpha. Throws `HostError` if the file cannot be written.
void WritePng(const std::filesystem::path& path, const Pixels& pixels);

}  // namespace Engine
