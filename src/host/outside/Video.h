#pragma once

#include <string>

#include "host/runtime/Callback.h"

namespace tenfold {

// What the video service reports, never from inside one of its calls. Any handler may be left empty.
struct VideoEvents {
  using TextHandler = Callback<const std::string&>;

  Action initialised;
  Callback<const std::string&, bool> playable;  // Given the placement, and whether it can be played.
  TextHandler started, clicked, ended;          // Given the placement. A video that is closed early ends too.
  TextHandler error, warning, log;              // Given the service's own words.
};

// Rewarded videos. A placement holds one loaded video, which playing uses up.
class VideoService {
 public:
  virtual ~VideoService() = default;

  virtual void Subscribe(VideoEvents events) = 0;
  virtual void LogErrorsOnly() = 0;
  virtual void Initialise(const std::string& appId) = 0;
  virtual void Load(const std::string& placement) = 0;
  virtual bool IsAvailable(const std::string& placement) const = 0;
  virtual void Play(const std::string& placement) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace tenfold
