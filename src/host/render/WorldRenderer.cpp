/*
 * Draws the scene through the current camera, an object's subtree as a close-up on the canvas, and
 * a model's portrait into an image. The first two use Walk to gather visuals into a Cast, with
 * matrices that lead straight into the eye's space, and leave the drawing order to
 * Painters::DrawCast. Portrait builds its one Figure itself and goes directly to the figure
 * painter. All three work under SolidState, which leaves the OpenGL state the canvas goes on with.
 */
#include "host/render/WorldRenderer.h"

#include <algorithm>
#include <functional>
#include <glm/gtx/transform.hpp>

#include "host/render/world/FigurePainter.h"
#include "host/render/world/SceneryPainter.h"
#include "host/render/world/SpritePainter.h"
#include "host/runtime/Object.h"
#include "host/world/Camera.h"
#include "host/world/Model.h"
#include "host/world/ModelLibrary.h"
#include "host/world/Particles.h"
#include "host/world/Scenery.h"
#include "host/world/data/EffectData.h"
#include "host/world/data/ModelData.h"

namespace tenfold {
namespace {

constexpr glm::vec3 kOutOfSpotlight{0.42f, 0.47f, 0.74f};
/// Close-ups are seen from this many degrees above.
constexpr float kCloseUpPitch = 13;
constexpr float kCloseUpDepth = 3000;
constexpr float kPortraitYaw = 16;

/// The visuals of one picture, each with the way from its object's space into the eye's.
struct Cast {
  template <class T>
  struct Member {
    // Not owned: a Cast lasts for one drawing, during which the objects must stay alive.
    const T* visual;
    glm::mat4 placement;
    glm::vec3 tint;
  };

  void Add(const Object& object, const glm::mat4& placement, glm::vec3 tint) {
    for (const auto& component : object.Components()) {
      const auto* visual = component->IsEnabled() ? dynamic_cast<const Visual*>(component.get()) : nullptr;
      if (!visual) continue;
      if (auto* model = dynamic_cast<const Model*>(visual)) models.push_back({model, placement, tint});
      // Particles get white instead of the tint, so an effect outside the spotlight keeps its full
      // colours.
      if (auto* effect = dynamic_cast<const Particles*>(visual)) effects.push_back({effect, placement, glm::vec3(1)});
      if (auto* place = dynamic_cast<const Scenery*>(visual)) places.push_back({place, placement, tint});
    }
  }

  std::vector<Member<Model>> models;
  std::vector<Member<Particles>> effects;
  std::vector<Member<Scenery>> places;
};

/// Visits the shown objects with their world matrices, and goes below those for which the visitor says so.
void Walk(const Object& object, const glm::mat4& world,
          const std::function<bool(const Object&, const glm::mat4&)>& visit) {
  if (!visit(object, world)) return;
  for (const auto& child : object.Children()) {
    // A hidden child takes everything below it along. The root's own visibility is not asked.
    if (child->IsVisible()) Walk(*child, world * child->LocalMatrix(), visit);
  }
}

/// Puts a thing on the canvas as its object is, but turned to face the viewer and tipped towards them.
glm::mat4 CloseUp(const glm::mat4& world) {
  // For an unturned object the two mirrorings make a half turn about y, taking (1, 0, 2) to (-1,
  // 0, -2); one alone would reverse the winding of the triangles. The translation stays outside
  // the tilt, so each object tips about its own origin and keeps its x and y on the canvas.
  const glm::mat4 flipDepth = glm::scale(glm::vec3(1, 1, -1)), unmirror = glm::scale(glm::vec3(-1, 1, 1));
  return flipDepth * glm::translate(glm::vec3(world[3])) *
         glm::rotate(glm::radians(kCloseUpPitch), glm::vec3(1, 0, 0)) * glm::mat4(glm::mat3(world)) * unmirror;
}

/// As actors do for their audience, a figure seen from the side turns its face a little towards the camera.
glm::vec3 Glance(const glm::mat4& placement) {
  constexpr float kMostYaw = 42, kMostPitch = 7;
  // The eye is the origin of the space that placement leads into, so the negated translation
  // points to it, and the transpose turns that into the object's space.
  const glm::vec3 toEye = glm::normalize(glm::transpose(glm::mat3(placement)) * -glm::vec3(placement[3]));
  // Degrees of pitch and yaw. An eye straight ahead on +z gives -7 and 0, one exactly to the side
  // 0 and 42, and one halfway between about -5 and 9.
  return {-kMostPitch * std::max(toEye.z, 0.f), kMostYaw * toEye.x * (1 - std::max(toEye.z, 0.f)), 0};
}

View CloseUpView(glm::vec2 least, glm::vec2 most) {
  View view{glm::orthoLH_NO(least.x, most.x, least.y, most.y, -kCloseUpDepth, kCloseUpDepth)};
  // The range begins at the far plane, so that a close-up has no fog.
  view.atmosphere.fog = {kCloseUpDepth, 2 * kCloseUpDepth};
  return view;
}

/// Clears within the viewport, or within the scissor if there is one.
void Clear(GLbitfield buffers) {
  if (glIsEnabled(GL_SCISSOR_TEST)) return glClear(buffers);
  glm::ivec4 viewport;
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  // glClear heeds the scissor and not the viewport; without this, the sky would spill over the
  // letter-box bars.
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  glClear(buffers);
  glDisable(GL_SCISSOR_TEST);
}

/// The state for solid things, while it lives.
struct SolidState {
  // Must stand before any clearing of depth, since glClear leaves the depth buffer alone while the
  // depth mask is off.
  SolidState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  // CanvasRenderer draws its next batch straight after an inset or portrait, and needs blending on
  // and no depth test or culling.
  ~SolidState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
  }
};

}  // namespace

