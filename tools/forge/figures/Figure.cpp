/*
 * Turns a design into a model node. Dressed runs the design's own function on a fresh figure,
 * seats the head, then bakes shadows and dirt into the vertex colours. BuildFigure does this once
 * for a hero, and a second time one level coarser for anyone else. A zombie keeps head and cap as
 * separate nodes under the head bone; for the others they are merged into the body.
 */
#include "figures/Figure.h"

#include <utility>

namespace forge {
namespace {

constexpr Occlusion kBodyOcclusion{
    .reach = 0.24F, .strength = 0.8F, .rays = 48, .shadow = Hex(0x241c30), .frontsOnly = true};
constexpr Occlusion kFaceOcclusion{
    .reach = 0.06F, .strength = 0.45F, .rays = 48, .shadow = Hex(0x502830), .frontsOnly = true};
constexpr Vec3 kHeadSeat{0, -0.012F, 0.004F};
constexpr Color kDirt = Hex(0x847460);

// Darker towards the ground and on undersides, and never quite even, so that the eye goes to head and shoulders.
Color Weathered(const Vertex& vertex, float grime) {
  // With no dirt, brightness is about 0.78 at the ground and 0.88 at a height of 1; the ramp adds
  // more from 1.1 upwards.
  const float height = Lerp(0.78F, 0.88F, vertex.position.y) + 0.12F * Ramp(1.1F, 1.45F, vertex.position.y);
  const float dirt = grime * Ramp(0.15F, 0.8F, Noise(vertex.position * 9.0F));
  const Color wear = Shade(Lerp(kWhite, kDirt, dirt), height * (1 + 0.1F * vertex.normal.y));
  // Alpha is the share of wear: at 0 a vertex keeps its own colour.
  return vertex.color * Lerp(kWhite, wear, vertex.color.a);
}

Figure Dressed(const Design& design, Detail detail) {
  Figure figure(design.physique, design.skin, detail);
  design.dress(figure);
  const Vec3 joint = BindPosition(Bone::Head);
  for (Mesh* mesh : {&figure.head, &figure.cap}) {
    // Shortens the face below the eyes only. With a face of 0.9, a point 0.1 below them rises by
    // 0.01.
    mesh->Warp([&](Vec3 point) { return point + kUp * std::max(0.0F, kEyes - point.y) * (1 - design.physique.face); });
    // Scales about the neck joint, so the head stays on the neck whatever its size.
    mesh->Move(-joint).Scale(design.physique.head).Move(joint + kHeadSeat).Bind(Bone::Head);
  }

  // The head shades the body, but head and cap are baked alone, so neither carries a shadow of
  // something it may part from.
  BakeOcclusion(figure.body, Bvh(figure.body + figure.head), kBodyOcclusion);
  BakeOcclusion(figure.head, kFaceOcclusion);
  BakeOcclusion(figure.cap, kFaceOcclusion);
  const float grime = design.role == Role::Zombie ? 0.62F : 0.16F;
  for (Mesh* mesh : {&figure.body, &figure.head, &figure.cap}) {
    mesh->Paint([=](const Vertex& vertex) { return Weathered(vertex, grime); });
  }
  // Merging comes last because the head needs its own occlusion. The exchange leaves both meshes
  // empty, and so BuildFigure adds no detachable nodes.
  if (design.role != Role::Zombie) figure.body += std::exchange(figure.head, {}) + std::exchange(figure.cap, {});
  return figure;
}

// Its origin is its own middle, so that it tumbles well once it is off.
Node Detachable(std::string name, Mesh near, Mesh far) {
  // Both levels are moved by the middle of the near one, or the head would jump when they swap.
  const Vec3 middle = near.Measure().Centre();
  return {.name = std::move(name),
          .parts = {{near.Move(-middle)}},
          .position = middle - BindPosition(Bone::Head),
          .farParts = {{far.Move(-middle)}}};
}

}  // namespace

Figure::Figure(const Physique& physique, Color skin, Detail detail)
    : physique(physique),
      skin(skin),
      detail(detail),
      trunk(TrunkForm(physique, detail)),
      arm(ArmForm(physique, detail)),
      leg(LegForm(physique, detail)),
      skirt(SkirtForm(physique, detail)),
      skull(HeadForm(physique, detail)) {}

Node BuildFigure(const Design& design) {
  const Figure near = Dressed(design, design.detail);
  Node model{design.id};
  Node& headBone = model.Add(SkeletonNodes()).Find("Head");
  Node& body = model.Add({.name = "Body", .parts = {{near.body}}, .skinned = true});
  if (design.role == Role::Hero) return model;

  // One level down, so a design that gets here must ask for more than Far.
  const Figure far = Dressed(design, Detail(int(design.detail) - 1));
  body.farParts = {{far.body}};
  if (!near.head.indices.empty()) headBone.Add(Detachable("HeadMesh", near.head, far.head));
  if (!near.cap.indices.empty()) headBone.Add(Detachable("Cap", near.cap, far.cap));
  return model;
}

}  // namespace forge
