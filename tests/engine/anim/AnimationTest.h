/*
 * Gives the animation tests a world that they advance by hand and a listener that records clip
 * events. Animate builds the figure, and Step then runs whole frames with the animations updated
 * inside each.
 */
#pragma once

#include "engine/anim/Animations.h"
#include "engine/anim/Animator.h"
#include "support/WorldTest.h"

namespace engine {

class EventListener final : public Component {
 public:
  // The name is added before react runs, so react can judge by heard with the current event
  // included.
  void OnClipEvent(std::string_view name) override {
    heard += name;
    if (react) react(name);
  }

  std::string heard;
  std::function<void(std::string_view)> react;
};

class AnimationTest : public WorldTest {
 protected:
  void Step(int count = 1, float seconds = 0.1F) {
    while (count-- > 0) {
      world.BeginFrame(seconds);
      animations.Update();
      world.EndFrame();
    }
  }

  void Animate(const std::string& controller) {
    if (object) object->SetActive(false);
    object = Make(R"({"children": {"A": {}}, "Animator": {"controller": )" + controller + "}}");
    animator = object->Get<Animator>();
    listener = object->Add<EventListener>();
  }

  Animations animations;
  Ref<Object> object;
  Ref<Animator> animator;
  Ref<EventListener> listener;
};

}  // namespace engine
