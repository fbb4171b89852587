/*
 * Reads the command line, sets up the settings, data folder, window, server and platform services,
 * and runs frames until the game has quit. What the game uses are locals of Play declared before
 * it, so on the way out the game is destroyed first, while they all still exist. A signal only
 * sets a flag, which the loop turns into an event, and an exception ends in main as a message and
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <random>

#include "app/Game.h"
#include "host/platform/CurlHttpClient.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Files.h"
#include "host/platform/Log.h"
#include "host/platform/MixerAudio.h"
#include "host/platform/Preferences.h"
#include "host/platform/Window.h"
#include "host/render/Renderer.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"

namespace tenfold {
namespace {

struct Arguments {
  std::filesystem::path data = DataFolder::DefaultPath();
  std::filesystem::path settings = ExecutableFolder() / "config/settings.json";
  std::string server;
  bool verbose = false;
};

/// The server of a player who plays alone: in this process, on a free loopback port.
struct EmbeddedServer {
  EmbeddedServer(const DataFolder& data, const Settings& settings)
      : game({.dataFolder = data.Path() / "server",
              .contentFolder = ExecutableFolder() / "content",
              .settings = settings}) {}

  server::GameServer game;
  // Built from game, so it must be declared after it: it is then constructed later and destroyed
  // earlier.
  server::HttpServer http{game};
};

// After a stall, or a night in which the machine slept, the fight goes on where it was.
constexpr float kLongestFrameSeconds = 0.25f;

// Written by the signal handler, which may safely do little more than set a flag of this type.
volatile std::sig_atomic_t toldToEnd = 0;

/// Takes a server's address as well as that of its list.
std::string ServerListUrl(std::string url) {
  // A list's own address stays as it is; "host/a" and "host/a/" both become "host/a/servers.json".
  if (url.ends_with(".json")) return url;
  if (!url.ends_with('/')) url += '/';
  return url + "servers.json";
}

void RunUntilQuit(Game& game, Window& window) {
  using Clock = std::chrono::steady_clock;
  Renderer renderer;
  for (Clock::time_point lastFrame = Clock::now(); !game.HasQuit();) {
    for (InputEvent& event : window.PollEvents()) game.Post(std::move(event));
    // Reading the flag also clears it, so one signal posts one Close, and several within a frame
    // count as one.
    if (std::exchange(toldToEnd, 0)) game.Post({InputEvent::Kind::Close});

    const Clock::time_point now = Clock::now();
    // lastFrame moves on in the same step, so the time since the previous frame is counted once,
    // the drawing and presenting included.
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    // After three seconds without a frame the game moves on by 0.25 only.
    game.RunFrame(std::min(elapsed.count(), kLongestFrameSeconds));
    if (!window.Minimised()) renderer.Draw(window.PixelSize());
    window.Present();
  }
}

void Play(const Arguments& arguments) {
  SetVerboseLog(arguments.verbose);
  // Being told to end is like closing the window: the game first sends the server what it still owes.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { toldToEnd = 1; });

  const Settings settings = Settings::Load(arguments.settings);
  DataFolder data(arguments.data);
  Window window({.title = "Tenfold Road", .deviceId = data.DeviceId()});
  std::optional<EmbeddedServer> embedded;
  // Without --server the game plays against this one, whose list address is passed on below.
  if (arguments.server.empty()) embedded.emplace(data, settings);

  const std::unique_ptr<Audio> audio = OpenAudio();
  CurlHttpClient http;
  SystemClock clock;
  Preferences preferences(data.Path() / "preferences.json");
  Game game({window, *audio, http, clock, preferences, std::random_device()()}, settings, data,
            embedded ? embedded->http.ServerListUrl() : ServerListUrl(arguments.server));
  RunUntilQuit(game, window);
}

}  // namespace
}  // namespace tenfold

int main(int argc, char** argv) try {
  tenfold::Arguments arguments;
  CLI::App command("Tenfold Road, an idle role-playing game.", "play");
  command.add_option("--data", arguments.data, "Folder that keeps the saved game")
      ->type_name("DIR")
      ->capture_default_str();
  command.add_option("--server", arguments.server, "Play on this tenfold-server instead of alone")->type_name("URL");
  command.add_option("--settings", arguments.settings, "Another settings file")->type_name("FILE");
  command.add_flag("--verbose", arguments.verbose, "Log scene changes, lost connections and the like");
  // On bad arguments or --help this macro returns from main itself, so nothing has been opened by
  // then.
  CLI11_PARSE(command, argc, argv);

  tenfold::Play(arguments);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tenfold: {}\n", error.what());
  return 1;
}
