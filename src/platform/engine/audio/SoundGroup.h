#pragma once

#include <algorithm>

namespace Engine {

/// A volume and a mute switch shared by sounds of one kind. A change is heard from the next frame on.
class SoundGroup {
 public:
  float Volume() const { return m_Volume; }
  /// Keeps the volume within 0 and 1.
  void SetVolume(float volume) { m_Volume = volume > 0 ? std::min(volume, 1.0f) : 0; }

  /// Muted sounds play on unheard, so music comes back where it would have been.
  bool Muted() const { return m_Muted; }
  void SetMuted(bool muted) { m_Muted = muted; }

 private:
  float m_Volume = 1;
  bool m_Muted = false;
};

}  // namespace Engine
