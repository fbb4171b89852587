#pragma once

#include <memory>
#include <string>

#include "common/Settings.h"
#include "host/shell/Host.h"

namespace tenfold {

class DataFolder;
struct Outside;

/// One run of the game, from the scene "Ready" on, wired to a machine and a server. It draws nothing itself.
class Game {
 public:
  Game(const Machine& machine, Settings settings, DataFolder& data, const std::string& serverListUrl);
  ~Game();

  void Post(InputEvent event) { Service<Runtime>().Post(std::move(event)); }
  void RunFrame(float realSeconds) { host_.RunFrame(realSeconds); }
  bool HasQuit() const { return Service<Runtime>().IsQuitRequested(); }

 private:
  Settings settings_;
  Provided<Settings> providedSettings_{settings_};
  Provided<DataFolder> providedData_;
  Host host_;
  std::unique_ptr<Outside> outside_;
};

}  // namespace tenfold
