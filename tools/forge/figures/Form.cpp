/*
 * Samples lofted forms and cuts skin and clothes out of them. A form is a grid whose rows are its
 * slices and whose columns are its sides: PointOf and NormalOf give the corners, and At blends
 * between them. Cover and Layer sample At along the columns of a cut and join neighbouring columns
 * into strips. As all pieces read the same grid, they differ only in their cut and lift. The cut
 * helpers rely on angles that rise along the list.
 */
#include "figures/Form.h"

namespace forge {
namespace {

constexpr float kEdgeShade = 0.72F;

// Needs two spans or more, at different angles. Halfway between {15, 1.25, 1.4} and {27, 1.37,
// 1.47} it gives 1.31 to 1.435; angles outside the cut continue its end segment.
Span SpanAt(const Cut& cut, float degrees) {
  std::size_t next = 1;
  while (next + 1 < cut.size() && cut[next].degrees < degrees) ++next;
  const Span &a = cut[next - 1], &b = cut[next];
  const float t = (degrees - a.degrees) / (b.degrees - a.degrees);
  return {degrees, Lerp(a.from, b.from, t), Lerp(a.to, b.to, t)};
}

bool IsRing(const Cut& cut) { return cut.back().degrees - cut.front().degrees >= 360; }

Cut Reflected(const Cut& cut, float aboutDegrees) {
  // Reversed as well as mirrored, so that the angles still rise: 0..180 about 0 becomes -180..0.
  Cut reflected(cut.rbegin(), cut.rend());
  for (Span& span : reflected) span.degrees = 2 * aboutDegrees - span.degrees;
  return reflected;
}

Cut Joined(Cut first, const Cut& second) {
  // The first span of the second cut repeats the last of the first, so it is skipped.
  first.insert(first.end(), second.begin() + 1, second.end());
  return first;
}

void AddTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c) {
  // Drops triangles without area, which arise wherever a column has been clamped to the edge of a
  // cut.
  if (Length(glm::cross(b.position - a.position, c.position - a.position)) < 1e-8F) return;
  for (const Vertex* corner : {&a, &b, &c}) {
    mesh.indices.push_back(mesh.vertices.size());
    mesh.vertices.push_back(*corner);
  }
}

Mesh Strip(const std::vector<Vertex>& left, const std::vector<Vertex>& right, float handedness) {
  // Swapping the sides reverses the winding, so that forms of either handedness face outwards.
  // Both sides must have equally many vertices.
  if (handedness < 0) return Strip(right, left, 1);
  Mesh strip;
  for (std::size_t i = 1; i < left.size(); ++i) {
    AddTriangle(strip, left[i - 1], right[i - 1], right[i]);
    AddTriangle(strip, left[i - 1], right[i], left[i]);
  }
  return strip;
}

}  // namespace

Cut Band(float from, float to, float firstDegrees, float lastDegrees) {
  return {{firstDegrees, from, to}, {lastDegrees, from, to}};
}

Cut BothSides(const Cut& right) { return Joined(Reflected(right, 0), right); }

Cut RoundTheBack(const Cut& right) { return Joined(right, Reflected(right, 180)); }

Cut Spot(Vec2 centre, Vec2 radii, float slant) {
  Cut spot;
  // The ends keep a fifth of the height, which leaves them blunt. Radii of {16, 0.016} about 0 put
  // columns at -16, -8, 8 and 16.
  for (const Vec2& step : {Vec2(-1, 0.2F), Vec2(-0.5F, 1), Vec2(0.5F, 1), Vec2(1, 0.2F)}) {
    const float middle = centre.y + slant * step.x;
    spot.push_back({centre.x + radii.x * step.x, middle - radii.y * step.y, middle + radii.y * step.y});
  }
  return spot;
}

Cut Ragged(const Cut& cut, float fromDepth, float toDepth, float stepDegrees) {
  const float first = cut.front().degrees, width = cut.back().degrees - first;
  // The step is adjusted to fit a whole number of times. The cut must be at least half a step
  // wide, or there would be none.
  const int steps = int(std::round(width / stepDegrees));
  Cut ragged;
  for (int i = 0; i <= steps; ++i) {
    Span span = SpanAt(cut, first + width * float(i) / float(steps));
    // Only odd points are torn, and never the last, so the two ends of a ring still meet.
    const float tear = i % 2 == 1 && i < steps ? 0.3F + Noise({float(i) * 3.7F, span.from * 31, first}) : 0;
    ragged.push_back({span.degrees, span.from - fromDepth * tear, span.to + toDepth * tear});
  }
  return ragged;
}

// The sign tells whether side, axis and forward are right-handed; winding and normals are both
// corrected by it.
Form::Form(Plan given) : plan(std::move(given)), handedness(glm::cross(plan.side, plan.axis).z > 0 ? 1 : -1) {
  // Rows are counted among the slices that remain, and At needs at least two of them.
  std::erase_if(plan.slices, [&](const Slice& slice) { return slice.needs > plan.detail; });
}

