/*
 * Turns a mesh component into a Drawable. Describe settles the mesh, skin and materials first;
 * each Pose then works out one matrix from the owner or, for a skinned mesh, one for each joint,
 * with world bounds for culling. The joints' slots in their skeleton are kept between calls, since
 * looking them up is only needed when the skeleton or its membership changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/AssetCache.h"

namespace engine {

REGISTER_COMPONENT(Scenery);
REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
  ReadMesh(fields);
  fields("joints", joints)("shadow", shadow);
  // PoseJoints indexes the skin's inverse binds by joint, so the counts must agree; without a skin
  // there may be no joints.
  fields.Check(joints.size() == (skin ? skin->joints.size() : 0), "the joints do not match the mesh's skin");
  // Comes after ReadMesh, which fills the materials that this one patch is read into.
  if (const auto patch = fields.Take("material")) {
    for (Material& material : materials) Read(*patch, material);
  }
}

void MeshRenderer::ReadMesh(Fields& fields) {
  const auto path = fields.Take("model");
  const auto index = fields.Take("node");
  const auto address = fields.Take("mesh");
  if (address) {
    mesh = LoadMesh(address->Text());
  } else if (path && index) {
    // Held in a member because `skin` is a bare pointer into it.
    model = LoadGltf("Models/" + path->Text());
    // A negative index becomes a huge unsigned number, so this one comparison catches it too.
    if (std::size_t(index->Int()) >= model->nodes.size()) index->Reject("the model has no such node");
    const GltfNode& node = model->nodes[index->Int()];
    mesh = node.mesh;
    if (node.skin >= 0) skin = &model->skins[node.skin];
  }
  fields.Check(mesh != nullptr, "a mesh is expected here");
  if (!mesh || !materials.empty()) return;
  for (const MeshPart& part : mesh->parts) materials.push_back(part.material);
}

void MeshRenderer::OnEnable() {
  Listed::OnEnable();
  // Looked up only on enabling: an object moved under a Scenery later keeps its old answer until
  // it is enabled again.
  inScenery = bool(Owner().FindUpwards<Scenery>());
}

void MeshRenderer::SetMaterial(const Material& material) {
  materials.assign(std::max<std::size_t>(materials.size(), 1), material);
}

void MeshRenderer::SetTexture(const TexturePtr& texture) {
  for (Material& material : materials) material.texture = texture;
}

std::optional<Drawable> MeshRenderer::Pose() {
  if (!mesh || materials.empty()) return std::nullopt;
  if (IsSkinned()) {
    // The skeleton is reached through the first joint, so without it nothing is shown, even if
    // other joints remain.
    if (!Hips()) return std::nullopt;
    const Bounds bounds = PoseJoints();
    return Drawable{.mesh = mesh, .materials = materials, .joints = jointMatrices, .bounds = bounds, .figure = true};
  }
  const Vec3 scale = Owner().Scale();
  if (scale.x * scale.y * scale.z == 0) return std::nullopt;
  const Mat4 matrix = Owner().Matrix();
  return Drawable{.mesh = mesh,
                  .materials = materials,
                  .matrix = matrix,
                  .bounds = mesh->bounds.Transformed(matrix),
                  .figure = !inScenery};
}

// Stores the membership along with the slots, which is how PoseJoints tells that they are out of
// date. Without a skeleton each place is -1, and the joint's own matrix is used.
void MeshRenderer::FindPlaces(const Skeleton* skeleton) {
  placesIn = skeleton;
  placesMembership = skeleton ? skeleton->Membership() : 0;
  places.clear();
  for (const Ref<Object>& joint : joints) places.push_back(skeleton && joint ? skeleton->SlotOf(*joint) : -1);
}

// No vertex is farther from the mesh's centre than its radius, whichever joint carries it.
Bounds MeshRenderer::PoseJoints() {
  const Skeleton* skeleton = Hips()->HeldBy();
  if (places.size() != joints.size() || skeleton != placesIn ||
      (skeleton && skeleton->Membership() != placesMembership))
    FindPlaces(skeleton);
  const Vec4 center(mesh->bounds.Center(), 1);
  Bounds centers;
  float stretch = 0;
  jointMatrices.resize(joints.size());
  const auto placed = [&](std::size_t i) {
    if (places[i] < 0) return joints[i]->Matrix();
    const Place& place = skeleton->World(places[i]);
    return Compose(place.position, place.rotation, place.scale);
  };
  for (std::size_t i = 0; i < joints.size(); ++i) {
    // What hung on a joint that has been destroyed shrinks into the body.
    Mat4& matrix = jointMatrices[i] = places[i] >= 0 || joints[i] ? placed(i) * skin->inverseBinds[i]
                                                                  : Compose(Hips()->Position(), kNoRotation, kZero);
    centers.Add(matrix * center);
    stretch = std::max({stretch, Length(matrix[0]), Length(matrix[1]), Length(matrix[2])});
  }
  // The joints' carried centres are widened by the largest stretch of any axis. If they span -0.2
  // to 0.3 in x, the half size has length 1 and the stretch is 1.5, the bounds run from -1.7 to
  // 1.8.
  const float radius = Length(mesh->bounds.HalfSize()) * stretch;
  return {centers.min - radius, centers.max + radius};
}

}  // namespace engine
