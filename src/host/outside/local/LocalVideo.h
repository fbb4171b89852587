/*
 * Declares the video service that keeps its own set of loaded placements and at most one card on
 * show.
 */
#pragma once

#include <set>

#include "host/outside/Video.h"

namespace tenfold {

class VideoCard;

// Always has a video: a full-screen card with a countdown.
class LocalVideo final : public VideoService, public Tracked {
 public:
  // Replaces the earlier handlers instead of adding to them.
  void Subscribe(VideoEvents events) override { events_ = std::move(events); }
  void LogErrorsOnly() override {}
  void Initialise(const std::string& appId) override;
  void Load(const std::string& placement) override;
  bool IsAvailable(const std::string& placement) const override { return loaded_.contains(placement); }
  void Play(const std::string& placement) override;
  void Pause() override;
  void Resume() override;

 private:
  VideoEvents events_;
  std::set<std::string> loaded_;
  // Set while a video is showing; Pause and Resume do nothing without it.
  Ref<VideoCard> card_;
};

}  // namespace tenfold
