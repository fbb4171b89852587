/*
 * Reads the command line and settings, runs the game server behind HTTP, and sleeps until SIGTERM
 * or SIGINT. Leaving main then stops everything through the destructors.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/GameServer.h"
#include "server/HttpServer.h"

int main(int argc, char** argv) try {
  using namespace tenfold;
  // The link leads to the running executable, so the default folders do not depend on the working
  // directory.
  const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  server::GameServer::Options options{.contentFolder = programFolder / "content"};
  std::filesystem::path settingsFile = programFolder / "config/settings.json";
  std::string host = "127.0.0.1";
  int port = 8410;

  CLI::App command("The Tenfold Road game and content server, for several players.", "tenfold-server");
  command.add_option("--data", options.dataFolder, "Folder that keeps the accounts")->type_name("DIR")->required();
  command.add_option("--port", port, "Port; 0 takes any free one")->check(CLI::Range(0, 65535))->capture_default_str();
  command.add_option("--host", host, "Address to listen on; 0.0.0.0 admits other machines")->capture_default_str();
  command.add_option("--content", options.contentFolder, "Another content folder")->check(CLI::ExistingDirectory);
  command.add_option("--settings", settingsFile, "Another settings file")->check(CLI::ExistingFile);
  // Returns from main on --help or a bad argument.
  CLI11_PARSE(command, argc, argv);
  // Only after parsing, since --settings may have changed the path.
  options.settings = Settings::Load(settingsFile);

  // Blocked before any thread starts, so that only sigwait receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::GameServer game(std::move(options));
  // Declared after `game` and so destroyed before it: the HTTP threads end while the game they
  // call still exists.
  const server::HttpServer http(game, port, host);
  fmt::print("Serving {}\n", http.ServerListUrl());
  // Output to a pipe is buffered, and the line would otherwise stay there during the wait below.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tenfold-server: {}\n", error.what());
  return 1;
}