struct WorldRenderer::Painters {
  void DrawCast(const View& view, Cast& cast, bool closeUp, float opacity) {
    std::vector<Figure> figures;
    for (const auto& [model, placement, tint] : cast.models) {
      const glm::vec3 glance = closeUp ? glm::vec3(0) : Glance(placement);
      // The alpha of this product sorts the figures below: 1 or more is solid, between 0 and 1
      // fades, and 0 is not drawn.
      figures.push_back({&model->Data(), placement, model->BoneMatrices(glance), model->tint * Color(tint, opacity),
                         model->FlashColor(), closeUp});
    }
    // What is solid goes before the scenery, whose covered pixels are then spared; what fades must go after it.
    for (const Figure& figure : figures) {
      if (figure.tint.a >= 1) figurePainter.Draw(view, figure);
    }
    for (const auto& [place, placement, tint] : cast.places) {
      // The painter returns round spots on the ground, whose centre's y is the z of the scenery's
      // space. Those with a gleam become light, the others shadow.
      for (const auto& [centre, radius, gleam] : sceneryPainter.Draw(view, place->Data(), placement, tint)) {
        if (gleam) {
          spritePainter.AddGleam({centre.x, 0, centre.y}, radius, *gleam * tint, placement);
        } else {
          spritePainter.AddShadow({centre.x, 0, centre.y}, radius, 1, placement);
        }
      }
    }
    for (const Figure& figure : figures) {
      // The shadow follows the root bone in x and z but stays at height 0, so it remains on the
      // ground when the figure leaps. It fades with the figure's alpha.
      const glm::vec3 root = figure.bones[0][3];
      if (figure.data->shadow > 0) {
        spritePainter.AddShadow({root.x, 0, root.z}, figure.data->shadow, figure.tint.a, figure.placement);
      }
      if (figure.tint.a > 0 && figure.tint.a < 1) figurePainter.Draw(view, figure);
    }
    for (const auto& effect : cast.effects) AddParticles(*effect.visual, effect.placement, opacity);
    // The sprite painter gets the view only here, so shadows, gleams and particles are drawn after
    // all the figures, in whichever order they were added.
    spritePainter.Flush(view);
  }

  void AddParticles(const Particles& effect, glm::mat4 placement, float opacity) {
    if (effect.mount) {
      // A mounted effect rides on a bone of its parent object's model, so that parent must exist
      // and have a Model. The bone's matrix comes before the mount's, which is relative to the
      // bone.
      placement *= effect.Owner().Parent()->Get<Model>().BoneMatrices()[effect.mount->bone] * effect.mount->placement;
    }
    particles.clear();
    effect.Sample(particles);
    for (const Particle& particle : particles) {
      spritePainter.AddParticle(particle, placement, effect.color * Color(1, 1, 1, opacity));
    }
  }

  FigurePainter figurePainter;
  SceneryPainter sceneryPainter;
  SpritePainter spritePainter{ModelLibrary::Shipped()};
  std::vector<Particle> particles;
};

