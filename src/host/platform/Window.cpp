/*
 * Opens an SDL window with an OpenGL ES context, turns SDL events into the game's input events and
 * paces the frames. Surface owns the SDL objects and is built before anything else touches the
 * window. PollEvents passes each event through Translate, which also keeps track of the focus and
 * the last pointer position. That focus then helps ShortestFrame choose the frame rate that
 * Present waits for.
 */
#include "host/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "host/platform/Log.h"
#include "host/platform/Viewport.h"

namespace tenfold {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDepthBits = 24;
// Frames a second. An idle game is mostly left alone, and should not keep the processor busy then.
constexpr int kUnsynchronisedRate = 60;
constexpr int kUnfocusedRate = 30;
constexpr int kMinimisedRate = 15;
constexpr glm::ivec2 kSmallestSize{640, 360};

// Keeps the video system running.
class Video {
 public:
  explicit Video(bool offscreen) {
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Keeps SDL from catching interrupt and terminate signals and turning them into quit events,
      // so they act on the process as usual.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screen saver off by default; here that is left to KeepAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
    // Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A hint that is set, in code or through the environment, means such a driver was asked for,
    // and then it is accepted.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
      // The destructor does not run when the constructor throws, so the video system is shut down
      // by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

}  // namespace

struct Window::Surface {
  explicit Surface(const WindowOptions& options) : video(options.offscreen) {
    // The second try goes without multisampling, for drivers that cannot give the wanted samples.
    if (!Open(options, options.samples) && !Open(options, 0)) {
      throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    }
  }

  bool Open(const WindowOptions& options, int samples) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                  options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
  }

  // Members are destroyed from the last to the first: the context, then the window, then the video
  // system they both need.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(WindowOptions options) : options_(std::move(options)), surface_(std::make_unique<Surface>(options_)) {
  // SDL may start with text input on. It stays off until SetTextInput asks for it, which also
  // keeps Ctrl+V without effect outside a text field.
  SDL_StopTextInput();
  if (options_.offscreen) return;
  SDL_SetWindowMinimumSize(surface_->window.get(), kSmallestSize.x, kSmallestSize.y);
  synchronised_ = SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() = default;

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<InputEvent> input = Translate(event)) events.push_back(std::move(*input));
  }
  return events;
}

// SDL reports the first finger as the mouse too, so touch needs no events of its own.
std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return PointerEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                          {event.button.x, event.button.y});
    case SDL_MOUSEMOTION:
      return PointerEvent(Kind::PointerMove, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
      // The position is that of the last pointer event, already in canvas units.
      return InputEvent{.kind = Kind::Wheel, .position = pointer_, .wheel = event.wheel.preciseY};
    case SDL_KEYDOWN:
      return TranslateKey(event);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      // Only the event that flips the present state counts, so repeated ones are dropped. As
      // focused_ starts out true, a gain reported at the start yields no event.
      if (event.window.event != (focused_ ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED)) break;
      focused_ = !focused_;
      return InputEvent{focused_ ? Kind::FocusGained : Kind::FocusLost};
    case SDL_QUIT:
      return InputEvent{Kind::Close};
  }
  return std::nullopt;
}

std::optional<InputEvent> Window::TranslateKey(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  // Comes before the repeat check, so that holding Backspace goes on erasing, while the keys below
  // act once for each press.
  if (key == SDLK_BACKSPACE) return InputEvent{Kind::Erase};
  if (event.key.repeat) return std::nullopt;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return InputEvent{Kind::Back};
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return InputEvent{Kind::Submit};
  if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) && SDL_IsTextInputActive()) {
    std::string pasted = Clipboard();
    // Drops line breaks, tabs and other control characters. The byte is unsigned because the bytes
    // of non-ASCII UTF-8 text would be negative as signed char and be erased too.
    std::erase_if(pasted, [](unsigned char byte) { return byte < ' '; });
    return InputEvent{.kind = Kind::Text, .text = std::move(pasted)};
  }
  return std::nullopt;
}

InputEvent Window::PointerEvent(Kind kind, glm::vec2 point) {
  glm::ivec2 points;  // Fewer than pixels on a high-density display.
  SDL_GetWindowSize(surface_->window.get(), &points.x, &points.y);
  // Mouse positions come in window points, so the viewport is computed from points and not from
  // PixelSize. In a window of 1280 by 720 points, (640, 360) is the canvas centre whatever the
  // pixel density.
  pointer_ = Viewport::Within(points).ToCanvas(point);
  return {kind, pointer_};
}

void Window::Present() {
  if (!Minimised()) SDL_GL_SwapWindow(surface_->window.get());
  if (options_.offscreen) return;
  // A late frame moves the schedule instead of leaving a debt of short frames. With 33 ms frames
  // and the last time at 100, a call at 120 waits until 133, but a call at 200 returns at once and
  // the next frame counts from 200.
  nextFrame_ = std::max(nextFrame_ + ShortestFrame(), Clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

// Drivers promise vertical sync and then skip it, for a covered window or in software. So there is always a cap, set
// just above the display's rate where a working sync never meets it.
Window::Clock::duration Window::ShortestFrame() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(surface_->window.get()), &mode);
  // On a 60 Hz display with sync the cap is 61, about 16.4 ms against the display's 16.7, so the
  // sync sets the pace. If the mode cannot be read, the rate stays 0 and the fixed cap applies.
  const int watchedRate = synchronised_ && mode.refresh_rate > 0 ? mode.refresh_rate + 1 : kUnsynchronisedRate;
  const int rate = Minimised() ? kMinimisedRate : focused_ ? watchedRate : kUnfocusedRate;
  return Clock::duration(std::chrono::seconds(1)) / rate;
}

bool Window::Minimised() const { return SDL_GetWindowFlags(surface_->window.get()) & SDL_WINDOW_MINIMIZED; }

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(surface_->window.get(), &size.x, &size.y);
  return size;
}

std::string Window::Language() const {
  // SDL returns one allocated list ordered by preference, of which only the first entry is looked
  // at. Without a list the answer is English.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  return locale && locale->language && std::string_view(locale->language) == "ko" ? "Korean" : "English";
}

std::string Window::Clipboard() const {
  // SDL hands over a copy that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) LogError("cannot copy to the clipboard: {}", SDL_GetError());
}

void Window::OpenPage(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogError("cannot open {}: {}", url, SDL_GetError());
}

void Window::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::SetTextInput(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

}  // namespace tenfold
