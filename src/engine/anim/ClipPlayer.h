#pragma once

#include "engine/anim/AnimationPlayer.h"

namespace engine {

// Plays one named clip at a time, for interface objects that need no state machine.
class ClipPlayer final : public AnimationPlayer {
 public:
  void Describe(Fields& fields) override;

  // From its start. Throws when there is no such clip.
  void Play(std::string_view clip);
  // Plays `autoPlay`, or else the only clip.
  void Play();
  // Gives the properties back what they held before.
  void Stop() { Release(); }
  bool IsPlaying() const { return !layers.empty() && !layers[0].IsStill(); }

 private:
  void OnEnable() override;
  // That the object has no such clip, with the files that it was to come from.
  std::string Lacking(std::string_view clip) const;

  std::string autoPlay;
  std::vector<std::string> fileNames;  // of Clips/, as "Hud"
};

}  // namespace engine
