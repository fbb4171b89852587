/*
 * Wires one run together: the settings, data folder, host and local outside services are set up
 * first, and the first load starts last.
 */
#include "app/Game.h"

#include "core/device/ConfigMgr.h"
#include "host/outside/LocalOutside.h"
#include "host/platform/Device.h"
#include "host/platform/Files.h"
#include "player/system/SystemMgr.h"

namespace tenfold {

Game::Game(const Machine& machine, Settings settings, DataFolder& data, const std::string& serverListUrl)
    : settings_(std::move(settings)),
      providedData_(data),
      host_(machine, ExecutableFolder() / "content"),
      outside_(MakeLocalOutside(data, machine.device.Id())) {
  outside_->developmentHost = settings_.developmentHost;
  // Provided before FirstLoad, so that "Config" is already in the store when loading begins.
  Service<ResourceStore>().Provide("Config", ConfigMgr::MakeConfig(settings_, serverListUrl));
  SystemMgr::FirstLoad();
}

// Components may still call the outside services as they are destroyed.
Game::~Game() { Service<Runtime>().Shutdown(); }

}  // namespace tenfold
