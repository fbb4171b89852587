/*
 * Runs one game in step with a simulated clock: a frame moves the backend's clock and the game on
 * by the same thirtieth of a second, so waits are counted in game time. Input is queued on the
 * game and followed by a frame, and the screen is read between frames to decide what to do next.
 * Kill drops the game and its renderer but leaves the backend, preferences and data folder, so the
 * next Launch finds what the last run left there. Waits and scrolls that run out end in Fail,
 * which throws.
 */
#include "playtest/Session.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <string_view>

#include "app/Game.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Window.h"
#include "host/render/Renderer.h"
#include "host/ui/ScrollView.h"
#include "host/ui/TextField.h"

namespace tenfold {
namespace {

constexpr double kPatience = 5;

}  // namespace

// scratch_ must stay declared before data_: the initialiser of data_ fills it, and data_ has to be
// destroyed before the folder it stands on.
Session::Session(SessionOptions options)
    : backend(options.backend ? options.backend : std::make_shared<Backend>(options.seed)),
      preferences(options.folder.empty() ? Preferences() : Preferences(options.folder / "preferences.json")),
      seed_(options.seed),
      data_(std::make_unique<DataFolder>(options.folder.empty() ? scratch_.emplace().Path() : options.folder)) {
  device.id = options.deviceId;
  device.language = options.language;
}

Session::~Session() { Kill(); }

void Session::Prepare(const Preparation& prepare) {
  backend->server.Administer([&](server::AccountStore& accounts) {
    const std::optional<int> known = accounts.Find("UUID", device.id);
    prepare(accounts, known ? *known : accounts.Create("UUID", device.id));
  });
}

void Session::Connect(HttpClient& client, std::string serverListUrl) {
  client_ = &client;
  serverListUrl_ = std::move(serverListUrl);
}

void Session::Launch() {
  Leave();
  // The first launch uses the seed from the options and each later one the next number, so runs
  // differ yet can be repeated.
  game_ = std::make_unique<Game>(Machine{device, audio, *client_, backend->clock, preferences, seed_++},
                                 backend->settings, *data_, serverListUrl_);
  WaitForScene("Title");
}

void Session::Leave(double hours) {
  if (game_) {
    Post({InputEvent::Kind::Close});
    WaitUntil([this] { return game_->HasQuit(); }, kPatience, "the game to quit");
  }
  Kill();
  // The time passes only once the game is gone, so no frame runs across the gap and the next
  // launch meets it as time away.
  backend->clock.Advance(hours * 3600);
}

void Session::Kill() {
  // Must come before the reset, as the missed texts are only asked for while game_ exists.
  NoteUnknownTexts();
  renderer_.reset();
  game_.reset();
}

bool Session::IsRunning() const { return game_ && !game_->HasQuit(); }

void Session::Frame() {
  if (!game_) throw std::logic_error("the game is not running");
  backend->clock.Advance(kFrameSeconds);
  game_->RunFrame(kFrameSeconds);
}

void Session::Wait(double seconds) {
  // Rounds to the nearest frame: 0.3 s makes 9 frames, 0.01 s makes none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Session::WaitUntil(const std::function<bool()>& condition, double limit, std::string_view what) {
  // The condition is tested before the deadline and before any frame, so one that already holds
  // costs no time, and one met by the last frame still counts.
  for (const double end = backend->clock.Now() + limit; !condition(); Frame()) {
    if (backend->clock.Now() > end) Fail(fmt::format("waited {} s in vain for {}", limit, what));
  }
}

void Session::WaitForScene(std::string_view scene, double limit) {
  const Runtime& runtime = Service<Runtime>();
  WaitUntil([&] { return runtime.SceneName() == scene && !runtime.IsLoadingScene(); }, limit, scene);
}

void Session::Tap(std::string_view path) {
  // A control that is still sliding in would be gone from under the finger.
  std::optional<glm::vec2> point;
  // Each check stores the new point and compares it with the one from the frame before, so at
  // least two checks are needed. A control seen at 100, 60 and 58 is tapped at 58; one that gets
  // covered starts over.
  const auto standsStill = [&] {
    const std::optional<glm::vec2> before = std::exchange(point, screen::Reach(path));
    return point && before && glm::distance(*point, *before) < 4;
  };
  WaitUntil(standsStill, kPatience, fmt::format("{} to be within reach", path));
  TapAt(*point);
}

bool Session::TryTap(std::string_view path) {
  const std::optional<glm::vec2> point = screen::Reach(path);
  if (point) TapAt(*point);
  return point.has_value();
}

void Session::TapAt(glm::vec2 point) {
  // Posted on the game directly, without a frame, so that press and release are both queued for
  // the single frame that Post runs.
  game_->Post({InputEvent::Kind::PointerDown, point});
  Post({InputEvent::Kind::PointerUp, point});
}

void Session::Drag(glm::vec2 from, glm::vec2 to) {
  constexpr float kMoves = 8;
  constexpr double kRestBeforeLifting = 0.3;  // So that the list does not glide on.
  Post({InputEvent::Kind::PointerDown, from});
  // A frame for each move: a drag over 80 units advances 10 at a time, and the last move lands
  // exactly on the end point.
  for (float move = 1; move <= kMoves; ++move) Post({InputEvent::Kind::PointerMove, glm::mix(from, to, move / kMoves)});
  Wait(kRestBeforeLifting);
  Post({InputEvent::Kind::PointerUp, to});
}

void Session::ScrollTo(std::string_view list, std::string_view path) {
  constexpr int kMostDrags = 400;
  for (int drags = 0; !screen::Reach(path); ++drags) {
    // Looked up again for every drag, since the frames in between may replace or remove the list.
    const auto* view = dynamic_cast<ScrollView*>(screen::Find(list));
    if (!view || drags == kMostDrags) Fail(fmt::format("cannot scroll {} to {}", list, path));
    const Rect area = view->CanvasBounds();
    const glm::vec2 way =
        area.Size() * (view->axis == ScrollView::kVertical ? glm::vec2(0, 0.3f) : glm::vec2(-0.3f, 0));
    // In a vertical list 500 high the finger goes from 150 below the centre to 150 above it, which
    // brings up what lies below.
    Drag(area.Centre() - way, area.Centre() + way);
  }
}

void Session::ScrollIntoView(std::string_view list, std::string_view path) {
  constexpr int kMostDrags = 40;
  constexpr float kStep = 0.1f;  // of the list's length
  ScrollTo(list, path);
  for (int drags = 0;; ++drags) {
    const auto* view = dynamic_cast<ScrollView*>(screen::Find(list));
    const Widget* entry = screen::Find(path);
    if (!view || !entry) Fail(fmt::format("cannot find {} in {}", path, list));
    const Rect area = view->CanvasBounds();
    const Rect shown = entry->CanvasBounds();
    const int axis = view->axis == ScrollView::kVertical ? 1 : 0;
    // Canvas y grows upwards, and dragging the content up shows what lies below.
    const float below = area.min[axis] - shown.min[axis], above = shown.max[axis] - area.max[axis];
    // Both overhangs must be gone. With a list from 0 to 500 and an entry from -30 to 70, below is
    // 30 and above is -430. An entry longer than the list never passes and runs into the limit on
    // drags.
    if (below <= 0 && above <= 0) return;
    if (drags == kMostDrags) Fail(fmt::format("cannot bring the whole of {} into view", path));
    glm::vec2 way(0);
    way[axis] = area.Size()[axis] * kStep * (below > 0 ? 1.0f : -1.0f) * (axis == 1 ? 1.0f : -1.0f);
    Drag(area.Centre(), area.Centre() + way);
  }
}

void Session::Type(std::string_view field, std::string text) {
  Tap(field);
  const TextField* focused = Service<Canvas>().Focused();
  if (!focused) Fail(fmt::format("{} takes no typing", field));
  // The length is read once, before the loop, because the erasures are only queued. They and the
  // new text wait for the frame that the last Post runs.
  for (std::size_t i = focused->Text().size(); i > 0; --i) game_->Post({InputEvent::Kind::Erase});
  Post({.kind = InputEvent::Kind::Text, .text = std::move(text)});
}

void Session::Back() { Post({InputEvent::Kind::Back}); }

void Session::Post(InputEvent event) {
  game_->Post(std::move(event));
  Frame();
}

namespace {
// Under AddressSanitizer the GL driver must stay loaded until the leak check at exit: once unloaded, the blocks that
// its globals still hold show as leaks of an unknown module, which no suppression can name.
void KeepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        const std::string_view name = library->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("mesa") != std::string_view::npos ||
            name.find("glapi") != std::string_view::npos) {
          // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE then keeps
          // it mapped whatever is closed later.
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        // Any other value would end the walk at this library.
        return 0;
      },
      nullptr);
