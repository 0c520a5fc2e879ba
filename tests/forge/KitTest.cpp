/*
 * Checks the modelling kit from single shapes to finished files and pictures. Shapes are judged by
 * their enclosed volume, which shows holes and reversed faces in one number. A small skinned
 * figure is written to a binary glTF file, then inspected with tinygltf and read back with the
 * kit's own reader. Other tests cover baked shading, rejected input and rendered images.
 */
#include "kit/Kit.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace forge {
namespace {

// Negative when inside out, and off when a face is missing, as the origin lies outside the shape.
float Volume(Mesh mesh) {
  // Each triangle forms a signed tetrahedron with the origin, and over a closed surface the sum
  // does not depend on where the shape stands. Without the move, a missing face in a plane through
  // the origin would add nothing and go unnoticed. The mesh is a copy, so the caller's stays in
  // place.
  mesh.Move({3, 4, 5});
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// The process id keeps test processes that run at the same time from overwriting each other's
// files.
Path TemporaryFile(const std::string& name) { return Path(testing::TempDir()) / fmt::format("{}-{}", getpid(), name); }

Node Mannequin() {
  Node figure{"Mannequin"};
  figure.Add(SkeletonNodes());
  const Mesh hand = Box(Vec3(0.1F)).Move(BindPosition(Bone::RightHand)).Bind(Bone::RightHand).Paint(Hex(0x804020));
  figure.Add(
      {.name = "Body", .parts = {{hand}}, .extras = R"({"layer":"Zombie"})", .farParts = {{hand}}, .skinned = true});
  return figure;
}

TEST(ForgeKit, ShapesAreClosedAndFaceOutwards) {
  // An L of area 3: a 2 by 2 square less a 1 by 1 corner. Extruded by 2 it gives the 6 expected of
  // the side case.
  const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<std::tuple<const char*, Mesh, float>> cases{
      {"box", Box({1, 2, 3}), 6},
      {"bevelled box", Box({1, 2, 3}, 0.1F), 5.885F},
      {"mirrored", Box(kOne).Move({2, 0, 0}).Mirror(), 2},
      {"subdivided", Box(kOne).Subdivide(0.3F), 1},
      {"concave", Extrude(ell, 1), 3},
      {"concave, other way round", ExtrudeUp({ell.rbegin(), ell.rend()}, 1), 3},
      {"side", ExtrudeSide(ell, 2), 6},
      {"cone", Cone(1, 0, 3, 64), kPi},
      {"ellipsoid", Ellipsoid(kOne, 64, 32), 4.19F},
      {"torus", Torus(1, 0.5F, 64, 48), 4.93F},
      {"upright tube", Tube({kZero, kUp}, 1, 64), kPi},
      {"downward loft", LoftY({{kUp, {1, 1}}, {kZero, {1, 1}}}, 4), 2},
      {"simplified", Simplified(Box(kOne).Subdivide(0.2F), 12), 1},
  };
  // The 1% leaves room for flat facets: a circle of 64 sides has an area of about 3.137 instead of
  // 3.142.
  for (const auto& [name, mesh, volume] : cases) EXPECT_NEAR(Volume(mesh), volume, volume * 0.01F) << name;
}

TEST(ForgeKit, OcclusionDarkensOnlyWhatIsSheltered) {
  Mesh floor = Grid({20, 20}, 2, 2);
  BakeOcclusion(floor, Bvh(floor + Box({4, 0.1F, 4}).Move({0, 0.2F, 0})));
  // The middle vertex lies under the slab and the others are out at the rim, 10 away. Comparing
  // two truths fails both when the middle stays bright and when another vertex darkens.
  for (const Vertex& vertex : floor.vertices) EXPECT_EQ(vertex.color.r < 0.7F, vertex.position == kZero);
}

TEST(ForgeKit, ModelsAreRightHandedGltfAndComeBackAsTheyWere) {
  const Path file = TemporaryFile("mannequin.glb");
  const Animation raise{"raise", {{.node = "RightArm", .times = {0, 1}, .rotations = {kNoRotation, Euler(0, 0, 90)}}}};
  WriteModel(file, Mannequin(), {raise});

  tinygltf::Model gltf;
  std::string error, warning;
  ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning, file)) << error;
  EXPECT_EQ(gltf.meshes.at(1).name, "Body.far");
  EXPECT_EQ(gltf.animations.at(0).channels.at(0).target_node, gltf.skins.at(0).joints.at(int(Bone::RightArm)));
  // The right hand has positive x in the engine. glTF is right-handed, so the file must hold it
  // mirrored, with even its largest x below zero.
  EXPECT_LT(gltf.accessors.at(gltf.meshes[0].primitives.at(0).attributes.at("POSITION")).maxValues.at(0), 0);

  Node figure = ReadModel(file);
  std::filesystem::remove(file);
  // Halfway through, the arm has turned 45 of its 90 degrees, which must bring it level, straight
  // out to the right.
  ApplyAnimation(figure, raise, 0.5F);
  const Mesh hand = Merged(figure);
  const Vec3 level = BindPosition(Bone::RightArm) + kRight * (kUpperArmLength + kForearmLength);
  EXPECT_LT(Distance(hand.Measure().Centre(), level), 1e-4F);
  // One hand is 0.1 cubed, or 0.001. Had the far copy been merged as well, this would be 0.002.
  EXPECT_NEAR(Volume(hand), 0.001F, 1e-4F);
  EXPECT_NEAR(hand.vertices[0].color.r, Hex(0x804020).r, 1e-4F);
}

TEST(ForgeKit, BrokenModelsAreRefused) {
  const Path file = TemporaryFile("broken.glb");
  EXPECT_THROW(WriteModel(file, {.name = "A", .extras = "{oops"}), EngineError);
  EXPECT_THROW(WriteModel(file, Mannequin().Find("Body")), EngineError);
  EXPECT_THROW(WriteModel(file, Mannequin(), {{"wag", {{"Tail", {0}, {kZero}}}}}), EngineError);
  // Comes last, because the refused writes above must not have left a readable model behind.
  EXPECT_THROW(ReadModel(file), EngineError);
}

TEST(ForgeKit, PhotographsShowTheModelUnmirroredOnAClearBackground) {
  const Mesh redOnTheRight = Box(kOne).Paint(Hex(0xff0000)).Move(kRight) + Box(kOne).Paint(Hex(0x0000ff)).Move(-kRight);
  const Node model{"Pair", {{redOnTheRight}}};
  const Size size{60, 30};
  const Image picture = Photograph(model, {.size = size, .view = Framing(model, size, 0, 0)});
  EXPECT_GT(picture.At(50, 15).r, picture.At(50, 15).b + 0.3F);
  EXPECT_GT(picture.At(10, 15).b, picture.At(10, 15).r + 0.3F);
  // The boxes span 0.5 to 1.5 on either side, so the middle column looks through the gap between
  // them.
  EXPECT_EQ(picture.At(30, 15).a, 0);
  EXPECT_EQ(picture.At(1, 15).a, 0);
}

}  // namespace
}  // namespace forge
