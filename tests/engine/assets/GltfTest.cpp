/*
 * Builds small glTF files in memory, alters their JSON and checks what the reader makes of them or
 * which error it gives. A test changes model.json, then either ReadBytes parses the result
 * directly or Ship writes it as an asset, to be loaded by name through the cache and the
 * templates. Order matters, because both take the model as it stands at that moment.
 */
#include <random>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ModelTemplate.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestModel.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class GltfTest : public WorldTest {
 protected:
  GltfTest() { world.templates.readModel = ReadModelTemplate; }

  static Gltf ReadBytes(const std::string& bytes) {
    // The vector holds just the bytes, without the string's closing zero, so that a read past the
    // end leaves the allocation, where a memory checker can notice it.
    const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
    return ReadGltf(exact, "Models/Test.glb");
  }
  void Ship() { assets.Write("Models/Test.glb", model.Bytes()); }
  void Animate() {
    const int times = model.AddFloats("SCALAR", 2, {0, 1});
    const int places = model.AddFloats("VEC3", 2, {0, 0, 0, 3, 4, 5});
    model.json["animations"] = Json::parse(R"([{"name": "Walk", "extras": {"loop": true},
        "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}])");
    model.json["animations"][0]["samplers"][0] = {{"input", times}, {"output", places}};
  }

  TestModel model;
};

TEST_F(GltfTest, MirrorsPlacesTurnsTrianglesAndClipsAlike) {
  model.json["nodes"][1]["translation"] = {1, 2, 3};
  model.json["nodes"][1]["rotation"] = {0, std::sqrt(0.5), 0, std::sqrt(0.5)};           // takes +Z to the file's +X
  // A glTF matrix is listed column by column: the third column, 1, 0, 0, is where +Z goes, and the
  // last holds the place 1, 2, 3.
  model.json["nodes"][2]["matrix"] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 2, 3, 1};  // the same
  Animate();
  const Gltf file = ReadBytes(model.Bytes());

  for (const GltfNode& node : {file.nodes[1], file.nodes[2]}) {
    EXPECT_EQ(node.position, Vec3(-1, 2, 3));
    EXPECT_LT(Distance(node.rotation * kForward, -kRight), 1e-5F);
  }
  const Mesh& mesh = *file.nodes[1].mesh;
  EXPECT_EQ(mesh.vertices[0].position, kRight);
  const auto corner = [&](int i) { return mesh.vertices[mesh.indices[i]].position; };
  // Mirroring one axis reverses the sense in which a triangle's corners run, so the order of the
  // indices is checked too, through the cross product of two edges.
  EXPECT_EQ(Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0))), kForward);
  EXPECT_EQ(mesh.far->indices.size(), 3U);
  EXPECT_EQ(file.animations[0].channels[0].values[1], Vec4(-3, 4, 5, 0));
  EXPECT_EQ(Json::parse(file.animations[0].extras)["loop"], true);
}

TEST_F(GltfTest, ReadsColoursAndMaterialsAndSharesAPictureOutsideTheFile) {
  Texture({1, 1}, Texture::Format::Rgba, {255, 0, 0, 255}).Save(assets.path / "Textures/Atlas.png");
  // Four vertices with four channels each. Colour goes from linear to sRGB, 1.055 * 0.216^(1/2.4)
  // - 0.055 = 0.502, which is 128 of 255; alpha stays linear, 0.216 * 255 = 55.
  const int colors = model.AddFloats("VEC4", 4, std::vector(16, 0.216F));
  model.json["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"] = colors;
  model.json.merge_patch(Json::parse(R"({"images": [{"uri": "../Textures/Atlas.png"}], "textures": [{"source": 0}],
      "materials": [{"alphaMode": "BLEND", "extras": {"shine": 0.5},
                     "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}]})"));
  const MeshPtr mesh = ReadBytes(model.Bytes()).meshes[0];

  EXPECT_EQ(mesh->vertices[0].color, glm::u8vec4(128, 128, 128, 55));
  const Material& material = mesh->parts[0].material;
  EXPECT_EQ(material.shine, 0.5F);
  EXPECT_EQ(material.blend, Blend::Transparent);
  // The uri counts from Models/, so it must lead to the very texture that this name gives and not
  // to a second copy.
  EXPECT_EQ(material.texture, LoadTexture("Textures/Atlas"));
  EXPECT_EQ(material.texture->At(0, 0), (Color{1, 0, 0, 1}));
}

TEST_F(GltfTest, SaysWhatIsWrongWithAFile) {
  model.json["nodes"][1]["skin"] = 0;
  const Json sound = model.json;
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"/accessors/0/count", 5, "does not fit its buffer view"},
      {"/accessors/0/count", 3, "beyond the last vertex"},
      {"/accessors/1/count", 3, "NORMAL has 3 values"},
      {"/bufferViews/0/byteOffset", 100000, "does not fit its buffer"},
      {"/nodes/3/children", Json::array({0}), "its own ancestor"},
      {"/nodes/3/children", Json::array({1}), "two parents"},
      {"/meshes/0/primitives/0/attributes/TEXCOORD_0", 0, "texture coordinates outside 0 to 1"},
      {"/nodes/1/mesh", 7, "no mesh 7"},
      {"/nodes/1/scale", {1e30, 1, 1}, "far too large"},
      {"/skins/0/joints", Json::array({2}), "does not fit the skin"}};
  for (const auto& [place, value, message] : cases) {
    // Every case starts again from the sound model, so that just one value is wrong at a time.
    model.json = sound;
    model.json[Json::json_pointer(place)] = value;
    const std::string error = ErrorOf([&] { ReadBytes(model.Bytes()); });
    EXPECT_TRUE(error.starts_with("Models/Test.glb: ") && error.find(message) != std::string::npos) << error;
  }
}

