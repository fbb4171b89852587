#pragma once

#include <cstdint>
#include <filesystem>

#include "host/platform/Localization.h"
#include "host/platform/ResourceStore.h"
#include "host/runtime/Random.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Markup.h"
#include "host/ui/Canvas.h"
#include "host/ui/Fonts.h"
#include "host/ui/Pictures.h"

namespace tenfold {

class Audio;
class Device;
class HttpClient;
class Preferences;

/// All that reaches a run from outside. The same machine and the same input give the same run.
struct Machine {
  Device& device;
  Audio& audio;
  HttpClient& http;
  WallClock& clock;
  Preferences& preferences;
  std::uint64_t seed;
};

/// The host put together, without any drawing: it provides every service that components ask for.
class Host {
 public:
  Host(const Machine& machine, const std::filesystem::path& contentFolder);
  ~Host() { runtime_.Shutdown(); }

  /// Runs a frame and saves the preferences if it changed them.
  void RunFrame(float realSeconds);

 private:
  /// A service that the host owns.
  template <class T>
  struct Owned {
    template <class... Args>
    explicit Owned(Args&&... args) : service(std::forward<Args>(args)...) {}
    T service;
    Provided<T> provided{service};
  };

  Provided<Device> device_;
  Provided<Audio> audio_;
  Provided<HttpClient> http_;
  Provided<WallClock> clock_;
  Provided<Preferences> preferences_;
  Owned<Random> random_;
  Owned<ResourceStore> resources_;
  Owned<Localization> localization_;
  Owned<Pictures> pictures_;
  Owned<Fonts> fonts_;
  Markup markup_;
  Runtime runtime_{markup_};
  Canvas canvas_;
};

}  // namespace tenfold
