#include "platform/engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int AllChannels = -1;
constexpr int Forever = -1;

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(int channelCount) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(channelCount);
  return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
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
  if (paused)
    Mix_Pause(AllChannels);
  else
    Mix_Resume(AllChannels);
}

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

}  // namespace Engine
