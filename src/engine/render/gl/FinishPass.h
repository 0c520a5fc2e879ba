#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

// Where a shot is drawn before it is finished.
struct Canvas {
  // Made for the first shot with a lens: a driver that draws in software clears what it takes, at a cost that grows
  // with the size.
  struct Blurred {
    explicit Blurred(Size size);

    TextureName texture;
    Target target;
  };

  explicit Canvas(Size size);
  const Blurred& BlurredPart();

  Size size;
  TextureName color;
  TextureName depth;
  Target scene;
  std::optional<Blurred> blurred;
  TexturePtr finished;  // for a picture that has yet to be stretched
  int idleFrames = 0;
};

// Edge smoothing, depth of field and the screen material, in one pass.
class FinishPass {
 public:
  explicit FinishPass(Device& device) : device(device) {}

  // Before Draw, for a shot with a lens.
  void Blur(const Shot& shot, Canvas& canvas);
  // Into the target in use.
  void Draw(const Shot& shot, const Canvas& canvas);

 private:
  const Program& ProgramFor(const Shot& shot) const;

  Device& device;
  Program blur{"Screen", "Blur"};
  Program plain{"Screen", "Finish"};
  Program focused{"Screen", "Finish", {"FOCUS"}};
  Program shrinking{"Screen", "Finish", {"FOCUS", "SHRINK"}};
  Program filtered{"Screen", "Finish", {"FOCUS", "MATERIAL"}};
  SamplerName smooth = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  SamplerName exact = MakeSampler(GL_NEAREST, GL_CLAMP_TO_EDGE);
};

}  // namespace engine::gl
