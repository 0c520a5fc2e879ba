/*
 * Mixes the runs of all layers into one value for each slot and writes the values to objects. Bind
 * gives the controller's channels their slots, bones first, and gathers the bone slots into
 * joints. Write starts from the rest values, adds up the clips of one layer at a time, folds each
 * sum over the layers below and commits the result. Bone slots and joints last from one Bind to
 * the next, while the other slots are made anew, so `boneSlots.size()` marks the border between
 * them.
 */
#include "engine/anim/Pose.h"

#include <utility>

#include "engine/core/Strings.h"

namespace engine {
namespace {

bool InMask(const std::vector<std::string>& mask, const Object& bone, const Object& root) {
  if (Contains(mask, bone.name)) return true;
  for (const Object* above = &bone; above && above != &root; above = above->Parent().Peek()) {
    if (Contains(mask, above->name + "/*")) return true;
  }
  return false;
}

// A quaternion and its negative are the same rotation, but added together they would cancel out.
Vec4 SameWayRound(Vec4 quaternion, Vec4 other) { return glm::dot(quaternion, other) < 0 ? -quaternion : quaternion; }

}  // namespace

void Pose::Bind(Object& newRoot, const AnimationController& controller) {
  root = newRoot;
  const std::size_t bones = boneSlots.size();
  // Cuts the lists back to the bone slots, which drops the other properties of the controller
  // bound before.
  for (auto* list : {&rests, &values}) list->resize(bones);
  targets.resize(bones);
  mixes.resize(bones);
  mixed.clear();
  slotOfChannel.resize(controller.channels.size());
  // Bones go in a pass of their own, because a new bone slot takes the next free number and must
  // not land behind another property.
  for (const auto& [channel, number] : controller.channels) {
    if (channel.bone) slotOfChannel[number] = BoneSlot(channel, JointOf(channel.path));
  }
  for (const auto& [channel, number] : controller.channels) {
    if (channel.bone) continue;
    slotOfChannel[number] = int(targets.size());
    // Points into the controller's own channels, so the controller must outlive this binding.
    AddSlot({.unresolved = &channel}, false);
  }
  masks.clear();
  for (const AnimationLayer& layer : controller.layers) masks.push_back(Covered(layer.mask));
  BindSkeleton();
}

// Each tree below the root that holds a bone, with all that hangs in it so far.
void Pose::BindSkeleton() {
  std::vector<Object*> tops;
  for (const Joint& joint : joints) {
    Object* top = joint.bone.Peek();
    while (top && top->Parent().Peek() != root.Peek()) top = top->Parent().Peek();
    // A bone that does not hang below the root ends the climb at null and adds no tree.
    if (top && !Contains(tops, top)) tops.push_back(top);
  }
  skeleton.Bind(*root, tops);
  FindPlaces();
}

void Pose::FindPlaces() {
  for (Joint& joint : joints) joint.place = joint.bone ? skeleton.SlotOf(*joint.bone) : -1;
  membership = skeleton.Membership();
}

// Clips move few joints, but a ragdoll moves all, and a figure may get up again: so each keeps the place it had when
// it was first bound, without a slot to mix unless a clip moves it.
Pose::Joint& Pose::JointOf(const std::string& path) {
  const auto [entry, isNew] = jointOfBone.emplace(path, int(joints.size()));
  if (!isNew) return joints[entry->second];
  const Ref<Object> bone = root->FindChild(path);
  return joints.emplace_back(Joint{.bone = bone, .restPosition = bone ? bone->LocalPosition() : kZero});
}

int Pose::BoneSlot(const Channel& channel, Joint& joint) {
  const auto [entry, isNew] = boneSlots.emplace(channel, int(targets.size()));
  const int slot = entry->second;
  if (!isNew) return slot;
  const Property property(*root, channel);
  AddSlot({.property = property}, property.IsQuaternion());
  Hold(slot);
  if (channel.property == "position") {
    // The bone may have been moved since it was first bound, so the joint's rest position replaces
    // the one that Hold has just read.
    values[slot] = rests[slot] = Vec4(joint.restPosition, 0);
    joint.position = slot;
  }
  if (channel.property == "rotation") joint.rotation = slot;
  if (channel.property == "scale") joint.scale = slot;
  return slot;
}

void Pose::AddSlot(Target target, bool quaternion) {
  targets.push_back(target);
  rests.emplace_back();
  values.emplace_back();
  mixes.push_back({.quaternion = quaternion});
}

std::vector<bool> Pose::Covered(const std::vector<std::string>& mask) const {
  std::vector<bool> covered;
  for (const Target& target : targets) {
    const Object* bone = target.property.Owner();
    // A target without an object, as a property not yet looked up, counts as covered, so masks
    // hold back bones only.
    covered.push_back(mask.empty() || !bone || InMask(mask, *bone, *root));
  }
  return covered;
}

void Pose::Hold(int slot) {
  Target& target = targets[slot];
  target.held = true;
  // The channel is given up before the lookup. If that throws, the target stays without an object
  // and Commit passes it over, so the error comes once and not in every frame.
  if (const Channel* channel = std::exchange(target.unresolved, nullptr)) target.property = Property(*root, *channel);
  // Sets both, since a hold in the middle of Write comes after `values` was copied from `rests`.
  if (target.property.Owner()) values[slot] = rests[slot] = target.property.Get();
}

// A shared file's track is bound only as it is first played, so its error names the file.
void Pose::HoldFor(const Clip& clip, std::size_t track, int slot) {
  try {
    Hold(slot);
  } catch (const EngineError& error) {
    if (clip.file.empty()) throw;
    Fail("{}/tracks/{}: {}", clip.file, track, error.what());
  }
}

void Pose::Write(std::span<const LayerPlayback> layers, Parameters parameters) {
  // A layer that failed part of the way leaves its shares behind.
  for (const int slot : mixed) mixes[slot] = {.quaternion = mixes[slot].quaternion};
  mixed.clear();
  values = rests;
  for (std::size_t slot = boneSlots.size(); slot < targets.size(); ++slot) targets[slot].driven = false;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].weight > 0) AddLayer(layers[i], masks[i], parameters);
  }
  Commit();
}