WorldRenderer::WorldRenderer() : painters_(std::make_unique<Painters>()) {}

WorldRenderer::~WorldRenderer() = default;

bool WorldRenderer::DrawScene(const Object& root) {
  const Camera* camera = Camera::Current();
  // Nothing has been touched by now, so without a camera the target stays as the caller cleared
  // it.
  if (!camera) return false;
  const glm::mat4 toEye = camera->View();
  Cast cast;
  Walk(root, root.WorldMatrix(), [&](const Object& object, const glm::mat4& world) {
    const bool dimmed = !camera->spotlight.empty() && object.layer != camera->spotlight;
    // An object on a layer the camera does not see is left out, but the walk still goes on to its
    // children, which may be on another layer. Below "UI" it stops.
    if (camera->Sees(object.layer)) cast.Add(object, toEye * world, dimmed ? kOutOfSpotlight : glm::vec3(1));
    return object.layer != "UI";
  });

  View view{camera->Projection()};
  glm::vec3 sky = view.atmosphere.sky;
  if (!cast.places.empty()) {
    // The first scenery in walking order sets the atmosphere for the whole view, and its tint also
    // darkens the sky when it is out of the spotlight.
    view.atmosphere = cast.places.front().visual->Data().atmosphere;
    sky = view.atmosphere.sky * cast.places.front().tint;
  }
  const SolidState state;
  glClearColor(sky.r, sky.g, sky.b, 1);
  Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  painters_->DrawCast(view, cast, false, 1);
  return true;
}

void WorldRenderer::DrawSubtree(const Object& root, glm::vec2 least, glm::vec2 most, float opacity) {
  Cast cast;
  Walk(root, root.WorldMatrix(), [&](const Object& object, const glm::mat4& world) {
    cast.Add(object, CloseUp(world), glm::vec3(1));
    return true;
  });
  // Stopped effects go first, so that a subtree with nothing else ends at the next line, before
  // any state changes. Scenery alone draws nothing either.
  std::erase_if(cast.effects, [](const auto& effect) { return effect.visual->IsStopped(); });
  if (cast.models.empty() && cast.effects.empty()) return;
  const SolidState state;
  // Particles alone do without the depth test, which spares the clearing. Models need it, and
  // depths left by the scene would hide parts of them. Colour is not cleared, so the widgets
  // beneath stay visible.
  if (cast.models.empty()) {
    glDisable(GL_DEPTH_TEST);
  } else {
    Clear(GL_DEPTH_BUFFER_BIT);
  }
  painters_->DrawCast(CloseUpView(least, most), cast, true, opacity);
}

Image WorldRenderer::Portrait(std::string_view model, int pixels) {
  constexpr int kOversampling = 2;
  const ModelData& data = ModelLibrary::Shipped().GetModel(model);
  const Figure figure{.data = &data,
                      .placement = CloseUp(Placement({}, {0, kPortraitYaw, 0}, glm::vec3(1 / data.rig.unit))),
                      .bones = data.rig.BoneMatrices({}),
                      .closeUp = true};
  // The chosen point on its bone, brought into the eye's space, becomes the middle of the picture.
  const glm::vec2 centre = figure.placement * figure.bones[data.portrait.bone] * glm::vec4(data.portrait.at, 1);

  // Declared before the framebuffers and so destroyed after them: deleting a bound framebuffer
  // binds the default one, and the guard then restores the caller's.
  const gl::TargetGuard guard;
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
  // The canvas may have its scissor on when it asks for a portrait. It would cut off the clearing,
  // the drawing and the blit, so it comes back only after CopyTo.
  glDisable(GL_SCISSOR_TEST);
  // For 200 pixels the figure is drawn at 400, and the linear blit blends each 2 by 2 pixels into
  // one, which smooths the edges.
  const gl::Framebuffer large{glm::ivec2(pixels * kOversampling)}, small{glm::ivec2(pixels)};
  large.Bind();
  const SolidState state;
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  painters_->figurePainter.Draw(CloseUpView(centre - data.portrait.size / 2, centre + data.portrait.size / 2), figure);
  large.CopyTo(small);
  small.Bind();
  if (scissored) glEnable(GL_SCISSOR_TEST);
  return gl::ReadPixels(glm::ivec2(pixels));
}

}  // namespace tenfold
