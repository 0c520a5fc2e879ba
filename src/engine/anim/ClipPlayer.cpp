#include "engine/anim/ClipPlayer.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
  fields("speed", speed)("autoPlay", autoPlay);
  ClipSet clips;
  if (const auto written = fields.Take("clips")) Read(*written, clips);
  if (const auto files = fields.Take("files")) clips.merge(ReadClipFiles(*files));
  // The clips may come from a style that the object takes in, which is then as likely at fault as this node.
  if (fields.IsReading() && !autoPlay.empty() && !clips.contains(autoPlay))
    fields.Check(false, Owner().Lacking(fmt::format("clip \"{}\"", autoPlay)));
  if (clips.empty()) return;
  auto made = std::make_shared<AnimationController>(AnimationController{std::move(clips)});
  made->AddStateForEachClip(made->layers.emplace_back());
  Load(std::move(made));
}

void ClipPlayer::OnEnable() {
  AnimationPlayer::OnEnable();
  if (!autoPlay.empty() && !layers[0].HasRequest()) Play();
}

void ClipPlayer::Play(std::string_view clip) {
  const AnimationState* state = controller ? controller->layers[0].Find(clip) : nullptr;
  if (!state) Fail("{}", Owner().Lacking(fmt::format("clip \"{}\"", clip)));
  layers[0].Ask({.state = state, .time = 0});
}

void ClipPlayer::Play() {
  const bool hasOneClip = controller && controller->clips.size() == 1;
  Play(hasOneClip ? controller->clips.begin()->first : autoPlay);
}

}  // namespace engine
