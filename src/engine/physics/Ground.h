#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/ShapeRay.h"

namespace engine {

class Volume;

// Every part of the scenery in the world, in one tree of bounds, for the question of what lies straight below a
// point: each walker asks it in every frame, and Bullet's broadphase would have it walk past the bodies and figures
// too, then down the tree of each scenery piece that it meets. Private to the physics folder.
class Ground {
 public:
  Ground() = default;
  Ground(const Ground&) = delete;
  Ground& operator=(const Ground&) = delete;
  ~Ground();

  // Takes the parts of a scenery volume where it is now, in place of where it was.
  void Place(const Volume& volume);
  void Remove(const Volume& volume);
  // How far down from the top the first part lies, within `depth`.
  std::optional<float> Drop(Vec3 top, float depth);

 private:
  struct Part {
    // The same test as that of a ray at the whole volume.
    std::optional<ShapeHit> Cast(const Ray& down, float depth) const;

    const Volume* volume;
    int child;  // of its compound shape
  };
  struct Pieces {
    std::vector<Part> parts;
    std::vector<btDbvtNode*> leaves;
  };

  // The balanced tree copied depth first into one array, half a cache line a node, as most of a drop's time is spent
  // waiting for the nodes that it reads.
  struct Node {
    Vec3 low, high;
    int second = 0;  // the first child follows its parent
    int part = -1;   // of a leaf
  };

  int Flatten(const btDbvtNode& node);

  btDbvt tree;  // takes the parts one at a time
  std::unordered_map<const Volume*, Pieces> placed;
  bool balanced = true;
  std::vector<Node> nodes;
  std::vector<const Part*> parts;
  std::vector<int> stack;
};

}  // namespace engine
