#pragma once

#include "kit/Kit.h"

namespace forge {

enum class Detail { Far, Crowd, Hero };

// What a piece of cloth or paint covers of a form: at each angle, a stretch of its length. Angles rise along the list;
// 0 is the front and 90 the outer side.
struct Span {
  float degrees, from, to;
};
using Cut = std::vector<Span>;

Cut Band(float from, float to, float firstDegrees = -180, float lastDegrees = 180);
// Adds the left half to a cut of the right half that starts at the front.
Cut BothSides(const Cut& right);
// Adds the left half to a cut of the right half that ends at the back: an open jacket.
Cut RoundTheBack(const Cut& right);
// An oval about `centre` (degrees, length); `slant` raises its outer end.
Cut Spot(Vec2 centre, Vec2 radii, float slant = 0);
// Tears the `from` and `to` edges by up to so much.
Cut Ragged(const Cut& cut, float fromDepth, float toDepth, float stepDegrees = 30);

struct Slice {
  float at;                  // along the form
  float width, front, back;  // from its axis
  Detail needs = Detail::Far;
  float outwards = 0;
};

// A trunk, limb or head lofted from slices. It has no triangles of its own: skin and clothes are cut from it, so that
// they fit each other and bend alike.
class Form {
 public:
  struct Plan {
    std::vector<Slice> slices;
    int sides;
    Detail detail;
    std::function<Weights(Vec3)> weights;
    float squareness = 2;
    std::function<float(float degrees, float at)> relief;
    Vec3 origin, axis = kUp, side = kRight;
  };

  explicit Form(Plan plan);

  Vertex At(float degrees, float at, float lift = 0) const;
  // A surface `lift` above the form.
  Mesh Cover(const Cut& cut, Color color, float lift = 0) const;
  // The same with edges that reach down to the form, which give it thickness.
  Mesh Layer(const Cut& cut, Color color, float lift) const;
  // Sets a thing on the surface, its +Z outwards and its +Y along the form.
  Mesh Place(Mesh thing, float degrees, float at, float lift = 0) const;

 private:
  Vec3 PointOf(int row, int column) const;
  Vec3 NormalOf(int row, int column) const;
  std::vector<Span> Columns(const Cut& cut) const;
  std::vector<Vertex> Column(const Span& span, float lift) const;
  Mesh Edge(const std::vector<Vertex>& border, float depth) const;

  Plan plan;
  float handedness;
};

}  // namespace forge
