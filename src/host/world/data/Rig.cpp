/*
 * Works out how a figure stands at a moment. A clip sets each bone's offsets from rest by its
 * tracks and adds its waves, two poses can be blended, and BoneMatrices joins the offsets with the
 * bones' rest and parents. Poses are indexed by bone, then by the channel's enum value, so the
 * order of Channel matters throughout.
 */
#include "host/world/data/Rig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/transform.hpp>

namespace tenfold {
namespace {

// Half way, kIn gives 0.25, kOut 0.75 and the other two 0.5; each runs from 0 to 1.
float Eased(Track::Ease ease, float share) {
  switch (ease) {
    case Track::Ease::kSmooth:
      return glm::smoothstep(0.f, 1.f, share);
    case Track::Ease::kIn:
      return share * share;
    case Track::Ease::kOut:
      return share * (2 - share);
    case Track::Ease::kLinear:
      break;
  }
  return share;
}

}  // namespace

glm::mat4 Placement(glm::vec3 at, glm::vec3 turn, glm::vec3 scale) {
  const glm::vec3 angles = glm::radians(turn);
  return glm::translate(at) * glm::eulerAngleYXZ(angles.y, angles.x, angles.z) * glm::scale(scale);
}

Pose Blend(Pose from, const Pose& to, float share) {
  for (std::size_t bone = 0; bone < from.size(); ++bone) {
    glm::vec3& turn = from[bone][static_cast<int>(Channel::kTurn)];
    // Must precede the mixing. From 350 to 10 degrees, the start is first shifted to -10, so half
    // way is 0 and not 180.
    turn += 360.f * glm::round((to[bone][static_cast<int>(Channel::kTurn)] - turn) / 360.f);
    for (std::size_t i = 0; i < from[bone].size(); ++i) from[bone][i] = glm::mix(from[bone][i], to[bone][i], share);
  }
  return from;
}

// Needs a key at time 0, or there would be none before `next`. As `next` is strictly later than
// `time`, the division is never by zero, even where two keys share a time.
glm::vec3 Track::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.end()) return keys.back().value;
  const Key& last = *std::prev(next);
  return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Wave::AddTo(Pose& pose, float time) const {
  pose[bone][static_cast<int>(channel)] += reach * std::sin(glm::two_pi<float>() * (time * cycles + phase));
}

Pose Clip::PoseAt(float seconds) const {
  // A looping clip of 2 seconds is at 0.5 after 5 seconds; one that does not loop holds its end.
  const float time = loops ? glm::fract(seconds / length) : std::clamp(seconds / length, 0.f, 1.f);
  Pose pose{};
  for (const Track& track : tracks) pose[track.bone][static_cast<int>(track.channel)] = track.At(time);
  // Waves add to what the tracks assign, so they come second. Their cycles count per clip here, as
  // the time is a share of it.
  for (const Wave& wave : waves) wave.AddTo(pose, time);
  return pose;
}

int Rig::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::vector<glm::mat4> Rig::BoneMatrices(const Pose& pose) const {
  std::vector<glm::mat4> matrices;
  for (const Bone& bone : bones) {
    // The number of matrices so far is the index of the current bone. This and the parent's lookup
    // rely on parents being listed first.
    const auto& [turn, move, swell] = pose[matrices.size()];
    const bool isRoot = bone.parent < 0;
    const glm::mat4 parent = isRoot ? glm::scale(glm::vec3(unit)) : matrices[bone.parent];
    // A figure of any size lunges and sways as far over the ground as one of ordinary size, so that a large one's
    // blow carries it no further into whoever stands within reach of it.
    const float across = isRoot ? kModelUnit / unit : 1;
    const glm::vec3 moved = move * glm::vec3(across, 1, across);
    matrices.push_back(parent * Placement(bone.at + moved, bone.turn + turn, bone.scale * (1.f + swell)));
  }
  return matrices;
}

}  // namespace tenfold
