/*
 * Draws firearms from simple parts and turns them into nodes. The drawing methods shape parts in
 * millimetres and end in Add, which shades a part, maps it onto the skin and merges it into the
 * one mesh. Muzzle and EjectionPort also record the points that Build turns into FirePoint and
 * ShellPoint, so they have to run before it. Weapon looks up the design by the skin's weapon and
 * builds it with that skin.
 */
#include "objects/Gun.h"

#include <map>

namespace forge {
namespace {

constexpr float kScopeAxis = 160;
constexpr float kUndersideShade = 0.78F;
constexpr float kFlatShade = 0.9F;  // leaves the bevels lighter, like worn edges

Vec3 Side(Vec2 place, float x = 0) { return {x, place.y, place.x}; }

Outline Between(Vec2 a, Vec2 b) { return {a, {b.x, a.y}, b, {a.x, b.y}}; }

Mesh Disc(float radius) { return Polygon(Oval(Vec2(radius), 8)); }

}  // namespace

void Gun::Add(Finish finish, Mesh part) {
  // The vertices' own shade keeps the parts apart when the whole gun is gilded.
  const float shade = finish == Recess ? 0.35F : finish == Metal ? 0.94F : 1;
  // Replaces the colours the part came with. A normal whose sideways share is between 0.4 and 0.9
  // belongs to a bevel and escapes kFlatShade; a flat Metal face gets 0.94 * 0.9 = 0.846.
  part.Paint([&](const Vertex& vertex) {
    const float sideways = std::abs(vertex.normal.x);
    return Shade(kWhite, shade * (sideways > 0.4F && sideways < 0.9F ? 1 : kFlatShade));
  });
  if (finish != Lens) part.Gradient(kUndersideShade);
  // SkinUv is given the position in millimetres, so a part must already stand in its final place
  // when it is added.
  mesh += part.MapUv([&](const Vertex& vertex) { return SkinUv(finish, vertex.position); });
}

void Gun::Slab(Finish finish, const Outline& outline, float width) {
  Add(finish, ExtrudeSide(outline, width, width * (finish == Furniture ? 0.2F : 0.13F)));
}

void Gun::Block(Finish finish, Vec2 corner, Vec2 opposite, float width) {
  Add(finish, ExtrudeSide(Between(corner, opposite), width));
}

void Gun::Pipe(Finish finish, float y, const std::vector<Vec2>& profile) {
  Add(finish, Turned(profile, 10).Move(kUp * y));
}

void Gun::Marks(Finish finish, const Outline& outline, float width, int count, Vec2 step) {
  // The turn makes the polygon face +X, with its x along the gun. It stands 0.8 clear of the
  // surface, at 18.3 for a width of 35, and Mirror adds the left side.
  const Mesh mark = Polygon(outline).Turn({0, -90, 0}).Move(kRight * (width / 2 + 0.8F));
  Add(finish, Row(mark, count, Side(step)).Mirror());
}

void Gun::Slots(Vec2 corner, Vec2 opposite, float width, int count, float step) {
  Marks(Recess, Between(corner, opposite), width, count, {step, 0});
}

void Gun::Pins(const std::vector<Vec2>& places, float width) {
  for (const Vec2& place : places) {
    Outline head = Oval({4.5, 4.5}, 6);
    for (Vec2& point : head) point += place;
    Marks(Trim, head, width);
  }
}

void Gun::PistolGrip() {
  Slab(Furniture, {{-22, 56}, {34, 56}, {26, 20}, {20, 6}, {6, -46}, {8, -60}, {-38, -56}, {-42, -44}, {-16, 26}}, 35);
}

void Gun::Trigger(float top) {
  const std::vector<Vec3> guard{{0, -30, 20}, {0, -40, 36}, {0, -40, 76}, {0, -26, 88}, {0, 6, 88}};
  Add(Metal, Sweep(Rectangle({15, 6}), guard).Move(kUp * top));
  Add(Trim, ExtrudeSide({{42, 4}, {54, 4}, {52, -14}, {60, -30}, {44, -18}}, 8).Move(kUp * top));
}

void Gun::CurvedMagazine(Vec2 top, Vec2 section, float length, float bend) {
  constexpr int kSteps = 5;
  // bend must not be 0, since the radius is the arc's length divided by its angle. A length of 180
  // and a bend of 30 give a radius of 344, and the bottom lies 172 below the top and 46 in front
  // of it.
  const float radius = length / glm::radians(bend);
  // along goes from 0 at the top to 1 at the bottom; across is -0.5 at the back and 0.5 at the
  // front.
  const auto at = [&](float along, float across) {
    const float angle = glm::radians(bend) * along;
    return top + Vec2(radius, 0) - Vec2(std::cos(angle), std::sin(angle)) * (radius - across * section.y);
  };
  const auto strip = [&](float from, float to, float back, float front) {
    Outline outline;
    // Down the back edge and up the front one, so that the outline does not cross itself.
    for (int i = 0; i <= kSteps; ++i) outline.push_back(at(Lerp(from, to, float(i) / kSteps), back));
    for (int i = kSteps; i >= 0; --i) outline.push_back(at(Lerp(from, to, float(i) / kSteps), front));
    return outline;
  };
  Slab(Magazine, strip(0, 1, -0.5F, 0.5F), section.x);
  for (const float rib : {-0.2F, 0.16F}) Marks(Metal, strip(0.2F, 0.9F, rib - 0.03F, rib + 0.05F), section.x);
  Add(Metal, ExtrudeSide({at(0.98F, -0.56F), at(0.98F, 0.56F), at(1.04F, 0.56F), at(1.04F, -0.56F)}, section.x + 5));
}

void Gun::Rail(float from, float to, float y) {
  constexpr float kPitch = 26;
  Block(Metal, {from, y - 4}, {to, y + 5}, 20);
  const Mesh tooth = BoxBetween({-12, y + 4, from}, {12, y + 11, from + kPitch * 0.6F});
  // A tooth is 0.6 of a pitch long and counts only if it fits: a rail of 200 gets int(7.69 + 0.4)
  // = 8 teeth, the last ending at 197.6. Their undersides, mostly sunk in the bar, are dropped.
  Add(Metal, Row(tooth, int((to - from) / kPitch + 0.4F), kForward * kPitch).Keep([](const Vertex& face) {
    return face.normal.y > -0.5F;
  }));
}

void Gun::RingSight(Vec2 middle, float radius) {
  const float inner = radius - 4;
  const Mesh hood = Lathe({{inner, -8}, {radius, -8}, {radius, 8}, {inner, 8}, {inner, -8}}, 8);
  Add(Metal, Mesh(hood).Turn({90, 0, 0}).Move(Side(middle)));
  Block(Trim, middle - Vec2(3, radius), middle + Vec2(3, 0), 4);
}

void Gun::Scope(float front, float bellRadius) {
  // front has to exceed 120, or the tube between 30 and front - 90 would run backwards.
  const float turret = front * 0.4F;
  Pipe(Receiver, kScopeAxis,
       {{-30, 22}, {10, 22}, {30, 15}, {front - 90, 15}, {front - 50, bellRadius}, {front, bellRadius}});
  Pipe(Metal, kScopeAxis, {{-40, 24}, {-26, 24}});
  Pipe(Trim, kScopeAxis, {{front - 8, bellRadius + 2}, {front + 2, bellRadius + 2}});
  // Each lens stands 1 outside the end of its ring; the front one is turned to face forwards.
  Add(Lens,
      Disc(18).Move({0, kScopeAxis, -41}) + Disc(bellRadius - 3).Turn({0, 180, 0}).Move({0, kScopeAxis, front + 3}));
  const Mesh knob = Cylinder(11, 31, 6);
  Add(Trim, (knob + Mesh(knob).Turn({0, 0, -90})).Move({0, kScopeAxis, turret}));
  for (const float z : {turret - 36, turret + 36}) {
    Pipe(Metal, kScopeAxis, {{z - 8, 20}, {z + 8, 20}});
    Block(Metal, {z - 8, 100}, {z + 8, 146}, 18);
  }
}

void Gun::BoltAction() {
  Pipe(Receiver, 94, {{10, 18}, {190, 18}, {205, 14}});
  Pipe(Trim, 96, {{-22, 8}, {-14, 12}, {12, 13}});
  Add(Trim, Tube({{10, 100, 30}, {36, 101, 30}, {50, 88, 30}}, 5, 5) + Ellipsoid(Vec3(12), 6, 4).Move({53, 84, 30}));
  EjectionPort({110, 100}, 33);
}

void Gun::EjectionPort(Vec2 middle, float width) {
  // A second call moves the point, so the last port drawn decides where ShellPoint goes.
  shellPoint = Side(middle, width / 2);
  Add(Recess, Box({3, 17, 66}).Move(shellPoint));
  Add(Trim, Box({5, 11, 56}).Move(shellPoint + kForward * 2.0F));
}

void Gun::Muzzle(Vec2 place, float radius) {
  firePoint = Side(place);
  Add(Recess, Disc(radius).Turn({0, 180, 0}).Move(firePoint + kForward));
}

Node Gun::Build(const GunSkin& skin) const {
  // Scaled first because the reach of 0.035 is in metres. It is a copy, so the Gun stays in
  // millimetres and the two points are converted separately.
  Mesh body = Mesh(mesh).Scale(kMillimetre);
  BakeOcclusion(body, {.reach = 0.035F, .strength = 0.4F, .frontsOnly = true});
  const Material paint{.name = "Skin", .texture = std::make_shared<Image>(SkinTexture(skin)), .shine = 0.35F};
  Node gun{skin.weapon, {{body, paint}}};
  gun.Add({.name = "FirePoint", .position = firePoint * kMillimetre});
  gun.Add({.name = "ShellPoint", .position = shellPoint * kMillimetre, .rotation = Euler(-25, 90, 0)});
  return gun;
}

Node Weapon(const GunSkin& skin) {
  static const std::map<std::string, Gun (*)()> designs{{"mp5", Mp5},   {"benelli", Benelli}, {"m416", M416},
                                                        {"ak47", Ak47}, {"ak47_gold", Ak47},  {"kar98k", Kar98k},
                                                        {"svd", Svd},   {"m24", M24},         {"pistol", Pistol}};
  // at throws std::out_of_range for a weapon that is not listed. ak47 and ak47_gold share a design
  // and differ by skin alone.
  return designs.at(skin.weapon)().Build(skin);
}

}  // namespace forge
