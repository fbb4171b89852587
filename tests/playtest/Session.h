#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/platform/Audio.h"
#include "host/platform/Device.h"
#include "host/platform/Input.h"
#include "host/platform/Log.h"
#include "host/platform/Preferences.h"
#include "playtest/Backend.h"
#include "playtest/Screen.h"
#include "support/ScratchFolder.h"

namespace tenfold {

class DataFolder;
class Game;
class Renderer;
class Window;

struct SessionOptions {
  std::uint64_t seed = 1;
  std::string language = "English";
  std::string deviceId = "5c1f0a9e73b24d6881e7c3f0a2d95b46";  // of the kind that an install makes for itself
  std::shared_ptr<Backend> backend;                           // Null: a server of its own.
  std::filesystem::path folder;  // For the preferences and the sheet cache. Empty: they end with the session.
};

/// One player's device: the real game against the real server, undrawn and as fast as the processor goes. It acts
/// only as a player can. What cannot be done throws, with a description of the screen. Screen.h explains paths.
/// Only one session's game may run at a time: Leave one before starting another's.
class Session {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;
  using Preparation = std::function<void(server::AccountStore& accounts, int account)>;

  explicit Session(SessionOptions options = {});
  ~Session();

  /// Works on this device's guest account on the server's side, making it if need be. The next login sees it.
  void Prepare(const Preparation& prepare);
  /// From the next launch on, the game talks through this client instead of `http`. It must outlive the game.
  void Connect(HttpClient& client, std::string serverListUrl);

  /// Starts the game and waits for the title.
  void Launch();
  /// Launches if need be, and taps through the title as a guest up to the frame in which the login ends.
  void LogIn();
  /// Logs in and taps on, past the prologue and the offline reward, until the stage has loaded.
  void ReachStage();
  /// The same, and past the first-play hints to a running stage.
  void EnterStage();
  /// Closes the window as a player would, and lets that much time pass.
  void Leave(double hours = 0);
  /// Ends the game on the spot, as a crash would.
  void Kill();
  bool IsRunning() const;

  void Frame();
  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& condition, double limit = 60, std::string_view what = "the condition");
  void WaitForScene(std::string_view scene, double limit = 60);

  /// Waits a few seconds at most for the control to come within reach.
  void Tap(std::string_view path);
  bool TryTap(std::string_view path);
  void TapAt(glm::vec2 point);
  void Drag(glm::vec2 from, glm::vec2 to);
  /// Drags the list on that path, towards its end, until the control is within reach.
  void ScrollTo(std::string_view list, std::string_view path);
  /// Goes on scrolling, a little at a time, until the whole of it shows, as a player does before tapping a list's
  /// entry.
  void ScrollIntoView(std::string_view list, std::string_view path);
  /// Replaces the text of the field on that path.
  void Type(std::string_view field, std::string text);
  void Back();
  void Post(InputEvent event);

  /// Draws a frame, opening OpenGL the first time. Returns the number of draw calls.
  int Draw();
  /// Draws a frame and reads it back.
  Image Picture();
  void Screenshot(const std::filesystem::path& file);

  /// Everything logged as an error, and every unknown text id asked for, since the last call.
  std::vector<std::string> TakeErrors();
  /// Drains the queue, logs in afresh, and lists what differs in the player's state.
  std::vector<std::string> Mismatches();

  const std::shared_ptr<Backend> backend;
  DirectHttp http{*backend};
  RecordingDevice device;
  SilentAudio audio;
  Preferences preferences;

 private:
  [[noreturn]] void Fail(std::string_view what) const;
  void NoteUnknownTexts();

  std::uint64_t seed_;
  HttpClient* client_ = &http;
  std::string serverListUrl_ = DirectHttp::kServerListUrl;
  LogCapture log_;
  std::optional<ScratchFolder> scratch_;
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace tenfold
