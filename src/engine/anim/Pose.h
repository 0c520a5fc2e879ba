#pragma once

#include "engine/anim/LayerPlayback.h"
#include "engine/anim/Property.h"

namespace engine {

// Mixes what the layers play and writes it to one tree of objects. A bone that nothing drives takes the place it had
// when it was first bound. Any other property is left alone, once it has got back the value it had before. The trees
// that hold the bones lie in a skeleton, which the bones are written to.
class Pose {
 public:
  // Leaves all properties as they are.
  void Bind(Object& root, const AnimationController& controller);
  void Write(std::span<const LayerPlayback> layers, Parameters parameters);

  bool HasBones() const { return !boneSlots.empty(); }

 private:
  // What a slot drives. Only binding, holding and writing a property other than a bone read it, so it lies apart
  // from the numbers that every frame mixes.
  struct Target {
    Property property;
    const Channel* unresolved = nullptr;  // looked up on first use: a shared file has clips for other objects too
    bool held = false;                    // `rest` is what it held before
    bool driven = false;                  // in this frame
  };

  // A layer's share of one slot, while it is being mixed. Zero between layers.
  struct Mix {
    Vec4 sum;
    float weight = 0;
    bool quaternion = false;
  };

  // The slots of one bone, so that its object is looked up and written once a frame.
  struct Joint {
    Ref<Object> bone;
    Vec3 restPosition;  // where it goes back to while no clip moves it, as after lying in a ragdoll
    int place = -1;     // in the skeleton; -1 when it lies elsewhere
    int position = -1;
    int rotation = -1;
    int scale = -1;
  };

  Joint& JointOf(const std::string& path);
  int BoneSlot(const Channel& channel, Joint& joint);
  void AddSlot(Target target, bool quaternion);
  std::vector<bool> Covered(const std::vector<std::string>& mask) const;
  void Hold(int slot);
  void HoldFor(const Clip& clip, std::size_t track, int slot);
  void AddLayer(const LayerPlayback& layer, const std::vector<bool>& covered, Parameters parameters);
  void AddClip(const AnimationState::Point& point, double time, float weight, const std::vector<bool>& covered);
  void Fold(float layerWeight);
  void Commit();
  void CommitBones();
  Place Posed(const Joint& joint, const Place& before) const;
  void BindSkeleton();
  void FindPlaces();

  Ref<Object> root;
  // By slot, bones first; they outlast a controller. The frame's mix reads and writes only the last three, which lie
  // side by side for all slots, so that a figure's pose is a few cache lines and not a record of its own for each.
  std::vector<Target> targets;
  std::vector<Vec4> rests;
  std::vector<Vec4> values;
  std::vector<Mix> mixes;
  std::vector<int> mixed;  // the slots with a share in the layer being mixed
  std::vector<Joint> joints;
  std::map<Channel, int> boneSlots;
  std::map<std::string, int, std::less<>> jointOfBone;
  std::vector<int> slotOfChannel;
  std::vector<std::vector<bool>> masks;  // by layer and slot
  Skeleton skeleton;
  std::uint64_t membership = 0;  // of the skeleton when the joints found their places
};

}  // namespace engine
