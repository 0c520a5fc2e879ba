#include "engine/render/Overlay.h"

namespace engine {

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> triangles) {
  if (triangles.empty()) return;
  if (batches.empty() || batches.back().style != style) batches.push_back({style, int(vertices.size())});
  batches.back().count += int(triangles.size());
  vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

void Overlay::AddQuad(const OverlayStyle& style, std::span<const OverlayVertex, 4> corners) {
  AddTriangles(style, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void Overlay::Clear() {
  vertices.clear();
  batches.clear();
  covering = false;
}

void Overlay::CoverAll() {
  Clear();
  covering = true;
}

}  // namespace engine
