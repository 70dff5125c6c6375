#include "platform/engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int AllChannels = -1;
constexpr int Forever = -1;
constexpr SDL_AudioDeviceID MaxDeviceId = 16;

/// Keeps the terminal quiet while the sound drivers are probed: on a machine without a sound card they write
/// their own complaints to it, and a game without sound is no fault (the caller logs it).
class QuietTerminal {
 public:
  QuietTerminal() : m_Saved(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
      dup2(nowhere, STDERR_FILENO);
      close(nowhere);
    }
  }
  ~QuietTerminal() {
    if (m_Saved < 0) return;
    dup2(m_Saved, STDERR_FILENO);
    close(m_Saved);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  int m_Saved;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(int channelCount) {
  const QuietTerminal quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(channelCount);
  auto mixer = std::make_unique<Mixer>();
  // The mixer does not name the device it opened; it is the one device that is open.
  for (SDL_AudioDeviceID device = 1; device <= MaxDeviceId && !mixer->m_Device; ++device) {
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) mixer->m_Device = device;
  }
  return mixer;
}

Mixer::~Mixer() {
  SetPaused(false);
  Mix_HaltChannel(AllChannels);
  m_Sounds.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Play(int channel, const std::filesystem::path& file, bool loop, float loudness) {
  auto [sound, firstUse] = m_Sounds.try_emplace(file);
  if (firstUse) sound->second.reset(Mix_LoadWAV(file.c_str()));
  if (!sound->second) return false;
  SetLoudness(channel, loudness);
  return Mix_PlayChannel(channel, sound->second.get(), loop ? Forever : 0) == channel;
}

void Mixer::Stop(int channel) {
  Mix_HaltChannel(channel);
}

bool Mixer::IsPlaying(int channel) const {
  return Mix_Playing(channel) != 0;
}

void Mixer::SetLoudness(int channel, float loudness) {
  Mix_Volume(channel, static_cast<int>(std::lround(loudness * MIX_MAX_VOLUME)));
}

void Mixer::SetPaused(bool paused) {
  if (paused == m_Paused) return;
  m_Paused = paused;
  // The device's thread takes its lock for every buffer it fills, even with every channel paused, and so
  // waits for as long as this thread holds it. The lock can be taken again on this thread meanwhile.
  if (paused) {
    Mix_Pause(AllChannels);
    if (m_Device) SDL_LockAudioDevice(m_Device);
  } else {
    if (m_Device) SDL_UnlockAudioDevice(m_Device);
    Mix_Resume(AllChannels);
  }
}

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

}  // namespace Engine
