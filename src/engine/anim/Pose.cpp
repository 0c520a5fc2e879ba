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

Vec4 SameWayRound(Vec4 quaternion, Vec4 other) { return glm::dot(quaternion, other) < 0 ? -quaternion : quaternion; }

}  // namespace

void Pose::Bind(Object& newRoot, const AnimationController& controller) {
  root = newRoot;
  slots.resize(boneSlots.size());
  slotOfChannel.resize(controller.channels.size());
  for (const auto& [channel, number] : controller.channels) {
    if (!channel.bone) continue;
    // Clips move few joints, but a ragdoll moves all, and a figure may get up again.
    BoneSlot({channel.path, "position", true});
    slotOfChannel[number] = BoneSlot(channel);
  }
  for (const auto& [channel, number] : controller.channels) {
    if (channel.bone) continue;
    slotOfChannel[number] = int(slots.size());
    slots.push_back({.unresolved = &channel});
  }
  masks.clear();
  for (const AnimationLayer& layer : controller.layers) masks.push_back(Covered(layer.mask));
}

int Pose::BoneSlot(const Channel& channel) {
  const auto [entry, isNew] = boneSlots.emplace(channel, int(slots.size()));
  if (isNew) Hold(slots.emplace_back(Slot{.property = Property(*root, channel), .bone = true}));
  return entry->second;
}

std::vector<bool> Pose::Covered(const std::vector<std::string>& mask) const {
  std::vector<bool> covered;
  for (const Slot& slot : slots) {
    const Object* bone = slot.property.Owner();
    covered.push_back(mask.empty() || !bone || InMask(mask, *bone, *root));
  }
  return covered;
}

void Pose::Hold(Slot& slot) {
  slot.held = true;
  if (const Channel* channel = std::exchange(slot.unresolved, nullptr)) slot.property = Property(*root, *channel);
  if (slot.property.Owner()) slot.value = slot.rest = slot.property.Get();
}

void Pose::Write(std::span<const LayerPlayback> layers, Parameters parameters) {
  for (Slot& slot : slots) {
    slot.value = slot.rest;
    slot.driven = slot.bone;
    slot.sum = {};
    slot.weight = 0;
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].weight > 0) AddLayer(layers[i], masks[i], parameters);
  }
  Commit();
}

void Pose::AddLayer(const LayerPlayback& layer, const std::vector<bool>& covered, Parameters parameters) {
  float left = 1;
  for (auto run = layer.Runs().rbegin(); run != layer.Runs().rend(); ++run) {
    for (std::size_t i = 0; i < run->state->points.size(); ++i) {
      const float weight = left * run->fade * run->state->Share(i, parameters);
      if (weight > 0) AddClip(run->state->points[i], run->time, weight, covered);
    }
    left *= 1 - run->fade;
  }
  for (Slot& slot : slots) {
    if (slot.weight == 0) continue;
    const Vec4 below = slot.property.IsQuaternion() ? SameWayRound(slot.value, slot.sum) : slot.value;
    slot.value = below * (1 - slot.weight * layer.weight) + slot.sum * layer.weight;
    slot.driven = true;
    slot.sum = {};
    slot.weight = 0;
  }
}

void Pose::AddClip(const AnimationState::Point& point, double time, float weight, const std::vector<bool>& covered) {
  const Clip& clip = *point.clip;
  const float seconds = float(clip.loop ? time - std::floor(time) : std::min(time, 1.0)) * clip.length;
  std::optional<Curve::Spot> shared;
  if (clip.oneTiming && !clip.tracks.empty()) shared = clip.tracks.front().curve.Find(seconds);
  std::optional<Clip::Between> rows;
  if (!clip.rows.empty()) rows = clip.RowsAt(*shared);
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const int number = slotOfChannel[point.channels[i]];
    if (!covered[number]) continue;
    Slot& slot = slots[number];
    if (!slot.held) Hold(slot);
    const Curve& curve = clip.tracks[i].curve;
    Vec4 value = rows ? rows->At(i) : shared ? curve.At(*shared) : curve.At(seconds);
    if (clip.tracks[i].relative) value += slot.rest;
    slot.sum += (slot.property.IsQuaternion() ? SameWayRound(value, slot.sum) : value) * weight;
    slot.weight += weight;
  }
}

void Pose::Commit() {
  // Switching an object on runs callbacks, which may bind this pose anew: hence the index.
  for (const bool lookAts : {false, true}) {
    for (std::size_t i = lookAts ? boneSlots.size() : 0; i < slots.size(); ++i) {
      Slot& slot = slots[i];
      if (!slot.held || !slot.property.Owner() || slot.property.IsLookAt() != lookAts) continue;
      slot.held = slot.driven;
      slot.property.Set(slot.value);
    }
  }
}

}  // namespace engine
