#pragma once

#include <memory>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace engine {

enum class Vibration { SoftImpact, MediumImpact, Warning };

class Vibrator : public Service<Vibrator> {
 public:
  // Uses the device's first motor, if it is to use one and there is one.
  explicit Vibrator(bool useMotor = false);
  ~Vibrator();

  static void Play(Vibration preset);

  Signal<Vibration> played;

 private:
  struct Motor;

  std::unique_ptr<Motor> motor;
};

}  // namespace engine
