/*
 * Gathers a frame's triangles in one vertex array, with batches that cover consecutive ranges of
 * it.
 */
#include "engine/render/Overlay.h"

namespace engine {

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> triangles) {
  if (triangles.empty()) return;
  auto& [vertices, batches] = drawing;
  // Only the last batch may grow, as joining an earlier one would change the drawing order: styles
  // A, A, B, A make three batches.
  if (batches.empty() || batches.back().style != style) batches.push_back({style, int(vertices.size())});
  batches.back().count += int(triangles.size());
  vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

void Overlay::AddQuad(const OverlayStyle& style, std::span<const OverlayVertex, 4> corners) {
  AddTriangles(style, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void Overlay::Clear() {
  drawing.vertices.clear();
  drawing.batches.clear();
  shownTargets.clear();
  covering = false;
}

void Overlay::HandOver(Drawing& into) {
  // The swap brings back the other drawing's old contents, which Clear must then empty.
  std::swap(drawing, into);
  Clear();
}

void Overlay::CoverAll() {
  Clear();
  covering = true;
}

void Overlay::ShowTarget(const TexturePtr& target, Vec2 pixels) { shownTargets.emplace_back(target, pixels); }

std::optional<Vec2> Overlay::ShownPixels(const TexturePtr& target) const {
  std::optional<Vec2> largest;
  for (const auto& [shown, pixels] : shownTargets) {
    // Width and height are compared separately: 200 by 50 and 100 by 80 give 200 by 80.
    if (shown == target) largest = glm::max(largest.value_or(Vec2()), pixels);
  }
  return largest;
}

}  // namespace engine
