/*
 * Plays short rumbles on the first haptic device through SDL, and announces each one through a
 * signal.
 */
#include "engine/platform/Vibrator.h"

#include <SDL.h>

namespace engine {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

// In the order of Vibration.
constexpr Pulse kPulses[] = {{0.25F, 30}, {0.6F, 60}, {1, 220}};

}  // namespace

struct Vibrator::Motor {
  Motor() {
    // `started` is set by its initialiser before this body runs. Without a device `haptic` stays
    // null.
    if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    if (haptic != nullptr) SDL_HapticRumbleInit(haptic);
  }
  Motor(const Motor&) = delete;
  ~Motor() {
    // The device is closed before the subsystem it belongs to.
    if (haptic != nullptr) SDL_HapticClose(haptic);
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  SDL_Haptic* haptic = nullptr;
};

Vibrator::Vibrator(bool useMotor) : motor(useMotor ? std::make_unique<Motor>() : nullptr) {}

Vibrator::~Vibrator() = default;

void Vibrator::Play(Vibration preset) {
  const auto& motor = Get().motor;
  const Pulse& pulse = kPulses[int(preset)];
  if (motor && motor->haptic != nullptr) SDL_HapticRumblePlay(motor->haptic, pulse.strength, pulse.milliseconds);
  // Listeners hear of it even when there is no motor.
  Get().played(preset);
}

}  // namespace engine
