#pragma once

#include "engine/anim/LayerPlayback.h"
#include "engine/anim/Property.h"

namespace engine {

// Mixes what the layers play and writes it to one tree of objects. A bone that nothing drives takes the place it had
// when it was first bound. Any other property is left alone, once it has got back the value it had before.
class Pose {
 public:
  // Leaves all properties as they are.
  void Bind(Object& root, const AnimationController& controller);
  void Write(std::span<const LayerPlayback> layers, Parameters parameters);

  bool HasBones() const { return !boneSlots.empty(); }

 private:
  struct Slot {
    Property property;
    const Channel* unresolved = nullptr;  // looked up on first use: a shared file has clips for other objects too
    bool bone = false;
    bool held = false;    // `rest` is what it held before
    bool driven = false;  // in this frame
    Vec4 rest;
    Vec4 value;
    Vec4 sum;  // of the layer being mixed
    float weight = 0;
  };

  int BoneSlot(const Channel& channel);
  std::vector<bool> Covered(const std::vector<std::string>& mask) const;
  void Hold(Slot& slot);
  void AddLayer(const LayerPlayback& layer, const std::vector<bool>& covered, Parameters parameters);
  void AddClip(const AnimationState::Point& point, double time, float weight, const std::vector<bool>& covered);
  void Commit();

  Ref<Object> root;
  std::vector<Slot> slots;  // bones first; they outlast a controller
  std::map<Channel, int> boneSlots;
  std::vector<int> slotOfChannel;
  std::vector<std::vector<bool>> masks;  // by layer and slot
};

}  // namespace engine
