#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Gltf.h"
#include "engine/render/DrawList.h"
#include "engine/render/Listed.h"

namespace engine {

// Marks all below it as standing still, so that its shadows need to be drawn only once.
class Scenery final : public Component {};

// Auto is Still below a Scenery and Moving elsewhere.
NAMED_ENUM(Shadow, Auto, None, Still, Moving);

// Shows a mesh while enabled: at its object, or, if it is skinned, wherever its joints are.
class MeshRenderer final : public Listed<MeshRenderer> {
 public:
  void Describe(Fields& fields) override;

  bool IsSkinned() const { return !joints.empty(); }
  // Both for all parts of the mesh.
  void SetMaterial(const Material& material);
  void SetTexture(const TexturePtr& texture);

  // Never Auto, once enabled.
  Shadow ShadowKind() const { return shadow != Shadow::Auto ? shadow : inScenery ? Shadow::Still : Shadow::Moving; }
  bool IsScenery() const { return inScenery; }
  // The first joint of its skeleton; empty unless it is skinned.
  Ref<Object> Hips() const { return IsSkinned() ? joints.front() : nullptr; }
  // As it stands now, valid until the next call; empty when there is nothing to show.
  std::optional<Drawable> Pose();

  MeshPtr mesh;
  std::vector<Material> materials;  // one for each part of the mesh
  Shadow shadow = Shadow::Auto;

 private:
  void OnEnable() override;
  void ReadMesh(Fields& fields);
  Bounds PoseJoints();
  void FindPlaces(const Skeleton* skeleton);

  GltfPtr model;
  const GltfSkin* skin = nullptr;  // of `model`
  std::vector<Ref<Object>> joints;
  std::vector<Mat4> jointMatrices;
  // Of the joints in the skeleton that holds the first, looked up again when its membership changes; -1 for one that
  // lies elsewhere.
  std::vector<int> places;
  const Skeleton* placesIn = nullptr;
  std::uint64_t placesMembership = 0;
  bool inScenery = false;
};

}  // namespace engine
