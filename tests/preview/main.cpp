// Pictures of what content/models holds, without the game. docs/models.md shows its use.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <regex>

#include "host/platform/Files.h"
#include "host/platform/Window.h"
#include "host/render/Gl.h"
#include "host/render/WorldRenderer.h"
#include "host/runtime/Runtime.h"
#include "host/runtime/markup/Loader.h"
#include "host/runtime/markup/Markup.h"
#include "host/world/Camera.h"
#include "host/world/Model.h"
#include "host/world/ModelLibrary.h"
#include "host/world/Particles.h"
#include "host/world/data/EffectData.h"

namespace tenfold {
namespace {

using Kind = ModelLibrary::Kind;

// The defaults stand unless the command line replaces them. The subject is a pattern of names,
// except for a scene, where it is a single name. The yaws must not be empty, as a scene reads the
// first one.
struct Options {
  std::string mode, subject, out = "/tmp/preview.png";
  std::vector<std::string> clips;
  std::vector<float> yaws{25};
  std::vector<std::string> party{"Hero0", "Hero1", "Hero2", "Hero3"}, foes{"Hero56", "Hero57", "Hero58"}, effects;
  std::array<float, 2> at{0, 0};
  bool auras = false;
  std::string spotlight;
  int cell = 240, columns = 7, frames = 7;
  float span = 0.75f, distance = 5.5f, pitch = 32, fov = 35, time = 0.3f;
};

// Makes one picture per instance. Models, portraits and effects are gathered as square cells and
// laid out by Sheet at the end; a scene skips the cells and returns the window's own pixels.
class Preview {
 public:
  explicit Preview(const Options& options) : options_(options) {}

  Image Take() {
    if (options_.mode == "scene") return Scene();
    // Only the effects mode searches the effects; portraits and models both take their names from
    // the models.
    for (const std::string& name : Matching(options_.mode == "effects" ? Kind::kEffect : Kind::kModel)) {
      fmt::print("{} ", name);
      if (options_.mode == "portraits") {
        cells_.push_back(renderer_.Portrait(name, options_.cell));
      } else if (options_.mode == "effects") {
        AddEffect(name);
      } else {
        // The command line admits four modes and the other three are dealt with by now, so this is
        // "models".
        AddModel(name);
      }
    }
    fmt::print("\n");
    return Sheet();
  }

 private:
  /// In the order of their numbers.
  std::vector<std::string> Matching(Kind kind) const {
    std::vector<std::string> names = ModelLibrary::Shipped().Names(kind);
    const std::regex pattern(options_.subject);
    // The pattern must match the whole name: Hero1 finds just that one, while Hero1.* also finds
    // Hero10. A malformed pattern throws, and main prints the message.
    std::erase_if(names, [&](const std::string& name) { return !std::regex_match(name, pattern); });
    if (names.empty()) throw std::runtime_error("nothing is named like " + options_.subject);
    // Sorting by length puts numbers in order without reading them: Hero0, Hero1, Hero10, Hero2
    // becomes Hero0, Hero1, Hero2, Hero10. The sort must be stable, or names of equal length could
    // change places.
    std::ranges::stable_sort(names, {}, &std::string::size);
    return names;
  }

  // Builds an object as markup with a single attribute would, and hangs it under the scene root.
  // The objects are not removed, so earlier ones stay in the scene while later ones are shot.
  Object& Make(const std::string& tag, const std::string& attribute, const std::string& name) {
    Object& object =
        Build({.tag = tag, .attributes = {{attribute, name}}, .where = "the command line"}, runtime_.SceneRoot());
    for (const auto& aura : object.Children()) aura->SetShown(options_.auras);
    // The layer is given the model's own name, the same string that Scene hands to the camera as
    // its spotlight.
    if (name == options_.spotlight) object.SetLayerBelow(name);
    return object;
  }

