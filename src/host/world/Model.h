#pragma once

#include <string_view>
#include <vector>

#include "host/runtime/Color.h"
#include "host/world/Visual.h"

namespace tenfold {

struct Clip;
struct ModelData;

/// A figure or a thing of content/models, and the clip it plays. It begins with "Idle", if it has one.
///   <model of="Hero3" clip="Idle" tint="#ffffff" realTime="false"/>
/// The tag also gives it a hidden child with Particles for each of its auras.
class Model final : public Visual {
 public:
  explicit Model(const ModelData& data) : data_(data) {}

  /// Multiplies its colours; the alpha fades it.
  Color tint = kWhite;

  /// From the beginning, in place of the clip before. One that does not loop ends on its last pose.
  /// This and ClipLength throw for an unknown clip.
  void Play(std::string_view clip);
  bool IsPlaying(std::string_view clip) const;
  bool HasClip(std::string_view clip) const;
  float ClipLength(std::string_view clip) const;

  /// Lights up in a colour that ebbs away, as when hit.
  void Flash(Color color = kWhite, float seconds = 0.18f);

  const ModelData& Data() const { return data_; }
  /// The flash as it is now; the alpha is its strength.
  Color FlashColor() const;
  /// From each bone's space to the object's, as it stands now, with the head turned further by those angles.
  std::vector<glm::mat4> BoneMatrices(glm::vec3 glance = {}) const;

  void OnWake() override;

 private:
  const Clip& ClipNamed(std::string_view name) const;
  float SecondsSince(double moment) const { return static_cast<float>(Now() - moment); }

  const ModelData& data_;
  const Clip* clip_ = nullptr;
  const Clip* lastClip_ = nullptr;  // What it blends out of, as that stood at `lastClipTime_`.
  float lastClipTime_ = 0;
  double clipStart_ = 0;
  Color flash_{0};
  double flashStart_ = 0;
  float flashLength_ = 1;
};

}  // namespace tenfold
