/*
 * Stages and photographs the poster. MakePoster gathers the chunks around the tram stop and moves
 * them so that the stop is the origin, which is the space kView is given in. It then adds the hero
 * and the horde, both placed relative to the camera, and writes the picture.
 */
#include <fmt/core.h>

#include "clips/Rig.h"
#include "clips/Stances.h"
#include "kit/Photograph.h"
#include "survey/Survey.h"

// The start screen's picture: John in the old town at dusk, with the horde at his back.
namespace forge {
namespace {

constexpr Size kPosterSize{1334, 750};
constexpr float kSceneRadius = 110;
// The camera stands low and looks up by about 6 degrees, a rise of 2.15 over a distance of 20.
constexpr View kView{.eye = {0, 0.95F, 8}, .target = {0, 3.1F, 28}, .fov = 40};
constexpr Lighting kDusk{.sunDirection = {0.27F, -0.45F, 0.85F},
                         .sun = Hex(0xffcf9c),
                         .sunStrength = 1.15F,
                         .sky = Hex(0x7c84b4),
                         .ground = Hex(0x584458),
                         .rim = Hex(0x8a5a48),
                         .fog = Hex(0x6a3348),
                         .fogStart = 6,
                         .fogEnd = 62};

struct Extra {
  const char* figure;
  float x, z;  // from the camera
  float scale = 1;
};

constexpr Extra kHorde[] = {
    {"10001", 1.9F, 3.9F},  {"20001", 0.75F, 5},      {"20002", 2.9F, 5.6F},  {"30001", 2.65F, 7.6F, 1.8F},
    {"10002", -0.2F, 6.4F}, {"20003", 4.3F, 8, 1.1F}, {"10003", -3.3F, 6.2F}, {"20004", -0.9F, 10, 1.4F},
    {"10004", 0.6F, 9},     {"10005", -4.3F, 9},      {"10006", -2, 8.6F},    {"10003", 2.1F, 12},
    {"10001", -2.6F, 13},   {"10002", 4.9F, 12},      {"10006", 0.2F, 14},    {"10004", -5, 13.5F},
};

Node Figure(const Path& assets, std::string_view name, const Pose& pose) {
  return Posed(ReadModel(assets / fmt::format("Models/Figures/{}.glb", name)), pose);
}

Node Hero(const Path& assets) {
  Node john = Figure(assets, "John", GunLowered().Head(2, -14));
  // The gun is hung on the hand after posing, so it takes the place the pose gave to RightHold.
  john.Find("RightHold").Add(ReadModel(assets / "Models/Weapons/ak47.glb"));
  john.position = Flat(kView.eye) + Vec3(-1, 0, 2.75F);
  john.rotation = Euler(0, 150, 0);
  return john;
}

Node Zombie(const Path& assets, const Extra& extra, bool mirrored) {
  const Pose lurching = Grasping().Feet({{-0.16F, 0, 0.26F}, 0, -4}, {{0.16F, 0, -0.26F}, 25, 10}).Head(-4, 0, 12);
  Node zombie = Figure(assets, extra.figure, mirrored ? Mirrored(lurching) : lurching);
  zombie.position = Flat(kView.eye) + Vec3(extra.x, 0, extra.z);
  // A figure straight ahead is turned by 180 to face back towards the camera, and the turn grows
  // with its distance to the side. The first of the horde, at 1.9 and 3.9, gets about 37 degrees
  // more.
  zombie.rotation = Euler(0, 180 + 75 * extra.x / extra.z, 0);
  zombie.scale = Vec3(extra.scale);
  return zombie;
}

void MakePoster(const Path& assets) {
  const Place place = Survey::Read(assets / kSurveyFile).places.at("TramStop");
  const Node district = ReadModel(assets / kTownModels / (place.district + ".glb"));
  Node scene;
  for (const Node& chunk : district.Find("Chunks").children) {
    // Add returns the node now in the scene, so the shift changes that one and leaves the district
    // as it was.
    if (Distance(chunk.position, place.origin) < kSceneRadius) scene.Add(chunk).position -= place.origin;
  }
  const auto cast = [&](const Node& figure) { scene.Add({.parts = Flatten(figure)}); };
  cast(Hero(assets));
  // The flag flips before each use, so the first zombie is mirrored, the second is not, and so on.
  // Adding an entry in the middle swaps the pose of those after it.
  for (bool mirrored = false; const Extra& extra : kHorde) cast(Zombie(assets, extra, mirrored = !mirrored));
  const Shot shot{.size = kPosterSize, .view = kView, .lighting = kDusk, .top = Hex(0x1b1633), .bottom = Hex(0xff6a30)};
  WritePng(assets / "Sprites/poster.png", Photograph(scene, shot));
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::MakePoster); }
