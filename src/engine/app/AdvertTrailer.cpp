/*
 * Plays one reel for kSeconds: Play has to come first, Update counts the time, and End reports the
 * outcome once.
 */
#include "engine/app/AdvertTrailer.h"

#include "engine/core/Time.h"
#include "engine/ui/Ui.h"

namespace engine {

REGISTER_COMPONENT(AdvertTrailer);

void AdvertTrailer::Describe(Fields& fields) {
  fields.Required("skipButton", skipButton)("countdown", countdown)("progress", progress)("reels", reels);
}

void AdvertTrailer::Play(int showing) {
  // With three reels, showing 4 picks reel 1. Without reels the loop never divides.
  for (size_t i = 0; i < reels.size(); ++i) reels[i]->SetActive(i == showing % reels.size());
  skipButton->onClick.Connect(this, [this] { End(false); });
  ShowTime();
}

void AdvertTrailer::Update() {
  elapsed += Time::Delta();
  ShowTime();
  if (elapsed >= kSeconds) End(true);
}

void AdvertTrailer::ShowTime() const {
  // Rounded up, so 4.2 seconds left read as 5, and 0 appears only at the end.
  if (countdown) countdown->Set(int(std::ceil(kSeconds - elapsed)));
  if (progress) progress->fill = Clamp01(elapsed / kSeconds);
}

void AdvertTrailer::End(bool watched) {
  if (!IsActive()) return;
  SetActive(false);
  Owner().Destroy();
  ended(watched);
}

}  // namespace engine
