/*
 * Holds the programs, buffers and cloud texture for drawing shots, made once with the pass and
 * reused by each Draw. The member initialisers already call GL, so a context must be current when
 * a pass is constructed.
 */
#pragma once

#include "engine/render/GeneratedTextures.h"
#include "engine/render/gl/ShadowMap.h"

namespace engine::gl {

// Draws a shot's meshes, sky and effects into the target in use.
class ScenePass {
 public:
  explicit ScenePass(Device& device) : device(device) {}

  void Draw(Shot& shot, const ShadowMap& sceneryMap, const ShadowMap& figureMap);

 private:
  struct Surfaces {
    explicit Surfaces(std::string_view shadows);
    const Program& For(const Material& material) const;

    Program plain;
    Program textured;
    Program shiny;
  };

  void DrawMesh(const Program& program, const DrawList::Draw& draw);
  void DrawSky(const Shot& shot);
  void DrawEffects(EffectBatch& batch);

  // Kept by reference, so the device must outlive the pass.
  Device& device;
  // Each set compiles its three programs up front, so a shot can switch between the sets without
  // compiling.
  Surfaces withoutFigureShadows{"BLOB_SHADOWS"};
  Surfaces withFigureShadows{"FIGURE_SHADOWS"};
  Program translucent{"Surface", "Translucent", {"TEXTURED", "TRANSLUCENT"}};
  Program sky{"Screen", "Sky", {"SKY"}};
  Program effect{"Effect", "Effect"};
  BufferName viewBlock;
  BufferName corners;
  TexturePtr clouds = MakeCloudNoise();
  SamplerName cloudSampler = MakeSampler(GL_LINEAR, GL_REPEAT);
};

}  // namespace engine::gl
