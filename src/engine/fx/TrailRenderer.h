#pragma once

#include "engine/fx/Look.h"
#include "engine/render/EffectSource.h"

namespace engine {

// A ribbon along the way its object has just come. It is cleared when it is disabled. Listed before the component that
// moves the object, it also catches the place from which that set off.
class TrailRenderer final : public EffectSource {
 public:
  void Describe(Fields& fields) override;
  void Submit(EffectBatch& batch) const override;
  void Clear() { marks.clear(); }

  bool emitting = true;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void Update() override;
  void OnDisable() override;

  RibbonLook ribbon;
  float seconds = 0.2F;
  std::vector<Mark> marks;  // oldest first
};

}  // namespace engine
