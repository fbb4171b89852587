/*
 * Plays nothing but keeps account of what would be heard: the sounds found, the times played, the
 * loops started and the volumes set.
 */
#include "host/platform/Audio.h"

#include <algorithm>

#include "host/platform/Files.h"
#include "host/platform/Log.h"

namespace tenfold {

SilentAudio::SilentAudio() : SilentAudio(ExecutableFolder() / "sound") {}

SilentAudio::SilentAudio(const std::filesystem::path& folder) {
  // A missing folder is no error here and just leaves files_ empty.
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Sounds go by file name without extension, so click.wav is "click"; subfolders are not
    // searched.
    if (entry.path().extension() == ".wav") files_[entry.path().stem()] = entry.path();
  }
}

void SilentAudio::Play(const std::string& name) {
  if (!Has(name)) return LogError("there is no sound \"{}\"", name);
  ++timesPlayed_[name];
  if (Loops(name)) looping_.insert(name);
}

void SilentAudio::SetVolume(const std::string& name, float volume) { volumes_[name] = std::clamp(volume, 0.0f, 1.0f); }

// A sound whose volume was never set counts as full volume.
float SilentAudio::Volume(const std::string& name) const { return volumes_.contains(name) ? volumes_.at(name) : 1; }

int SilentAudio::TimesPlayed(const std::string& name) const {
  return timesPlayed_.contains(name) ? timesPlayed_.at(name) : 0;
}

}  // namespace tenfold