TEST_F(GltfTest, NoDamageDoesWorseThanAnError) {
  model.json["nodes"][1]["skin"] = 0;
  Animate();
  const std::string bytes = model.Bytes();
  const Json sound = model.json;
  const Json values = sound.flatten();
  // Walks over a flattened copy, because model.json itself is overwritten in the loop.
  for (const auto& [place, value] : values.items()) {
    for (const Json& wrong :
         {Json(-1), Json(0), Json(3), Json(5121), Json(1 << 30), Json(1LL << 62), Json("x"), Json()}) {
      model.json = sound;
      model.json[Json::json_pointer(place)] = wrong;
      // The result is ignored: some of these values may still make a readable file, and the test
      // asks only that reading ends in success or in an error that can be caught.
      ErrorOf([&] { ReadBytes(model.Bytes()); });
    }
  }
  std::mt19937 random(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    EXPECT_NE(ErrorOf([&] { ReadBytes(bytes.substr(0, i)); }), "no error");
    std::string damaged = bytes;
    // The random byte may equal the old one, so no error is demanded of it. The fixed seed repeats
    // the same damage in each run.
    damaged[i] = char(random());
    ErrorOf([&] { ReadBytes(damaged); });
  }
}

TEST_F(GltfTest, AModelBecomesObjectsWithItsExtrasAndEachCopyHasItsOwnMaterials) {
  model.json["nodes"][0]["extras"] = {{"tag", "Prop"}};
  model.json["nodes"][1] = {{"name", "Head"}, {"mesh", 0}, {"extras", {{"MeshRenderer", {{"shadow", "None"}}}}}};
  model.json["nodes"][2]["name"] = "Head";
  Ship();
  const auto plain = Make(R"({"model": "Test"})");
  const auto gold = Make(R"({"model": "Test", "at": {"Head": {"MeshRenderer": {"material": {"metal": 1}}}}})");

  EXPECT_EQ(plain->tag, "Prop");
  ASSERT_EQ(plain->ChildCount(), 2);
  EXPECT_EQ(plain->ChildAt(1).name, "Head");
  EXPECT_EQ(plain->ChildAt(1).ChildAt(0).Position(), Vec3(0, 2, 0));
  const auto renderer = plain->FindInTree<MeshRenderer>();
  EXPECT_EQ(renderer->shadow, Shadow::None);
  // Metal stays 0 here though the other copy sets it to 1: materials belong to each object, while
  // the mesh is shared.
  EXPECT_EQ(renderer->materials[0].metal, 0);
  EXPECT_EQ(gold->FindInTree<MeshRenderer>()->materials[0].metal, 1);
  EXPECT_EQ(gold->FindInTree<MeshRenderer>()->mesh, renderer->mesh);
}

TEST_F(GltfTest, AModelIsReleasedOnlyWhenNothingUsesOrHasJustAskedForIt) {
  Ship();
  // A weak pointer, so that the test does not keep the model alive; the owner that the call
  // returns is gone after this statement.
  const std::weak_ptr<const Gltf> watched = LoadGltf("Models/Test");
  ReleaseUnusedAssets();
  // The first release after a request spares the model, which covers the time between loading it
  // and putting it to use.
  EXPECT_FALSE(watched.expired());

  const auto object = Make(R"({"model": "Test"})");
  ReleaseUnusedAssets();
  // Called twice, so that the recent request no longer protects the model and only its use by the
  // object can.
  ReleaseUnusedAssets();
  EXPECT_EQ(watched.use_count(), 2);

  object->Destroy();
  Frames(1);
  ReleaseUnusedAssets();
  EXPECT_TRUE(watched.expired());
}

TEST_F(GltfTest, AMissingOrDamagedPictureIsNamed) {
  // The signature is right but no picture follows, so the decoder has to refuse it and not the
  // search for the file.
  assets.Write("Textures/Torn.png", "\x89PNG\r\n\x1a\n torn");
  EXPECT_EQ(ErrorOf([] { LoadTexture("Textures/Torn"); }), "Textures/Torn.png: not a picture");
  EXPECT_EQ(ErrorOf([] { LoadTexture("Textures/Absent"); }), "Textures/Absent.png: no such asset");
}

}  // namespace
}  // namespace engine