Vec3 Form::PointOf(int row, int column) const {
  // NormalOf asks for rows beyond both ends; clamping gives it the end row again.
  const Slice& slice = plan.slices[std::clamp(row, 0, int(plan.slices.size()) - 1)];
  const float degrees = SignedAngle(360 * float(column) / float(plan.sides));
  const Vec2 way(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  const Vec2 powers = glm::pow(glm::abs(way), Vec2(plan.squareness));
  // A polygon of few sides looks thinner than the curve through its corners.
  const float fullness = 1 / std::sqrt(std::cos(kPi / float(plan.sides)));
  const float relief = plan.relief && slice.width > 0 ? plan.relief(degrees, slice.at) : 0;
  const Vec2 radii = Vec2(slice.width, (slice.front + slice.back) / 2) * fullness + relief;
  // A superellipse: at 45 degrees and equal radii a squareness of 2 reaches 0.707 of the radius
  // each way, and 4 reaches 0.841, nearer to a box.
  const Vec2 point = way * radii / std::pow(powers.x + powers.y, 1 / plan.squareness);
  // Unequal front and back shift the centre: 0.1 and 0.13 give a radius of 0.115 about a point
  // 0.015 behind the axis.
  return plan.origin + plan.axis * slice.at + plan.side * (point.x + slice.outwards) +
         kForward * (point.y + (slice.front - slice.back) / 2);
}

Vec3 Form::NormalOf(int row, int column) const {
  // At a closed tip all columns meet in one point, which leaves no direction round it to take a
  // normal from.
  if (plan.slices[row].width == 0) return row == 0 ? -plan.axis : plan.axis;
  const Vec3 round = Direction(PointOf(row, column - 1), PointOf(row, column + 1));
  const Vec3 along = Direction(PointOf(row - 1, column), PointOf(row + 1, column));
  return Normalized(glm::cross(round, along)) * handedness;
}

// Lengths beyond the ends are extrapolated from the outermost pair of slices, so Column clamps its
// lengths to the span it is given.
Vertex Form::At(float degrees, float at, float lift) const {
  int row = 0;
  while (row + 2 < int(plan.slices.size()) && plan.slices[row + 1].at < at) ++row;
  const float up = (at - plan.slices[row].at) / (plan.slices[row + 1].at - plan.slices[row].at);
  const float columns = degrees / 360 * float(plan.sides);
  // Floor, not truncation, keeps negative angles right: with 12 sides -45 degrees is column -1.5,
  // halfway between -2 and -1.
  const int column = int(std::floor(columns));
  const auto corner = [&](int r, int c) {
    const Vec3 point = PointOf(r, c);
    const Vec3 normal = NormalOf(r, c);
    return Vertex{.position = point + normal * lift, .normal = normal, .weights = plan.weights(point)};
  };
  const auto across = [&](int r) { return Blend(corner(r, column), corner(r, column + 1), glm::fract(columns)); };
  return Blend(across(row), across(row + 1), up);
}

// A cut bends wherever the form does, or it would sink into it.
std::vector<Span> Form::Columns(const Cut& cut) const {
  constexpr float kNearDegrees = 2;
  const float step = 360 / float(plan.sides);
  Cut columns = cut;
  for (int i = int(std::ceil(cut.front().degrees / step)); float(i) * step < cut.back().degrees; ++i) {
    const auto near = [&](const Span& span) { return std::abs(span.degrees - float(i) * step) < kNearDegrees; };
    // A bend within 2 degrees of a column of the cut is left out, which avoids slivers.
    if (std::ranges::none_of(cut, near)) columns.push_back(SpanAt(cut, float(i) * step));
  }
  std::ranges::sort(columns, {}, &Span::degrees);
  return columns;
}

std::vector<Vertex> Form::Column(const Span& span, float lift) const {
  std::vector<Vertex> column;
  for (const Slice& slice : plan.slices) {
    // Rows outside the span collapse onto its edge, so each column has one vertex per slice and
    // Strip can pair them. Slices at 0, 0.5 and 1 with a span of 0.2 to 0.7 give 0.2, 0.5 and 0.7.
    column.push_back(At(span.degrees, std::min(std::max(slice.at, span.from), span.to), lift));
  }
  return column;
}

Mesh Form::Cover(const Cut& cut, Color color, float lift) const {
  Mesh cover;
  std::vector<Vertex> previous;
  for (const Span& span : Columns(cut)) {
    const std::vector<Vertex> column = Column(span, lift);
    if (!previous.empty()) cover += Strip(previous, column, handedness);
    previous = column;
  }
  return cover.Paint(color).Weld();
}

Mesh Form::Edge(const std::vector<Vertex>& border, float depth) const {
  std::vector<Vertex> sunk = border;
  for (Vertex& vertex : sunk) vertex.position -= vertex.normal * depth;
  return Strip(sunk, border, handedness);
}

Mesh Form::Layer(const Cut& cut, Color color, float lift) const {
  if (plan.detail == Detail::Far) return Cover(cut, color, lift);
  std::vector<Vertex> start, end;
  for (const Span& span : Columns(cut)) {
    // Filled in reverse, because this rim faces the opposite way to the one at the other end.
    start.insert(start.begin(), At(span.degrees, span.from, lift));
    end.push_back(At(span.degrees, span.to, lift));
  }
  Mesh edges;
  // An edge at the very end of the form gets no rim. The first span alone decides this for the
  // whole cut.
  if (cut.front().from > plan.slices.front().at) edges += Edge(start, lift);
  if (cut.front().to < plan.slices.back().at) edges += Edge(end, lift);
  if (!IsRing(cut)) {
    const std::vector<Vertex> last = Column(cut.back(), lift);
    edges += Edge(Column(cut.front(), lift), lift) + Edge({last.rbegin(), last.rend()}, lift);
  }
  // The rim is smoothed before it joins the cover, so the corner between them stays sharp.
  return Cover(cut, color, lift) + edges.Smooth(70).Paint(Shade(color, kEdgeShade));
}

Mesh Form::Place(Mesh thing, float degrees, float at, float lift) const {
  const Vertex point = At(degrees, at, lift);
  // The whole thing takes the weights of one point, so it moves with the surface but does not
  // bend.
  return thing.Rotate(LookRotation(point.normal, plan.axis)).Move(point.position).Bind(point.weights);
}

}  // namespace forge
