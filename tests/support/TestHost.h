#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/platform/Audio.h"
#include "host/platform/CurlHttpClient.h"
#include "host/platform/Device.h"
#include "host/platform/Log.h"
#include "host/platform/Preferences.h"
#include "host/shell/Host.h"

namespace tenfold {

/// A fixture with the host and the shipped content, but no game. Any error that the test does not take fails it.
class TestHost : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 0.02f;

  TestHost();
  ~TestHost() override;

  /// Loads a scene made of these elements.
  void Load(const std::string& elements);
  /// The object of that name, in the scene or on the kept root.
  Object& Named(std::string_view name);

  void Frames(int count = 1);
  void Wait(float seconds);
  void Post(InputEvent::Kind kind, glm::vec2 position = {});
  void Tap(glm::vec2 point);
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 10);

  LogCapture log;
  RecordingDevice device;
  SilentAudio audio;
  CurlHttpClient http;
  ManualClock clock{1.8e9};
  Preferences preferences;
  Host host;
  Runtime& runtime = Service<Runtime>();
};

}  // namespace tenfold
