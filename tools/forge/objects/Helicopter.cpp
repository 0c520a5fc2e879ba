/*
 * Builds the helicopter as one piece with two rotor children. The mesh functions work in hull
 * centimetres; Placed scales, turns and shifts their sum into metres, and its overload for points
 * does the same for the rotor hubs, so hull and rotors stay together. Doorway, Skid and RocketPod
 * model the right side alone and are mirrored before that, while the other meshes are complete as
 * drawn. The hull itself is a skin stretched over ribs listed from tail to nose.
 */
#include "objects/Objects.h"

// Drawn in centimetres with its nose along +Z and its floor at y 0, and then turned to put its right door before the
// player.
namespace forge {
namespace {

constexpr float kHullUnit = 0.01F;
constexpr float kDoorBack = -135, kDoorFront = 110, kCabinBack = -215;
constexpr Vec3 kMast{0, 335, -50}, kTailHub{26, 290, -770};
constexpr Color kHull = Hex(0x5d7048), kLining = Hex(0x596258), kGlass = Hex(0x3f7496);

struct Rib {
  float z, halfWidth, bottom, top;
};

// A point 100 towards the nose, (0, 0, 100), lands at (-1, 0, -0.72); the right side, +X, comes to
// face +Z.
Vec3 Placed(Vec3 point) { return Euler(0, -90, 0) * point * kHullUnit + Vec3(0, 0, -0.72); }

// Placed(kZero) is the bare offset, so a mesh gets the same transform as a point.
Mesh Placed(Mesh mesh) { return mesh.Scale(kHullUnit).Turn({0, -90, 0}).Move(Placed(kZero)); }

std::vector<Vec3> Ring(const Rib& rib) {
  const Outline half{{0.45, 1}, {0.85, 0.965}, {1, 0.88}, {1, 0.48}, {1, 0.125}, {0.8, 0.02}, {0.4, 0}};
  std::vector<Vec3> ring;
  // Heights are shares of the rib. In the cabin, from -34 to 236, 0.125 gives -0.25 and 0.88 gives
  // 203.6, the lower and upper edge of the doorway.
  for (const Vec2& point : half) ring.emplace_back(point.x * rib.halfWidth, Lerp(rib.bottom, rib.top, point.y), rib.z);
  // The left half follows in reverse, so the ring runs round without a jump and every ring has 14
  // points in the same order.
  for (int i = int(half.size()) - 1; i >= 0; --i) ring.push_back(ring[i] * Vec3(-1, 1, 1));
  return ring;
}

Mesh Hull(const std::vector<Rib>& ribs) {
  std::vector<std::vector<Vec3>> rings;
  for (const Rib& rib : ribs) rings.push_back(Ring(rib));
  return Skin(rings, {.creaseDegrees = 45});
}

Mesh Fuselage() {
  const auto cabin = [](float z) { return Rib{z, 112, -34, 236}; };
  Mesh hull = Hull({{-780, 12, 150, 185},
                    {-610, 22, 122, 186},
                    {-560, 25, 114, 187},
                    {-370, 42, 78, 192},
                    {-290, 88, 0, 222},
                    cabin(kCabinBack),
                    cabin(kDoorBack),
                    cabin(kDoorFront),
                    cabin(135),
                    {205, 106, -33, 226},
                    {214, 104, -32, 220},
                    {295, 88, -26, 112},
                    {345, 62, -14, 84},
                    {372, 26, 8, 56}});
  // Cuts the doorway through both sides. It relies on ribs at kDoorBack and kDoorFront and on
  // their corners near y 0 and 203, which put the edges of faces on its border; move one and the
  // other has to follow.
  hull.Keep([](const Vertex& face) {
    return face.position.z < kDoorBack || face.position.z > kDoorFront || face.position.y < 0 || face.position.y > 203;
  });
  hull.PaintFaces([](const Vertex& face) {
    const Vec3 p = face.position;
    // The limits in z are those of ribs, so the glass covers whole faces: the windscreen lies
    // between the ribs at 214 and 295.
    const bool windscreen = p.z > 214 && p.z < 295 && p.y > 66, side = p.z > 135 && p.z < 205 && p.y > 96 && p.y < 200;
    if (windscreen || side) return Shade(kGlass, 0.7F + p.y / 300);
    if (p.z > -610 && p.z < -560) return kSignalOrange;
    return p.z > 345 ? kIron : Shade(kHull, p.y < 0 ? 0.7F : 1);
  });
  return hull + Tube({{0, 222, 212}, {0, 113, 297}}, 4, 4).Paint(kHull);
}

Mesh Cabin() {
  Mesh cabin = BoxBetween({-112, -8, kDoorBack}, {112, 0, kDoorFront}).Paint(kGunmetal);
  cabin += Row(BoxBetween({-1.5, 0, kDoorBack}, {1.5, 0.8, kDoorFront}).Move({-84, 0, 0}).Paint(kIron), 8, {24, 0, 0});
  cabin += BoxBetween({-100, 216, kDoorBack}, {100, 222, kDoorFront}).Paint(kLining);
  // The walls are 4 thick and centred 2 beyond the doorway, so their inner faces are flush with
  // its ends.
  for (const float z : {kDoorBack - 2, kDoorFront + 2}) cabin += Box({216, 222, 4}).Move({0, 108, z}).Paint(kLining);
  // Seats and box stay left of x 26, which keeps the floor by the right door free.
  cabin +=
      Row(Box({52, 10, 40}, 3).Move({-58, 44, kDoorBack + 20}) + Box({52, 56, 8}, 3).Move({-58, 84, kDoorBack + 4}), 2,
          {58, 0, 0})
          .Paint(Hex(0xa8442c));
  cabin += Box({50, 36, 36}, 3).Move({-50, 18, kDoorFront - 20}).Paint(kOlive);
  return cabin;
}

Mesh Doorway() {
  std::vector<Vec3> frame;
  for (const Vec2& corner : Rounded({{kDoorBack, -6}, {kDoorFront, -6}, {kDoorFront, 205}, {kDoorBack, 205}}, 22, 3))
    frame.emplace_back(110, corner.y, corner.x);
  // The first corner is repeated to close the frame.
  frame.push_back(frame.front());
  Mesh door = Sweep(Rectangle({12, 12}, 3), frame, kRight).Paint(kDarkOlive);
  door += BoxBetween({92, 200, kDoorBack}, {98, 220, kDoorFront}).Paint(kLining);
  door += Stripes({215, 14}, 16, kSignalYellow, kSoot).Turn({90, 90, 0}).Move({98, 1, -12});
  door += Stripes({150, 7}, 18, kSignalYellow, kSoot).Turn({0, 90, 90}).Move({103.5, 100, kDoorBack});
  door += Tube({{106, 105, -130}, {106, 110, -123}, {106, 160, -123}, {106, 165, -130}}, 1.5F).Paint(kSignalOrange);
  door += BoxBetween({112, 4, -250}, {119, 200, kDoorBack - 8}, 3).Paint(Shade(kHull, 1.1F));
  door += BoxBetween({118, 116, -232}, {120, 180, -160}, 1).Paint(kGlass);
  // The 4 degrees beyond 90 lean the star with the hull, which narrows by 6 over 70 towards the
  // nose.
  return door + StarSign().Scale(56).Turn({0, -94, 0}).Move({111, 48, 168}).Paint(kChalk);
}

Mesh Skid() {
  Mesh skid = Tube({{128, -59, -190}, {128, -59, 190}, {128, -52, 225}, {128, -30, 250}}, 6);
  return (skid + Row(Tube({{70, -22, -130}, {116, -30, -130}, {128, -58, -130}}, 5), 2, {0, 0, 250})).Paint(kIron);
}

// It shows in the corner of the player's view when they look down.
Mesh RocketPod() {
  Mesh pod = Turned({{-250, 14}, {-228, 22}, {-112, 22}, {-100, 19}}, 12).Paint(kHull);
  pod += Row(Turned({{-210, 22.8}, {-202, 22.8}}, 12).Paint(kIron), 2, {0, 0, 62}) +
         Turned({{-126, 22.6}, {-117, 22.6}}, 12).Paint(kSignalYellow);
  pod += Around(Turned({{-101, 5}, {-93, 4.5}, {-83, 0.5}}, 6).Move({0, 12, 0}).Paint(kSignalRed), 6, kForward);
  pod += Beam({-62, 26, -178}, {0, 20, -178}, {52, 9}, 3).Paint(kDarkOlive);
  return pod.Move({176, 52, -16});
}

Mesh EngineAndTail() {
  Mesh parts =
      Hull({{-310, 30, 190, 250}, {-230, 56, 200, 288}, {0, 56, 225, 290}, {70, 36, 225, 250}}).Paint(kDarkOlive);
  parts += Turned({{-360, 23}, {-300, 19}}).Move({0, 228, 0}).Paint(kIron);
  parts += Row(Box({114, 26, 9}).Move({0, 258, -190}).Paint(kSoot), 5, {0, 0, 20});
  // Its top, 285 + 50 = 335, is the height of kMast, where the rotor sits.
  parts += Cone(20, 9, 50, 8).Move({0, 285, kMast.z}).Paint(kGunmetal);
  parts +=
      ExtrudeSide({{-690, 170}, {-760, 320}, {-815, 326}, {-785, 160}, {-800, 110}, {-775, 110}}, 16, 5).Paint(kHull);
  parts +=
      ExtrudeUp({{-125, -680}, {125, -680}, {125, -645}, {0, -620}, {-125, -645}}, 7, 2).Move({0, 152, 0}).Paint(kHull);
  parts += Tube({kTailHub * Vec3(0, 1, 1), kTailHub}, 7).Paint(kIron);
  parts += Ellipsoid(Vec3(8), 6, 4).Move({0, 330, -790}).Paint(Glowing(kSignalRed));
  return parts + Turned({{290, 12}, {312, 15}}).Move({0, -32, 0}).Paint(Glowing(kChalk, 0.8F));
}

Mesh Blades(float length, float width, int count) {
  // The blade starts one width out and its last 12 percent are yellow: with a length of 560 the
  // colour changes at 492.8. The beam, 1.2 widths long, joins it to the hub.
  Mesh blade = BoxBetween({-width / 2, -2, width}, {width / 2, 2, length * 0.88F}).Paint(kIron);
  blade += BoxBetween({-width / 2, -2, length * 0.88F}, {width / 2, 2, length}).Paint(kSignalYellow);
  blade += Beam(kZero, kForward * width * 1.2F, Vec2(width / 3)).Paint(kSteel);
  // Scaled here because rotors do not go through Placed. The hub stays at the origin, so a rotor
  // can spin about its node.
  return (Around(blade, count) + Ellipsoid({width * 0.7F, width * 0.4F, width * 0.7F}, 8, 4).Paint(kGunmetal))
      .Scale(kHullUnit);
}

}  // namespace

Node Helicopter() {
  // Mirror takes just the three right-hand meshes; over the whole sum it would double the parts on
  // the centreline.
  Node craft =
      Piece("Helicopter", Placed(Fuselage() + Cabin() + EngineAndTail() + (Doorway() + Skid() + RocketPod()).Mirror()));
  craft.Add(Piece("Rotor", Blades(560, 36, 4))).position = Placed(kMast);
  // The turn tips the rotor's axis from Y to Z, which is the craft's sideways direction once
  // Placed has turned the hull.
  craft.Add(Piece("TailRotor", Blades(95, 16, 3).Turn({90, 0, 0}))).position = Placed(kTailHub);
  return craft;
}

}  // namespace forge
