/*
 * Builds a controller from the clips in the description, written in place or read from files, with
 * one layer that has a state for each clip. Playing by name looks up the state in that layer and
 * leaves a request with its playback. Enabling starts `autoPlay` unless something has been asked
 * for already.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/Files.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
  fields("speed", speed)("autoPlay", autoPlay);
  ClipSet clips;
  if (const auto written = fields.Take("clips")) Read(*written, clips);
  const auto files = fields.Take("files");
  if (files) clips.merge(ReadClipFiles(*files));
  // The clips may come from a file, or from a style that the object takes in, as likely at fault as this node.
  if (!fields.IsReading()) return;
  files ? Read(*files, fileNames) : fileNames.clear();
  if (!autoPlay.empty() && !clips.contains(autoPlay)) fields.Check(false, Lacking(autoPlay));
  if (clips.empty()) return;
  auto made = std::make_shared<AnimationController>(AnimationController{std::move(clips)});
  made->AddStateForEachClip(made->layers.emplace_back());
  Load(std::move(made));
}

std::string ClipPlayer::Lacking(std::string_view clip) const {
  std::string sought = fmt::format("clip \"{}\"", clip);
  // The first file follows " in " and the later ones ", ", as in: clip "Open" in Clips/Hud.json,
  // Clips/Menu.glb.
  for (std::string_view joint = " in "; const std::string& name : fileNames) {
    const std::string path = "Clips/" + name;
    sought += fmt::format("{}{}{}", std::exchange(joint, ", "), path, FindAsset(path + ".json") ? ".json" : ".glb");
  }
  return Owner().Lacking(sought);
}

void ClipPlayer::OnEnable() {
  AnimationPlayer::OnEnable();
  if (!autoPlay.empty() && !layers[0].HasRequest()) Play();
}

void ClipPlayer::Play(std::string_view clip) {
  const AnimationState* state = controller ? controller->layers[0].Find(clip) : nullptr;
  if (!state) Fail("{}", Lacking(clip));
  // The explicit time restarts a clip that is already playing; without it, a looping one would go
  // on undisturbed.
  layers[0].Ask({.state = state, .time = 0});
}

void ClipPlayer::Play() {
  const bool hasOneClip = controller && controller->clips.size() == 1;
  Play(hasOneClip ? controller->clips.begin()->first : autoPlay);
}

}  // namespace engine
