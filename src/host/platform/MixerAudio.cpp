/*
 * Plays sounds through SDL_mixer while the SilentAudio base keeps its own record of the same
 * calls. Looping sounds share the single music stream, and the others are effects, loaded at first
 * play and kept. OpenAudio starts the SDL audio system and then the mixer, and the MixerAudio it
 * returns shuts both down in reverse order.
 */
#include "host/platform/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "host/platform/Format.h"
#include "host/platform/Log.h"

namespace tenfold {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kTuneFadeInMilliseconds = 400;
constexpr int kForever = -1;

// Gives the silent bookkeeping a voice. Takes over the opened mixer.
class MixerAudio final : public SilentAudio {
 public:
  ~MixerAudio() override {
    // Music and samples have to be freed while the mixer is open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    tune_.reset();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const std::string& name) override {
    SilentAudio::Play(name);
    if (!Has(name)) return;
    if (!(Loops(name) ? PlayTune(name) : PlayEffect(name))) LogError("cannot play \"{}\": {}", name, Mix_GetError());
  }

  void Stop(const std::string& name) override {
    SilentAudio::Stop(name);
    if (name == tune_name_) Mix_HaltMusic();
    if (effects_.contains(name)) Mix_HaltChannel(effects_.at(name).channel);
  }

  bool IsPlaying(const std::string& name) const override {
    // An effect ends by itself, so the mixer is asked; the tune goes by the base's record.
    return effects_.contains(name) ? Mix_Playing(effects_.at(name).channel) : SilentAudio::IsPlaying(name);
  }

  void SetVolume(const std::string& name, float volume) override {
    SilentAudio::SetVolume(name, volume);
    ApplyVolume(name);
  }

 private:
  // Each effect has a channel to itself, so it restarts instead of piling up in a busy fight.
  struct Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
    int channel;
  };

  bool PlayTune(const std::string& name) {
    // Must come before tune_name_ changes, because Stop halts the music only for the current name.
    if (name != tune_name_) Stop(tune_name_);
    tune_name_ = name;
    tune_.reset(Mix_LoadMUS(FileOf(name).c_str()));
    ApplyVolume(name);
    return tune_ && Mix_FadeInMusic(tune_.get(), kForever, kTuneFadeInMilliseconds) == 0;
  }

  bool PlayEffect(const std::string& name) {
    if (!effects_.contains(name)) {
      // Effects stay until the end, so the count is the next free channel: 0 for the first, 1 for
      // the second.
      const int channel = static_cast<int>(effects_.size());
      Mix_AllocateChannels(channel + 1);
      // A failed load is kept as null samples: the file is not tried again, and each later Play
      // reports the failure.
      effects_.emplace(name, Effect{{Mix_LoadWAV(FileOf(name).c_str()), Mix_FreeChunk}, channel});
      // A volume set before the first play had no channel to act on, so it is applied now.
      ApplyVolume(name);
    }
    const Effect& effect = effects_.at(name);
    return effect.samples && Mix_PlayChannel(effect.channel, effect.samples.get(), 0) >= 0;
  }

  void ApplyVolume(const std::string& name) {
    const int level = RoundToInt(Volume(name) * MIX_MAX_VOLUME);
    if (name == tune_name_) Mix_VolumeMusic(level);
    if (effects_.contains(name)) Mix_Volume(effects_.at(name).channel, level);
  }

  std::map<std::string, Effect> effects_;
  std::string tune_name_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> tune_{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<Audio> OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) return std::make_unique<MixerAudio>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  LogInfo("playing without sound: {}", SDL_GetError());
  return std::make_unique<SilentAudio>();
}

}  // namespace tenfold
