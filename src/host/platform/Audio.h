#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace tenfold {

// Plays sounds by name: a group and a number, such as "FX0", "Voice3" or "BGM1". "BGM" sounds loop until they are
// stopped. Playing a sound again restarts it, and playing an unknown one is a logged error.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual bool Has(const std::string& name) const = 0;
  virtual void Play(const std::string& name) = 0;
  virtual void Stop(const std::string& name) = 0;
  virtual bool IsPlaying(const std::string& name) const = 0;
  // From 0 to 1, at first 1; holds for the sound as it plays now and later.
  virtual void SetVolume(const std::string& name, float volume) = 0;
  virtual float Volume(const std::string& name) const = 0;
};

// Makes no sound, but knows which sounds exist and remembers what was asked of it. Effects end at once.
class SilentAudio : public Audio {
 public:
  // Knows the sounds that the build has made, in sound/ beside the executable.
  SilentAudio();
  explicit SilentAudio(const std::filesystem::path& folder);

  bool Has(const std::string& name) const override { return files_.contains(name); }
  void Play(const std::string& name) override;
  void Stop(const std::string& name) override { looping_.erase(name); }
  bool IsPlaying(const std::string& name) const override { return looping_.contains(name); }
  void SetVolume(const std::string& name, float volume) override;
  float Volume(const std::string& name) const override;

  int TimesPlayed(const std::string& name) const;

 protected:
  static bool Loops(const std::string& name) { return name.starts_with("BGM"); }
  const std::filesystem::path& FileOf(const std::string& name) const { return files_.at(name); }

 private:
  std::map<std::string, std::filesystem::path> files_;
  std::map<std::string, float> volumes_;
  std::map<std::string, int> timesPlayed_;
  std::set<std::string> looping_;
};

}  // namespace tenfold