void Pose::AddLayer(const LayerPlayback& layer, const std::vector<bool>& covered, Parameters parameters) {
  float left = 1;
  // From the newest run back, each takes its fade of what the newer ones left. Fades of 1, 0.5 and
  // 0.25, oldest first, give shares of 0.375, 0.375 and 0.25.
  for (auto run = layer.Runs().rbegin(); run != layer.Runs().rend(); ++run) {
    for (std::size_t i = 0; i < run->state->points.size(); ++i) {
      const float weight = left * run->fade * run->state->Share(i, parameters);
      if (weight > 0) AddClip(run->state->points[i], run->time, weight, covered);
    }
    left *= 1 - run->fade;
  }
  Fold(layer.weight);
}

void Pose::AddClip(const AnimationState::Point& point, double time, float weight, const std::vector<bool>& covered) {
  const Clip& clip = *point.clip;
  // At time 2.25 a looping clip of 4 seconds is sampled at 1 second; one that does not loop holds
  // its end.
  const float seconds = float(clip.loop ? time - std::floor(time) : std::min(time, 1.0)) * clip.length;
  std::optional<Curve::Spot> shared;
  if (clip.oneTiming && !clip.tracks.empty()) shared = clip.tracks.front().curve.Find(seconds);
  std::optional<Clip::Between> rows;
  // Rows are read at the shared spot, so a clip that has them must also have tracks of one timing.
  if (!clip.rows.empty()) rows = clip.RowsAt(*shared);
  const int bones = int(boneSlots.size());
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const int number = slotOfChannel[point.channels[i]];
    if (!covered[number]) continue;
    if (number >= bones && !targets[number].held) HoldFor(clip, i, number);
    Vec4 value = rows ? rows->At(i) : shared ? clip.tracks[i].curve.At(*shared) : clip.tracks[i].curve.At(seconds);
    if (clip.anyRelative && clip.tracks[i].relative) value += rests[number];
    Mix& mix = mixes[number];
    // Weights added here are above zero, so zero marks the first share and lists the slot once.
    if (mix.weight == 0) mixed.push_back(number);
    mix.sum += (mix.quaternion ? SameWayRound(value, mix.sum) : value) * weight;
    mix.weight += weight;
  }
}

void Pose::Fold(float layerWeight) {
  const int bones = int(boneSlots.size());
  for (const int slot : mixed) {
    Mix& mix = mixes[slot];
    const Vec4 below = mix.quaternion ? SameWayRound(values[slot], mix.sum) : values[slot];
    // The sum is weighted already, and what the layer does not claim stays with those below. A
    // full mix at layer weight 0.25 keeps three quarters of the value beneath.
    values[slot] = below * (1 - mix.weight * layerWeight) + mix.sum * layerWeight;
    if (slot >= bones) targets[slot].driven = true;
    mix.sum = {};
    mix.weight = 0;
  }
  mixed.clear();
}

void Pose::Commit() {
  CommitBones();
  // Switching an object on runs callbacks, which may bind this pose anew: hence the index.
  for (const bool lookAts : {false, true}) {
    // Look-at targets wait for the second round, when positions that are animated too have been
    // set.
    for (std::size_t i = boneSlots.size(); i < targets.size(); ++i) {
      Target& target = targets[i];
      if (!target.held || !target.property.Owner() || target.property.IsLookAt() != lookAts) continue;
      // A property that nothing drove in this frame gets its rest value one last time and is then
      // let go. The next hold reads a new rest.
      target.held = target.driven;
      target.property.Set(values[i]);
    }
  }
}

// Bones are written in every frame, since the solvers turn them and a ragdoll moves them, and run no callbacks.
void Pose::CommitBones() {
  // Places found under another membership may no longer fit, so they are looked up again before
  // any is written.
  if (skeleton.Membership() != membership) FindPlaces();
  for (const Joint& joint : joints) {
    if (joint.place >= 0) {
      skeleton.Write(joint.place, Posed(joint, skeleton.Local(joint.place)));
      continue;
    }
    Object* bone = joint.bone.Peek();
    if (!bone) continue;
    const Place place = Posed(joint, {bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
    bone->SetLocal(place.position, place.rotation, place.scale);
  }
  skeleton.Moved();
}

// Without a slot, the position goes back to rest but rotation and scale stay as they were. The
// mixed quaternion is not of unit length, hence the normalising; slots hold x, y, z, w, while Quat
// takes w first.
Place Pose::Posed(const Joint& joint, const Place& before) const {
  const Vec4 turn = joint.rotation >= 0 ? values[joint.rotation] : Vec4();
  return {joint.position >= 0 ? Vec3(values[joint.position]) : joint.restPosition,
          joint.rotation >= 0 ? glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)) : before.rotation,
          joint.scale >= 0 ? Vec3(values[joint.scale]) : before.scale};
}

}  // namespace engine