  // Draws at twice the cell's size and scales down, which smooths the edges: a cell of 240 is
  // drawn at 480, four pixels to one. Just this object's subtree is drawn, so the others in the
  // scene stay out of the cell.
  void Shoot(const Object& object) {
    const gl::TargetGuard guard;
    const gl::Framebuffer large{glm::ivec2(2 * options_.cell)}, small{glm::ivec2(options_.cell)};
    large.Bind();
    // The background must be fully transparent, because Sheet puts the ground colour behind each
    // cell by its alpha.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The view is as wide as it is high, so nothing is stretched. It begins a little below the
    // object's origin: a span of 0.75 shows heights from -0.105 to 0.645.
    renderer_.DrawSubtree(object, glm::vec2(-0.5f, -0.14f) * options_.span, glm::vec2(0.5f, 0.86f) * options_.span);
    large.CopyTo(small);
    // ReadPixels reads from the bound target, so the small one has to be bound first.
    small.Bind();
    cells_.push_back(gl::ReadPixels(glm::ivec2(options_.cell)));
  }

  /// Shoots evenly spaced moments, the first and the last half a step from the ends.
  void Film(const Object& object, float seconds) {
    // For 1.4 seconds and 7 frames the step is 0.2, and the pictures fall at 0.1, 0.3 and so on up
    // to 1.3. The option check keeps the number of frames above zero.
    const float step = seconds / static_cast<float>(options_.frames);
    for (int frame = 0; frame < options_.frames; ++frame) {
      runtime_.RunFrame(frame == 0 ? step / 2 : step);
      Shoot(object);
    }
  }

  // Without clips each yaw gives one cell. With clips it gives a strip for each: 2 yaws, 3 clips
  // and 7 frames make 42 cells.
  void AddModel(const std::string& name) {
    Object& object = Make("model", "of", name);
    Model& model = object.Get<Model>();
    for (const float yaw : options_.yaws) {
      // Only the yaw is replaced; the tilt that the model was built with stays.
      object.SetAngles({object.angles.x, yaw, object.angles.z});
      if (options_.clips.empty()) Shoot(object);
      for (const std::string& clip : options_.clips) {
        model.Play(clip);
        Film(object, model.ClipLength(clip));
      }
    }
  }

  void AddEffect(const std::string& name) {
    const EffectData& data = ModelLibrary::Shipped().GetEffect(name);
    // A looping effect has no end to film up to, so two seconds of it are taken.
    Film(Make("particles", "effect", name), data.loops ? 2 : data.EndTime());
  }

  // Lays the cells out row by row on an opaque ground. There is at least one cell here, since
  // Matching throws when nothing fits, so the divisions by the number of columns hold.
  Image Sheet() const {
    constexpr std::array<int, 4> kGround{58, 70, 102, 255};
    const int count = static_cast<int>(cells_.size()), columns = std::min(options_.columns, count),
              cell = options_.cell;
    // The number of rows is rounded up: 10 cells in 7 columns give (10 + 6) / 7 = 2. Fewer cells
    // than columns make a narrower sheet.
    Image sheet = Image::Transparent(columns * cell, (count + columns - 1) / columns * cell);
    for (int i = 0; i < count; ++i) {
      for (int pixel = 0; pixel < cell * cell; ++pixel) {
        const std::uint8_t* from = cells_[i].At(pixel % cell, pixel / cell);
        // With 7 columns of 240 pixels, cell 9 goes to column 2 of row 1, so its corner is at 480,
        // 240.
        std::uint8_t* to = sheet.At(i % columns * cell + pixel % cell, i / columns * cell + pixel / cell);
        // The colours count as already multiplied by their alpha, so only the ground is weighted.
        // Alpha 0 leaves the plain ground and alpha 255 leaves the cell's colour; the resulting
        // alpha is 255 either way. Glowing effects can add light beyond their alpha, and the limit
        // stops that from wrapping round.
        for (int c = 0; c < 4; ++c) to[c] = std::min(255, from[c] + kGround[c] * (255 - from[3]) / 255);
      }
    }
    return sheet;
  }

  /// Two ranks on one side of the spot, facing it.
  void LineUp(const std::vector<std::string>& models, glm::vec3 spot, float side) {
    // Models go in pairs, one to each rank, and each pair stands 0.6 farther out. Four models on
    // side -1 stand at x offsets -0.4, -0.4, -1.0 and -1.0.
    for (std::size_t i = 0; i < models.size(); ++i) {
      Object& figure = Make("model", "of", models[i]);
      figure.SetPosition(spot + glm::vec3(side * (0.4f + 0.6f * static_cast<float>(i / 2)), 0, i % 2 ? 0.35f : -0.35f));
      // Facing depends on where the figure stands, so it comes after the position.
      figure.Face(spot);
      if (!options_.clips.empty()) figure.Get<Model>().Play(options_.clips.front());
    }
  }

