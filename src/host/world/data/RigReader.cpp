/*
 * Reads skeletons, clips and waves from their elements. ReadRig follows a rig's bases back to the
 * first and applies them from there on, so that each can amend what it builds on; AmendRig takes
 * in one child at a time and also serves elements inside a model. In keys and waves, attributes
 * other than a few fixed ones name bones, which ReadOffsets resolves against the rig so far. Bones
 * must therefore come before the movements that use them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "host/world/data/Readers.h"

namespace tenfold {
namespace {

/// What an attribute such as `armR`, `root.at` or `body.scale` asks of a bone.
struct Offset {
  int bone;
  Channel channel;
  glm::vec3 value;
};

int BoneNamed(const Rig& rig, std::string_view name, const Entry& user) {
  const int bone = rig.FindBone(name);
  if (bone < 0) user.Fail(fmt::format("the rig has no bone \"{}\"", name));
  return bone;
}

/// A name that ends in "s" where the rig has a left and a right one ("arms") moves the right, and the left as its
/// mirror.
std::vector<Offset> ReadOffsets(const Rig& rig, const Entry& element, std::initializer_list<std::string_view> others) {
  std::vector<Offset> offsets;
  for (const auto& [name, text] : element.attributes) {
    // These have a meaning of their own; one missing from the list would be taken for a bone.
    if (std::ranges::find(others, name) != others.end()) continue;
    // "root.at" splits into "root" and ".at"; "armR" has no suffix and so means a turn.
    const std::string bone = name.substr(0, name.find('.')), suffix = name.substr(bone.size());
    if (!suffix.empty() && suffix != ".at" && suffix != ".swell") element.Fail(fmt::format("unknown \"{}\"", name));
    const Channel channel = suffix.empty() ? Channel::kTurn : suffix == ".at" ? Channel::kMove : Channel::kSwell;
    const glm::vec3 value = element.Vector(name);
    const std::string stem = bone.substr(0, bone.size() - 1);
    // Only the presence of the right bone makes it a pair, so a single bone whose name happens to
    // end in "s" still works. The left one must then exist too.
    if (bone.ends_with('s') && rig.FindBone(stem + "R") >= 0) {
      // In the order of Channel, for a mirroring in x: "arms" of 10 20 30 turns the right by that
      // and the left by 10 -20 -30. Moves change sign in x only, and swelling is the same on both
      // sides.
      constexpr std::array kMirror{glm::vec3(1, -1, -1), glm::vec3(-1, 1, 1), glm::vec3(1, 1, 1)};
      offsets.push_back({rig.FindBone(stem + "R"), channel, value});
      offsets.push_back({BoneNamed(rig, stem + "L", element), channel, value * kMirror[static_cast<int>(channel)]});
    } else {
      offsets.push_back({BoneNamed(rig, bone, element), channel, value});
    }
  }
  return offsets;
}

void ReadWaves(const Rig& rig, const Entry& element, std::vector<Wave>& waves) {
  for (const auto& [bone, channel, reach] : ReadOffsets(rig, element, {"cycles", "phase"})) {
    waves.push_back({bone, channel, reach, element.Number("cycles", 1), element.Number("phase")});
  }
}

void ReadKey(const Rig& rig, const Entry& element, Clip& clip) {
  const auto ease = static_cast<Track::Ease>(element.Choice("ease", {"smooth", "in", "out", "linear"}));
  for (const Offset& offset : ReadOffsets(rig, element, {"t", "ease"})) {
    // There is one track for each bone and channel, since PoseAt assigns and a second track would
    // overwrite the first.
    auto track = std::ranges::find_if(
        clip.tracks, [&](const Track& other) { return other.bone == offset.bone && other.channel == offset.channel; });
    if (track == clip.tracks.end()) track = clip.tracks.insert(track, {offset.bone, offset.channel});
    for (const float time : element.Numbers("t")) {
      if (time < 0 || time > 1) element.Fail("\"t\" lies between 0 and 1");
      // Keeps the keys sorted whatever their order in the file. A key at a time already taken goes
      // after the earlier one, which makes the value jump there.
      track->keys.insert(std::ranges::upper_bound(track->keys, time, {}, &Track::Key::time),
                         {time, offset.value, ease});
    }
  }
}

Clip ReadClip(const Rig& rig, const Entry& element) {
  Clip clip{.length = element.Number("length"), .loops = element.Flag("loop")};
  if (clip.length <= 0) element.Fail("needs a \"length\" above 0");
  for (const Entry& child : element.children) {
    if (child.tag == "key") {
      ReadKey(rig, child, clip);
    } else if (child.tag == "wave") {
      ReadWaves(rig, child, clip.waves);
    } else {
      child.Fail("a clip holds <key> and <wave>");
    }
  }
  // Gives every track the ends that Track::At relies on. A single key at 0.5 gets rest at 0 and at
  // 1. The start is filled in first, because a looping clip ends on its first value so as to wrap
  // round without a jump.
  for (Track& track : clip.tracks) {
    if (track.keys.front().time > 0) track.keys.insert(track.keys.begin(), {0, glm::vec3(0)});
    if (track.keys.back().time < 1) track.keys.push_back({1, clip.loops ? track.keys.front().value : glm::vec3(0)});
  }
  return clip;
}

void ReadBone(Rig& rig, const Entry& element) {
  const std::string& name = element.Text("name");
  // A known name amends that bone, and what is left out below keeps its value.
  if (rig.FindBone(name) < 0) {
    if (rig.bones.size() == kMaxBones) element.Fail(fmt::format("a rig has at most {} bones", kMaxBones));
    // The first bone is the root. Any later one needs a parent that is already there, which keeps
    // parents ahead of their children. "parent" is not read for the root or for a known bone, so
    // it is rejected there.
    const int parent = rig.bones.empty() ? -1 : BoneNamed(rig, element.Text("parent"), element);
    rig.bones.push_back({name, parent});
  }
  Bone& bone = rig.bones[rig.FindBone(name)];
  bone.at = element.Vector("at", bone.at);
  bone.turn = element.Vector("turn", bone.turn);
  bone.scale = element.Vector("scale", bone.scale);
  if (!element.Flag("mirror")) return;

  if (!name.ends_with('R')) element.Fail("only a bone whose name ends in R can be mirrored");
  // A parent "armR" becomes "armL", while "body" is shared by both sides. The left parent must
  // exist already, so limbs are mirrored from the body outwards.
  const auto left = [](std::string text) { return text.ends_with('R') ? text.replace(text.size() - 1, 1, "L") : text; };
  const Bone twin{left(name), BoneNamed(rig, left(rig.bones.at(bone.parent).name), element),
                  bone.at * glm::vec3(-1, 1, 1), bone.turn * glm::vec3(1, -1, -1), bone.scale};
  if (const int existing = rig.FindBone(twin.name); existing >= 0) {
    // Replaced whole but at the same index, so bones that have it as their parent stay attached.
    rig.bones[existing] = twin;
  } else if (rig.bones.size() < kMaxBones) {
    // Adding can move the vector's contents, so `bone` must not be used after this.
    rig.bones.push_back(twin);
  } else {
    element.Fail(fmt::format("a rig has at most {} bones", kMaxBones));
  }
}

void AmendFromChildren(Rig& rig, const Entry& element, const ModelSources& sources) {
  for (const Entry& child : element.children) {
    // Keeps a set of moves from using itself without end.
    if (element.tag == "moves" && child.tag == "moves") child.Fail("moves cannot use other moves");
    if (!AmendRig(rig, child, sources)) child.Fail("does not belong to a rig");
  }
}

}  // namespace

bool AmendRig(Rig& rig, const Entry& element, const ModelSources& sources) {
  if (element.tag == "bone") {
    ReadBone(rig, element);
  } else if (element.tag == "clip") {
    // A clip replaces one of the same name, so a rig can override its base's; waves pile up
    // instead.
    rig.clips[element.Text("name")] = ReadClip(rig, element);
  } else if (element.tag == "wave") {
    ReadWaves(rig, element, rig.waves);
  } else if (element.tag == "moves") {
    AmendFromChildren(rig, Lookup(sources.moves, element.Text("use"), element), sources);
  } else {
    // Nothing has been read by now, so the caller can still take the element for something else.
    return false;
  }
  element.RejectUnread();
  return true;
}

Rig ReadRig(const Entry& element, const ModelSources& sources) {
  std::vector<const Entry*> lineage{&element};
  while (lineage.back()->Has("base")) {
    // A chain with more elements than there are rigs must hold one of them twice.
    if (lineage.size() > sources.rigs.size()) element.Fail("is its own base");
    lineage.push_back(&Lookup(sources.rigs, lineage.back()->Text("base"), *lineage.back()));
  }
  Rig rig;
  for (const Entry* ancestor : std::views::reverse(lineage)) {
    AmendFromChildren(rig, *ancestor, sources);
    ancestor->RejectUnread();
  }
  if (rig.bones.empty()) element.Fail("has no bones");
  return rig;
}

}  // namespace tenfold
