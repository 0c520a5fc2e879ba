/*
 * Plays a controller's layers on the owner of the component. In Evaluate the layers first take
 * their requests, then move on in time while Advance announces the events they pass, and at last
 * the pose is written. Events run game code that may stop this player or load another controller,
 * so generation is compared after them and the rest of the step is dropped if it has changed.
 */
#include "engine/anim/AnimationPlayer.h"

#include <utility>

#include "engine/anim/Animations.h"
#include "engine/core/Strings.h"

namespace engine {

float AnimationPlayer::ClipLength(std::string_view clip) const {
  if (!controller) Fail("{}", Owner().Lacking(fmt::format("clip \"{}\"", clip)));
  return Lookup(controller->clips, clip, "clip")->length;
}

std::vector<std::string> AnimationPlayer::ClipFiles() const {
  std::vector<std::string> files;
  for (const auto& [name, clip] : controller ? controller->clips : ClipSet()) {
    // "Clips/Lobby.json: open" becomes "Clips/Lobby.json". Clips with an empty file are left out.
    const std::string file = clip->file.substr(0, clip->file.find(": "));
    if (!file.empty() && !Contains(files, file)) files.push_back(file);
  }
  return files;
}

void AnimationPlayer::OnEnable() { Animations::Get().Add(*this); }

void AnimationPlayer::OnDisable() {
  if (IsActive()) return;
  for (LayerPlayback& layer : layers) layer.Rewind();
  ++generation;
  Stir();
}

void AnimationPlayer::Load(ControllerPtr newController) {
  controller = std::move(newController);
  layers.clear();
  parameters.clear();
  ++generation;
  // The pose was bound to the old controller, whose channel numbers mean nothing in the new one,
  // so the next Evaluate binds it again.
  bound = false;
  Stir();
  if (!controller) return;
  for (const AnimationLayer& layer : controller->layers) layers.emplace_back(layer);
  for (const AnimationParameter& parameter : controller->parameters) parameters.push_back(parameter.initial);
}

void AnimationPlayer::Release() {
  for (LayerPlayback& layer : layers) layer.Rewind();
  ++generation;
  Stir();
  if (bound) WritePose();
}

void AnimationPlayer::Evaluate(float seconds) {
  if (!controller) return;
  if (!std::exchange(bound, true)) pose.Bind(Owner(), *controller);
  // All requests are taken before any layer moves. One made by an event further down waits for the
  // next Evaluate, and its layer stands still until then.
  for (LayerPlayback& layer : layers) {
    if (layer.HasRequest()) Stir();
    layer.TakeRequest(parameters);
  }
  for (LayerPlayback& layer : layers) {
    if (!Advance(layer, seconds * speed)) return;
  }
  WritePose();
}

// False when an event has stopped this player or given it other layers.
bool AnimationPlayer::Advance(LayerPlayback& layer, float seconds) {
  const int began = generation;
  const auto goesOn = [&] { return generation == began && IsLive(); };
  const AnimationState* before = layer.Current();
  std::vector<std::string> due;
  while (seconds > 0 && speed > 0 && !layer.HasRequest() && !Owner().IsDoomed()) {
    due.clear();
    // The layer returns the time it has left, so that events are announced at the point they are
    // reached, before the rest is played.
    seconds = layer.Advance(seconds, parameters, due);
    if (layer.Current() != before) Stir();
    // A layer without weight still moves on, but its events are dropped.
    if (due.empty() || layer.weight <= 0) continue;
    // The end of a camera flight finds the camera there. Bones stay as they were last drawn, aimed by the solvers.
    if (!pose.HasBones()) WritePose();
    for (const std::string& event : due) {
      if (goesOn() && !Owner().IsDoomed()) Announce(event);
    }
    if (!goesOn()) return false;
  }
  return true;
}

void AnimationPlayer::Announce(const std::string& event) {
  const auto& components = Owner().Components();
  // The count is fixed first, so components that an event adds do not receive that same event. An
  // index stays usable when the list grows.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    component.Call([&] { component.OnClipEvent(event); });
  }
}

// Bones are written in every frame, since the solvers turn them. Other properties are the game's once a clip has ended.
void AnimationPlayer::WritePose() {
  const bool still = std::ranges::all_of(layers, &LayerPlayback::IsStill);
  // The first still pose is written and later ones are skipped until Stir clears settled. The
  // exchange comes first in the test so that settled is kept up to date for bones as well.
  if (std::exchange(settled, still) && still && !pose.HasBones()) return;
  pose.Write(layers, parameters);
}

}  // namespace engine
