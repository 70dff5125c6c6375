#pragma once

#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace Engine {

/// The open audio device, with its numbered channels and the sounds decoded so far.
class Mixer {
 public:
  /// Null when there is no device.
  static std::unique_ptr<Mixer> Open(int channelCount);

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Replaces what the channel plays. False, with the channel left alone, when the file cannot be decoded.
  bool Play(int channel, const std::filesystem::path& file, bool loop, float loudness);
  void Stop(int channel);
  bool IsPlaying(int channel) const;
  void SetLoudness(int channel, float loudness);
  /// While paused the device's own thread is held still, so that a game in the background takes no processor
  /// time; the device plays nothing meanwhile.
  void SetPaused(bool paused);

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, FreeChunk>> m_Sounds;
  /// The device that the mixer opened; 0 if it cannot be told.
  unsigned m_Device = 0;
  bool m_Paused = false;
};

}  // namespace Engine
