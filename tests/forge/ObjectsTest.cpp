/*
 * Checks the finished models and pictures against the data tables that name them, and tests by ray
 * casting that models do not block the player's view. A missing model ends its test with an
 * exception, while a missing sprite is reported by name and the loop goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/Document.h"
#include "engine/core/Files.h"
#include "kit/Kit.h"

namespace forge {
namespace {

class ObjectsTest : public testing::Test {
 protected:
  static Node Load(const std::string& name) { return ReadModel(FindAsset("Models/" + name + ".glb").value()); }
  static void ExpectSprite(const std::string& name) { EXPECT_TRUE(FindAsset("Sprites/" + name + ".png")) << name; }

  // The camera swings about the player's feet. `clear` is the half angle of what must be free round the crosshair.
  static void ExpectFreeSight(const Node& model, Vec3 offset, float pitch, float clear) {
    const Bvh craft(Merged(model));
    const Quat camera = Euler(pitch, 0, 0);
    Outline sight = Oval(Vec2(clear), 8);
    // Eight rays run round the rim of the cone; this adds the crosshair itself.
    sight.emplace_back(0, 0);
    for (const Vec2& angles : sight) {
      // The pitch turns the camera's place as well as its direction, since it swings about the
      // feet.
      const Ray ray{camera * offset, camera * Euler(angles.y, angles.x, 0) * kForward};
      EXPECT_FALSE(craft.Blocks(ray, 20)) << "at pitch " << pitch;
    }
  }

  AssetFolders folders;
};

TEST_F(ObjectsTest, EveryGunOfTheArsenalHasItsIconsAndFiresFromItsMuzzle) {
  const Document arsenal = Document::FromAsset("DataAssets/Arsenal.json");
  for (const Value& row : arsenal.Root().At("arsenalInfos").Items()) {
    const std::string name = row.At("resName").Text();
    if (name.starts_with("prop_")) continue;
    ExpectSprite(name);
    ExpectSprite(name + "_light");
    const Node gun = Load("Weapons/" + name);
    // Forward is +z, so the muzzle must lie within 0.005 of the gun's foremost point.
    EXPECT_NEAR(gun.Find("FirePoint").position.z, Merged(gun).Measure().max.z, 0.005) << name;
    EXPECT_GT(gun.Find("ShellPoint").position.x, 0) << name;
  }
}

TEST_F(ObjectsTest, EverySkinOfTheTableHasItsTextureAndIcon) {
  const Document skins = Document::FromAsset("DataAssets/Skin.json");
  for (const Value& row : skins.Root().At("SkinInfos").Items()) {
    const std::string name = row.At("ResName").Text();
    if (name.empty()) continue;
    ExpectSprite(name);
    EXPECT_TRUE(FindAsset("WeaponsSkin/" + name + ".png")) << name;
  }
}

TEST_F(ObjectsTest, TheHelicopterLeavesTheMiddleOfTheViewFree) {
  const Node helicopter = Load("Objects/Helicopter");
  for (const float pitch : {-5, 0, 10, 20, 30, 45}) ExpectFreeSight(helicopter, {0.6, 1.48, -1.33}, pitch, 8);
}

TEST_F(ObjectsTest, TheMountedGunStaysUnderTheCrosshairAsItFollowsIt) {
  constexpr Vec3 kOffset{0.03, 1.435, -1.1};
  Node gun = Load("Props/prop_3004");
  // A reference into the gun, so turning the head changes the model that the next sight check
  // merges.
  Node& head = gun.Find("Head");
  for (const float pitch : {-15, 0, 10, 20, 30}) {
    // Aims the head from its own pivot at a point 10 ahead of the camera on the crosshair line,
    // because camera and pivot are apart.
    head.rotation = LookRotation(Euler(pitch, 0, 0) * (kOffset + kForward * 10.0F) - head.position);
    ExpectFreeSight(gun, kOffset, pitch, 1);
  }
}

}  // namespace
}  // namespace forge
