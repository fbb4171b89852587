#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/platform/Device.h"
#include "host/platform/Input.h"

union SDL_Event;

namespace tenfold {

struct WindowOptions {
  std::string title;
  glm::ivec2 size{kCanvasWidth, kCanvasHeight};
  int samples = 4;         // Of multisampling; left out where the driver has none.
  bool offscreen = false;  // Needs no display, shows nothing, and never waits for a frame's time.
  std::string deviceId;
};

// The game's window with its OpenGL ES 3 context, which is current while it lives. It is also the real device.
class Window final : public Device {
 public:
  // Throws std::runtime_error, worded for the player, when there is no display or no OpenGL.
  explicit Window(WindowOptions options = {});
  ~Window() override;

  // What the player did since the last call.
  std::vector<InputEvent> PollEvents();

  // Shows what was drawn and waits for the next frame's time. While minimised, skip the drawing: this then only waits.
  void Present();

  bool Minimised() const;
  glm::ivec2 PixelSize() const;

  std::string Id() const override { return options_.deviceId; }
  std::string Language() const override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void OpenPage(const std::string& url) override;
  void Vibrate() override {}  // A desktop has nothing to shake.
  void KeepAwake(bool awake) override;
  void SetTextInput(bool on) override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Surface;

  std::optional<InputEvent> Translate(const SDL_Event& event);
  std::optional<InputEvent> TranslateKey(const SDL_Event& event);
  InputEvent PointerEvent(InputEvent::Kind kind, glm::vec2 point);
  Clock::duration ShortestFrame() const;

  WindowOptions options_;
  std::unique_ptr<Surface> surface_;
  bool synchronised_ = false;
  bool focused_ = true;
  glm::vec2 pointer_{0, 0};
  Clock::time_point nextFrame_ = Clock::now();
};

}  // namespace tenfold
