#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Service.h"

namespace engine {

struct OverlayVertex {
  Vec2 position;  // screen pixels from the bottom left
  Vec2 uv;        // (0, 0) is the top left of any texture, a render texture too
  Color color;
};

struct OverlayStyle {
  TexturePtr texture;  // none: plain colour
  bool grey = false;
  bool additive = false;

  bool operator==(const OverlayStyle&) const = default;
};

// Flat triangles drawn over the cameras' picture, in the order given. The renderer empties it after each frame.
class Overlay : public Service<Overlay> {
 public:
  struct Batch {
    OverlayStyle style;
    int first = 0;
    int count = 0;
  };
  // What it draws.
  struct Drawing {
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
  };

  // Three vertices to a triangle, wound either way. Neighbouring calls of one style share a draw call.
  void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> triangles);
  // Four corners in turn.
  void AddQuad(const OverlayStyle& style, std::span<const OverlayVertex, 4> corners);
  void Clear();
  // Moves what it draws into `into`, whose buffers it keeps for the next frame, and clears itself.
  void HandOver(Drawing& into);
  // What is added next hides the whole screen, so neither what came before nor the cameras' picture is drawn.
  void CoverAll();
  bool CoversAll() const { return covering; }
  // A render texture that this frame shows, at that many screen pixels before any passing animation scales it.
  void ShowTarget(const TexturePtr& target, Vec2 pixels);
  // The largest that this frame shows it at.
  std::optional<Vec2> ShownPixels(const TexturePtr& target) const;

  const std::vector<OverlayVertex>& Vertices() const { return drawing.vertices; }
  const std::vector<Batch>& Batches() const { return drawing.batches; }

 private:
  Drawing drawing;
  std::vector<std::pair<TexturePtr, Vec2>> shownTargets;
  bool covering = false;
};

}  // namespace engine
