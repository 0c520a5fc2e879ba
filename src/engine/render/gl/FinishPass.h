#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

// Where a shot is drawn before it is finished.
struct Canvas {
  explicit Canvas(Size size);

  TextureName color;
  TextureName depth;
  TextureName blurred;
  Target scene;
  Target blur;
  TexturePtr finished;  // for a picture that has yet to be stretched
  int idleFrames = 0;
};

// Edge smoothing, depth of field and the screen material, in one pass.
class FinishPass {
 public:
  explicit FinishPass(Device& device) : device(device) {}

  // Before Draw, for a shot with a lens.
  void Blur(const Shot& shot, const Canvas& canvas);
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
