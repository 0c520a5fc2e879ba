/*
 * Menu pictures are rendered from finished figures. WritePortraits looks up the design's id in a
 * table of poses, poses the figure once and photographs that same pose for whatever pictures the
 * role needs. Heroes get a full-length picture, a bust and a greyed bust, while other listed
 * designs get the full-length one alone.
 */
#include "figures/Portraits.h"

#include <map>

#include "clips/Rig.h"
#include "clips/Stances.h"

namespace forge {
namespace {

constexpr Size kBustSize{256, 256}, kFullSize{400, 600};
constexpr float kCameraYaw = 198;
constexpr Lighting kLighting{
    .sunDirection = {0.25F, -0.45F, -0.85F}, .sunStrength = 1.15F, .shadowStrength = 0.6F, .rim = Hex(0xa8c4e8)};

struct Sitting {
  std::string id;  // in the tables
  Pose pose;
};

Hand Fist(Vec3 at) { return Free(at, 5, 20, 1); }

// The side is a sign that flips the sideways parts, so one set of numbers serves both hips.
Hand OnHip(float side) {
  return Placed({0.19F * side, 1.03F, 0.06F}, {-0.4F * side, -0.6F, 0.7F}, -kRight * side, 0.3F).Elbow({1, 0, -0.4F});
}

// Most poses start from a shared one and override parts of it, so a change to planted also reaches
// leaning, roaring and the entries built on them. The key is the design's id; the id inside names
// the file, so John becomes roleFull_10001.png.
std::map<std::string, Sitting> Sittings() {
  const Pose planted = Pose()
                           .Shift({0, -0.012F, 0})
                           .Feet({{-0.22F, 0, 0.04F}, 0, -18}, {{0.22F, 0, -0.04F}, 0, 18})
                           .Chest(-3, -6)
                           .Head(2, 8)
                           .Hands(Fist({0.13F, -0.49F, 0.06F}));
  const Pose leaning = planted.Hips({0.05F, -0.012F, 0}, {0, 6, 6}).Chest(-3, 0, -4).Head(2, 8, 4);
  const Pose lurching = Grasping().Head(0, 12, -10);
  const Pose roaring = planted.Shift({0, -0.07F, 0})
                           .Feet({{-0.3F, 0, 0.1F}, 0, -20}, {{0.3F, 0, -0.1F}, 0, 24})
                           .Chest(16)
                           .Head(-4, 10)
                           .Hands(Free({0.28F, -0.32F, 0.22F}, 10, 0, 0.6F));
  return {
      {"John", {"10001", planted}},
      {"Alice", {"10002", leaning.Right(OnHip(kRightSide))}},
      {"Blake", {"10003", planted.Left(Fist({-0.02F, -0.12F, 0.27F}))}},
      {"Hawkins", {"10004", leaning.Left(OnHip(kLeftSide))}},
      {"Carter", {"10005", planted.Hands(OnHip(kLeftSide), OnHip(kRightSide))}},
      {"20001", {"20001", lurching}},
      {"20002", {"20002", roaring.Lean(12, 0, 6).Head(0, 12, -12)}},
      {"20003", {"20003", roaring.Chest(-2)}},
      {"20004", {"20004", roaring}},
      {"30001", {"30001", roaring.Right(Free({0.3F, -0.4F, 0.16F}, 0, -50, 1))}},
      {"30002", {"30002", roaring}},
  };
}

Image Bust(const Node& figure) {
  // The fourth column of the matrix is the head joint's position; the aim is raised 0.07 from
  // there towards the face.
  const Vec3 face = Vec3(WorldMatrix(figure, "Head")[3]) + kUp * 0.07F;
  // The camera stands 1.5 back from the face, turned 8 degrees further than in the full-length
  // view.
  const View view{face - Euler(3, kCameraYaw + 8, 0) * kForward * 1.5F, face, 19};
  return Photograph(figure, {.size = kBustSize, .view = view, .lighting = kLighting, .samples = 3});
}

Image Greyed(Image picture) {
  for (Color& pixel : picture.pixels) {
    // The weights add up to 0.72, not 1, so the result is darker as well as grey: pure white
    // becomes 0.72. Alpha is kept, which preserves the cut-out.
    const float grey = 0.22F * pixel.r + 0.42F * pixel.g + 0.08F * pixel.b;
    pixel = {grey, grey, grey, pixel.a};
  }
  return picture;
}

Image FullLength(const Node& figure) {
  const View view = Framing(figure, kFullSize, kCameraYaw, 4, 22, 0.02F);
  return Photograph(figure, {.size = kFullSize, .view = view, .lighting = kLighting});
}

}  // namespace

void WritePortraits(const Path& folder, const Design& design, const Node& figure) {
  // The table is built on the first call and shared by later ones.
  static const std::map<std::string, Sitting> sittings = Sittings();
  const auto sitting = sittings.find(design.id);
  // A design without an entry is skipped silently.
  if (sitting == sittings.end()) return;
  const std::string file = sitting->second.id + ".png";
  const Node posed = Posed(figure, sitting->second.pose);
  const bool hero = design.role == Role::Hero;
  WritePng(folder / "Sprites" / ((hero ? "roleFull_" : "zombie_") + file), FullLength(posed));
  if (!hero) return;
  // The bust is rendered once and saved in colour; Greyed works on its own copy.
  const Image bust = Bust(posed);
  WritePng(folder / "Sprites" / ("role_" + file), bust);
  WritePng(folder / "Sprites" / ("roleGray_" + file), Greyed(bust));
}

}  // namespace forge
