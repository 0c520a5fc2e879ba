#pragma once

#include "engine/anim/Pose.h"

namespace engine {

// The base of Animator and ClipPlayer: plays a controller on its object and hands the clips' events to every component
// there. It starts over when its object has been inactive, and goes on where it was when only it has been disabled.
class AnimationPlayer : public Component {
 public:
  // Seconds. Throws when the controller's files have no such clip.
  float ClipLength(std::string_view clip) const;
  // The shared files that its clips come from, as "Clips/Lobby.json", for reports.
  std::vector<std::string> ClipFiles() const;

  float speed = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void Load(ControllerPtr controller);
  // Forgets all states and gives the properties back the values they had before.
  void Release();
  // To be called when the mix changes while no clip may be moving.
  void Stir() { settled = false; }

  ControllerPtr controller;
  std::vector<LayerPlayback> layers;
  std::vector<float> parameters;

 private:
  friend class Animations;

  void Evaluate(float seconds);
  bool Advance(LayerPlayback& layer, float seconds);
  void Announce(const std::string& event);
  void WritePose();

  Pose pose;
  int generation = 0;  // changes whenever the layers start over
  bool bound = false;
  bool settled = false;  // the last pose written was a still one
  bool listed = false;
};

}  // namespace engine