#endif
}
}  // namespace

int Session::Draw() {
  if (!window_) window_ = std::make_unique<Window>(WindowOptions{.offscreen = true});
  if (!renderer_) {
    renderer_ = std::make_unique<Renderer>();
    // Called only now because it finds just the libraries loaded so far. The window outlives Kill,
    // while the renderer is made anew for the next game.
    KeepGlDriverLoaded();
  }
  return renderer_->Draw(window_->PixelSize(), Renderer::Painting::AllAtOnce);
}

Image Session::Picture() {
  // Draw comes first because it opens the window whose size is read next. It runs no frame, so
  // several pictures can show the same moment.
  Draw();
  return Renderer::Capture(window_->PixelSize());
}

void Session::Screenshot(const std::filesystem::path& file) {
  const Image picture = Picture();
  // A bare file name has an empty parent path; made absolute, it names the current folder.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  SavePng(picture, file);
}

std::vector<std::string> Session::TakeErrors() {
  // Logs the missed texts first, so that they are among the errors returned.
  NoteUnknownTexts();
  return log_.TakeErrors();
}

void Session::NoteUnknownTexts() {
  if (!game_) return;
  for (const std::string& key : Service<Localization>().TakeMisses()) LogError("there is no text {}", key);
}

void Session::Fail(std::string_view what) const {
  throw std::runtime_error(fmt::format("{}; {}", what, screen::Describe()));
}

}  // namespace tenfold
