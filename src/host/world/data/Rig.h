#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

/// Model files measure in hundredths of a world unit, so that a figure is some 45 tall.
constexpr float kModelUnit = 0.01f;
constexpr int kMaxBones = 20;

/// Moves, turns (degrees: roll, then pitch, then yaw) and scales.
glm::mat4 Placement(glm::vec3 at, glm::vec3 turn, glm::vec3 scale);

/// A joint of a figure at rest. Bones are listed after their parents.
struct Bone {
  std::string name;
  int parent = -1;
  glm::vec3 at{0}, turn{0}, scale{1};
};

enum class Channel { kTurn, kMove, kSwell };

/// For each bone and channel, how far it is from rest.
using Pose = std::array<std::array<glm::vec3, 3>, kMaxBones>;

/// Turns go the short way round.
Pose Blend(Pose from, const Pose& to, float share);

/// The keyframes of one channel of one bone.
struct Track {
  enum class Ease { kSmooth, kIn, kOut, kLinear };
  struct Key {
    float time;  // as a share of the clip
    glm::vec3 value;
    Ease ease = Ease::kSmooth;  // of the way to this key
  };

  glm::vec3 At(float time) const;

  int bone;
  Channel channel;
  std::vector<Key> keys;  // from time 0 to time 1
};

/// A channel that swings to and fro: breathing, strides, wing beats.
struct Wave {
  void AddTo(Pose& pose, float time) const;

  int bone;
  Channel channel;
  glm::vec3 reach;
  float cycles = 1, phase = 0;
};

/// A named movement.
struct Clip {
  Pose PoseAt(float seconds) const;

  float length = 1;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Wave> waves;
};

/// A skeleton and its clips.
struct Rig {
  /// -1 if there is none of that name.
  int FindBone(std::string_view name) const;
  /// From each bone's space to the model's, which is in world units.
  std::vector<glm::mat4> BoneMatrices(const Pose& pose) const;

  float unit = kModelUnit;
  std::vector<Bone> bones;
  std::map<std::string, Clip, std::less<>> clips;
  std::vector<Wave> waves;  // go on through every clip, in cycles a second
};

}  // namespace tenfold
