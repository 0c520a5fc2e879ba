/*
 * Gives game code access to an AnimationPlayer by the names of states and parameters. Names are
 * looked up in the current controller; playing a state leaves a request with its layer, which
 * Evaluate takes up, while parameters are written at once. Numbers are also kept here, so that
 * they outlast a change of controller.
 */
#include "engine/anim/Animator.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
  fields("speed", speed);
  if (const auto value = fields.Take("controller")) SetController(ReadAs<ControllerPtr>(*value));
}

void Animator::SetController(ControllerPtr newController) {
  Load(std::move(newController));
  // Load has just put back the initial values. Only what went through SetFloat is set again; flags
  // and triggers start afresh.
  for (const auto& [name, value] : numbers) SetParameter(name, value);
}

const AnimationState* Animator::FindState(std::string_view state, int layer) const {
  return HasLayer(layer) ? controller->layers[layer].Find(state) : nullptr;
}

void Animator::Play(std::string_view state) {
  for (int layer = 0; HasLayer(layer); ++layer) {
    if (const auto* found = FindState(state, layer)) return layers[layer].Ask({found});
  }
}

void Animator::PlayFrom(std::string_view state, float time, int layer) {
  if (const auto* found = FindState(state, layer)) layers[layer].Ask({.state = found, .time = std::max(0.0F, time)});
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  if (const auto* found = FindState(state, layer)) layers[layer].Ask({.state = found, .fadeSeconds = seconds});
}

std::string_view Animator::State(int layer) const {
  const AnimationState* state = HasLayer(layer) ? layers[layer].Current() : nullptr;
  // The view points into the controller's own state, so it must not be kept beyond the life of
  // that controller.
  return state ? state->name : std::string_view();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!std::isfinite(value)) Fail("{}: \"{}\" cannot be {}", Owner().FullName(), name, value);
  // Kept even if the present controller has no such parameter, as a later one may have it.
  numbers[std::string(name)] = value;
  SetParameter(name, value);
}

void Animator::SetParameter(std::string_view name, float value) {
  if (const auto number = controller ? controller->FindParameter(name) : std::nullopt) parameters[*number] = value;
  // A parameter can shift a blend while the pose is settled, and without this the new mix would
  // not be written.
  Stir();
}

float Animator::GetFloat(std::string_view name) const {
  const auto number = controller ? controller->FindParameter(name) : std::nullopt;
  return number ? parameters[*number] : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
  Stir();
}

}  // namespace engine
