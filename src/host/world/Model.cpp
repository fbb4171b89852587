/*
 * Builds models from the layout and works out their bones and flash for the present moment.
 * Nothing is advanced frame by frame: Play and Flash note a start time, and the queries measure
 * from it. Play also notes the clip it interrupts and how far that had come, so that BoneMatrices
 * can blend out of it.
 */
#include "host/world/Model.h"

#include <fmt/format.h>

#include <glm/gtx/transform.hpp>
#include <stdexcept>

#include "host/runtime/markup/Loader.h"
#include "host/world/ModelLibrary.h"
#include "host/world/Particles.h"
#include "host/world/data/ModelData.h"

namespace tenfold {
namespace {

constexpr float kBlendSeconds = 0.1f;
/// The rig's own waves are given the time modulo this, which keeps it exact in single precision.
constexpr double kWavePeriod = 600;

void BuildModel(LayoutNode& node) {
  ModelLibrary& library = ModelLibrary::Shipped();
  const auto name = node.Require<std::string>("of");
  if (!library.Has(ModelLibrary::Kind::kModel, name)) node.Fail("names the unknown model " + name);
  Model& model = node.Add<Model>(library.GetModel(name));
  node.Read("tint", model.tint);
  node.Read("realTime", model.realTime);
  if (const std::string clip = node.Text("clip"); !clip.empty()) {
    if (!model.HasClip(clip)) node.Fail("names the unknown clip " + clip);
    model.Play(clip);
  }
  for (const ModelData::Aura& aura : model.Data().auras) {
    Particles& particles = node.Owner().AddChild("Aura", false).Add<Particles>(library.GetEffect(aura.effect));
    particles.realTime = model.realTime;
    // Scaling from the right divides the effect's own coordinates by kModelUnit and leaves the
    // placement's offset as given.
    particles.mount = {aura.bone, glm::scale(aura.placement, glm::vec3(1 / kModelUnit))};
  }
}

const LayoutTag kModelTag("model", BuildModel);

}  // namespace

void Model::OnWake() {
  // A clip named by the tag is playing already and is kept.
  if (!clip_ && HasClip("Idle")) Play("Idle");
}

const Clip& Model::ClipNamed(std::string_view name) const {
  const auto found = data_.rig.clips.find(name);
  if (found == data_.rig.clips.end()) throw std::out_of_range(fmt::format("{} has no clip {}", Owner().Path(), name));
  return found->second;
}

void Model::Play(std::string_view clip) {
  const Clip& next = ClipNamed(clip);
  // A clip that was replaced within its first frame has never been seen.
  if (Now() > clipStart_) {
    // Null on the first Play, so the first clip starts without a blend.
    lastClip_ = clip_;
    lastClipTime_ = SecondsSince(clipStart_);
  }
  clip_ = &next;
  clipStart_ = Now();
}

bool Model::IsPlaying(std::string_view clip) const {
  return HasClip(clip) && clip_ == &ClipNamed(clip) && (clip_->loops || SecondsSince(clipStart_) < clip_->length);
}

bool Model::HasClip(std::string_view clip) const { return data_.rig.clips.contains(clip); }

float Model::ClipLength(std::string_view clip) const { return ClipNamed(clip).length; }

void Model::Flash(Color color, float seconds) {
  flash_ = color;
  flashStart_ = Now();
  flashLength_ = seconds;
}

Color Model::FlashColor() const {
  const float age = SecondsSince(flashStart_);
  // A flash of alpha 1 over 0.18 seconds has 0.5 left after 0.09. The test of the age also keeps a
  // length of 0 from being divided by.
  return {glm::vec3(flash_), age < flashLength_ ? flash_.a * (1 - age / flashLength_) : 0};
}

std::vector<glm::mat4> Model::BoneMatrices(glm::vec3 glance) const {
  const float time = SecondsSince(clipStart_);
  Pose pose = clip_ ? clip_->PoseAt(time) : Pose{};
  // At 0.05 seconds the two poses count half each. The old clip stands still at the moment it was
  // left.
  if (lastClip_ && time < kBlendSeconds) pose = Blend(lastClip_->PoseAt(lastClipTime_), pose, time / kBlendSeconds);
  // Added after the blend and timed by Now, not by the clip, so a change of clip does not restart
  // the waves.
  for (const Wave& wave : data_.rig.waves) wave.AddTo(pose, static_cast<float>(std::fmod(Now(), kWavePeriod)));
  if (const int head = data_.rig.FindBone("head"); head >= 0) pose[head][static_cast<int>(Channel::kTurn)] += glance;
  return data_.rig.BoneMatrices(pose);
}

}  // namespace tenfold