  Image Scene() {
    // The subject is tried as a template first and taken for a scenery only if there is none.
    if (!runtime_.Instantiate(options_.subject)) Make("scenery", "of", options_.subject);
    const glm::vec3 spot{options_.at[0], 0, options_.at[1]};
    LineUp(options_.party, spot, -1);
    LineUp(options_.foes, spot, 1);
    for (const std::string& effect : options_.effects) Make("particles", "effect", effect).SetPosition(spot);
    Object& eye = runtime_.SceneRoot().AddChild("Camera");
    eye.SetAngles({options_.pitch, options_.yaws.front(), 0});
    // The offset points backwards from the camera and is turned by the angles set just before, so
    // that the spot ends up in the middle of the view at the given distance.
    eye.SetPosition(spot + eye.ToWorld({0, 0, -options_.distance}));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = options_.fov;
    camera.spotlight = options_.spotlight;
    runtime_.RunFrame(options_.time);

    constexpr int kTimedFrames = 10;
    // Reading the pixels back makes the processor wait for the graphics card, so the timing below
    // covers finished frames and not merely submitted ones.
    const auto draw = [&] {
      renderer_.DrawScene(runtime_.SceneRoot());
      return gl::ReadPixels(window_.PixelSize());
    };
    const Image picture = draw();
    // The count is taken before the timed frames, so it covers one drawing of the scene. That
    // first drawing is also left out of the timing.
    const int drawCalls = gl::TakeDrawCallCount();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kTimedFrames; ++frame) draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    fmt::print("{} draw calls, {:.1f} ms a frame\n", drawCalls, took.count() / kTimedFrames);
    return picture;
  }

  // Only a reference is kept, so the options must outlive the preview; in main they do.
  const Options& options_;
  // Members are built in this order: the window comes first because drawing needs its GL context,
  // and the markup comes before the runtime that is given it. They are destroyed in reverse.
  Window window_{{.offscreen = true}};
  Markup markup_{ExecutableFolder() / "content"};
  Runtime runtime_{markup_};
  WorldRenderer renderer_;
  std::vector<Image> cells_;
};

}  // namespace
}  // namespace tenfold

int main(int argc, char** argv) {
  tenfold::Options options;
  CLI::App app("Draws models, portraits, effects or a scene of content/models into a PNG.");
  app.add_option("mode", options.mode)->required()->check(CLI::IsMember({"models", "portraits", "effects", "scene"}));
  app.add_option("subject", options.subject, "A pattern of names; for a scene, a scenery or a template")->required();
  app.add_option("-o,--out", options.out);
  app.add_option("--clip", options.clips, "A strip of frames for each of these clips");
  app.add_option("--frames", options.frames, "Of a strip")->check(CLI::PositiveNumber);
  app.add_option("--yaw", options.yaws, "Of the models (several give a turnaround), or of a scene's camera");
  app.add_option("--cell", options.cell, "Pixels")->check(CLI::PositiveNumber);
  app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
  app.add_option("--span", options.span, "World units that a cell shows");
  app.add_option("--at", options.at, "The x and z that a scene's camera looks at");
  app.add_option("--distance", options.distance);
  app.add_option("--pitch", options.pitch);
  app.add_option("--fov", options.fov);
  app.add_option("--party", options.party, "Models on the left of a scene");
  app.add_option("--foes", options.foes, "Models on the right");
  app.add_option("--effect", options.effects, "Played between them");
  app.add_option("--time", options.time, "Seconds into a scene");
  app.add_option("--spotlight", options.spotlight, "The one model of a scene that is not dimmed");
  app.add_flag("--auras", options.auras, "Shows the weapons' glow");
  // Returns from main at once for a help request or a wrong argument, before any window is opened.
  CLI11_PARSE(app, argc, argv);
  try {
    // The picture is finished before the file is written, so a failure in Take leaves an existing
    // file as it was.
    tenfold::SavePng(tenfold::Preview(options).Take(), options.out);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
  }
}
