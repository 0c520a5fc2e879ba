#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

class Button;
class Image;
class Text;

// The root of the template that the local advert service plays.
class AdvertTrailer final : public Component {
 public:
  static constexpr float kSeconds = 5;

  void Describe(Fields& fields) override;

  // Shows one of the reels; each showing takes the next.
  void Play(int showing);

  Signal<bool> ended;  // true when it was watched to its end

 private:
  void Update() override;
  void ShowTime() const;
  void End(bool watched);

  Ref<Button> skipButton;
  Ref<Text> countdown;
  Ref<Image> progress;
  std::vector<Ref<Object>> reels;
  float elapsed = 0;
};

}  // namespace engine
