#include "engine/app/AdvertTrailer.h"

#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(AdvertTrailer);

void AdvertTrailer::Describe(Fields& fields) { fields("reels", reels); }

void AdvertTrailer::Play(int showing) {
  for (size_t i = 0; i < reels.size(); ++i) reels[i]->SetActive(i == showing % reels.size());
}

void AdvertTrailer::Update() {
  elapsed += Time::Delta();
  if (elapsed >= kSeconds) End(true);
}

void AdvertTrailer::End(bool watched) {
  if (!IsActive()) return;
  SetActive(false);
  Owner().Destroy();
  ended(watched);
}

}  // namespace engine
