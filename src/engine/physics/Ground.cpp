#include "engine/physics/Ground.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeRay.h"
#include "engine/physics/Volume.h"

namespace engine {
namespace {

// Around each part's bounds, so that rounding cannot drop a part whose surface lies at the edge of its bounds or
// exactly at the end of the drop.
constexpr float kBoundsSlack = 0.01F;
// A tree that grew one leaf at a time has a drop visit several times as many nodes as one built again from the top.
// Bullet joins the last few leaves of each branch from the bottom up, which costs the cube of their number.
constexpr int kLeavesJoinedBottomUp = 8;

const btCompoundShape& Compound(const Volume& volume) { return static_cast<const btCompoundShape&>(*volume.Shape()); }

// The test that Bullet's broadphase puts a ray to before it offers a volume to a search along it, so that a drop meets
// just the pieces that a ray cast straight down would: Bullet passes over one whose bounds the ray only touches at its
// end.
class BroadphaseRay {
 public:
  BroadphaseRay(const btVector3& from, const btVector3& to) : from(from) {
    const btVector3 direction = (to - from).normalized();
    for (int axis = 0; axis < 3; ++axis) {
      inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
      signs[axis] = inverse[axis] < 0;
    }
    length = direction.dot(to - from);
  }

  bool Meets(const Volume& volume) const {
    const btDbvtVolume& bounds = static_cast<const btDbvtProxy*>(volume.object.getBroadphaseHandle())->leaf->volume;
    const btVector3 corners[2] = {bounds.Mins(), bounds.Maxs()};
    float entry = 1;
    return btRayAabb2(from, inverse, signs, corners, entry, 0, length);
  }

 private:
  btVector3 from, inverse;
  unsigned int signs[3];
  float length;
};

// A drop is a short vertical segment: it crosses bounds that hold its column and overlap its heights.
bool Crosses(Vec3 low, Vec3 high, Vec3 top, float depth) {
  return top.x >= low.x && top.x <= high.x && top.z >= low.z && top.z <= high.z && top.y >= low.y &&
         top.y - depth <= high.y;
}

}  // namespace

Ground::~Ground() { tree.clear(); }

void Ground::Place(const Volume& volume) {
  Remove(volume);
  const btCompoundShape& compound = Compound(volume);
  Pieces& pieces = placed[&volume];
  pieces.parts.reserve(compound.getNumChildShapes());
  const btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
  for (int child = 0; child < compound.getNumChildShapes(); ++child) {
    btVector3 low, high;
    compound.getChildShape(child)->getAabb(volume.Pose() * compound.getChildTransform(child), low, high);
    pieces.parts.push_back({&volume, child});
    pieces.leaves.push_back(tree.insert(btDbvtVolume::FromMM(low - slack, high + slack), &pieces.parts.back()));
  }
  balanced = false;
}

void Ground::Remove(const Volume& volume) {
  const auto found = placed.find(&volume);
  if (found == placed.end()) return;
  for (btDbvtNode* leaf : found->second.leaves) tree.remove(leaf);
  placed.erase(found);
  balanced = false;
}

// The highest part is the one nearest to the top, whichever order the parts are met in.
std::optional<float> Ground::Drop(Vec3 top, float depth) {
  std::optional<float> nearest;
  if (!tree.m_root) return nearest;
  if (!std::exchange(balanced, true)) {
    tree.optimizeTopDown(kLeavesJoinedBottomUp);
    nodes.clear();
    parts.clear();
    Flatten(*tree.m_root);
  }
  const Ray down{top, -kUp};
  const BroadphaseRay broadphase(ToBullet(top), ToBullet(down.At(depth)));
  stack.assign(1, 0);
  while (!stack.empty()) {
    const int index = stack.back();
    stack.pop_back();
    const Node& node = nodes[index];
    if (!Crosses(node.low, node.high, top, depth)) continue;
    if (node.part < 0) {
      stack.push_back(node.second);
      stack.push_back(index + 1);
    } else if (const Part& part = *parts[node.part]; broadphase.Meets(*part.volume)) {
      if (const auto hit = part.Cast(down, depth)) nearest = depth = hit->distance;
    }
  }
  return nearest;
}

int Ground::Flatten(const btDbvtNode& node) {
  const int index = static_cast<int>(nodes.size());
  nodes.push_back({FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())});
  if (node.isleaf()) {
    nodes[index].part = static_cast<int>(parts.size());
    parts.push_back(static_cast<const Part*>(node.data));
  } else {
    Flatten(*node.childs[0]);
    nodes[index].second = Flatten(*node.childs[1]);
  }
  return index;
}

std::optional<ShapeHit> Ground::Part::Cast(const Ray& down, float depth) const {
  const btCompoundShape& compound = Compound(*volume);
  return CastAtShape(*compound.getChildShape(child), compound.getChildTransform(child), IntoShape(volume->Pose(), down),
                     depth);
}

}  // namespace engine
