/*
 * Builds a GameConfig from rows that hold each value as text. GetGameConfig pairs a key with a
 * destination, ParseItem finds the row in the index that Describe filled, and the type of the
 * destination picks the Parse overload. The rows must therefore have been read first. The first
 * key that fails ends the build with an exception, so no half-filled config is returned.
 */
#include "game/foundation/catalogues/GameConfig.h"

#include <cctype>

#include "engine/core/Strings.h"

namespace game {
namespace {

void Parse(const std::string& text, int& out) { out = ToInt(text); }

// Percent signs go before the split, so "50%,30%" gives 50 and 30. The numbers are appended, so
// the caller has to pass an empty vector.
void Parse(const std::string& text, std::vector<int>& out) {
  for (const std::string& piece : Split(Replace(text, "%", ""), ',')) out.push_back(ToInt(piece));
}

void Parse(const std::string& text, bool& out) {
  std::string word(Trim(text));
  // Taking the letter as unsigned char matters: std::tolower is undefined for a negative char.
  std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (word != "true" && word != "false") Fail("\"{}\" is neither True nor False", text);
  out = word == "true";
}

// Takes the types without an overload of their own, such as ShareArea and PropWeight: their value
// is itself a document, read from its root. The plain overloads win for int, bool and
// std::vector<int>.
template <class Record>
void Parse(const std::string& text, Record& out) {
  Read(Document::Parse(text, "Value").Root(), out);
}

template <class T>
void ParseItem(const RowsById<GameConfigItem>& items, std::string_view key, T& out) {
  const std::string& text = Lookup(items, key, "key").Value;
  // A parse error knows only the text, so the key is put in front of it here. The lookup stays
  // outside because it is given the key itself.
  try {
    Parse(text, out);
  } catch (const EngineError& error) {
    Fail("{}: {}", key, error.what());
  }
}

}  // namespace

GameConfig GameConfigAssets::GetGameConfig() const {
  GameConfig config;
  const auto parse = [this](std::string_view key, auto& out) { ParseItem(items, key, out); };
  // One call reads three rows: "NormalForce" fetches NormalForceSniper, NormalForceRifle and
  // NormalForcePistol.
  const auto parseForces = [&](const std::string& key, int& sniper, int& rifle, int& pistol) {
    parse(key + "Sniper", sniper);
    parse(key + "Rifle", rifle);
    parse(key + "Pistol", pistol);
  };
  parse("LevelRewards", config.LevelRewards);
  parse("HeadshotRewards", config.HeadshotRewards);
  parse("ComboRewards", config.ComboRewards);
  parseForces("NormalForce", config.NormalForceSniper, config.NormalForceRifle, config.NormalForcePistol);
  parseForces("HeadshotForce", config.HeadshotForceSniper, config.HeadshotForceRifle, config.HeadshotForcePistol);
  parseForces("NewNormalForce", config.NewNormalForceSniper, config.NewNormalForceRifle, config.NewNormalForcePistol);
  parseForces("NewHeadshotForce", config.NewHeadshotForceSniper, config.NewHeadshotForceRifle,
              config.NewHeadshotForcePistol);
  parse("TreasurePartWeight", config.TreasurePartWeight);
  parse("FixedAdsAward", config.FixedAdsAward);
  parse("BulletTimeToComboCount", config.BulletTimeToComboCount);
  parse("MutipleAdsAwardWeight", config.MutipleAdsAwardWeight);
  parse("ArmamentHitRatePistol", config.ArmamentHitRatePistol);
  parse("ArmamentHitRateRifle", config.ArmamentHitRateRifle);
  parse("HasAds", config.HasAds);
  parse("ShareArea", config.ShareArea);
  parse("LaunchGamePlayCount", config.LaunchGamePlayCount);
  parse("RewardType_multiply", config.RewardType_multiply);
  parse("RewardType_fixed", config.RewardType_fixed);
  parse("RewardType_upgrade", config.RewardType_upgrade);
  parse("RewardType_skin", config.RewardType_skin);
  parse("RewardType_key", config.RewardType_key);
  parse("DifficultyFactor", config.DifficultyFactor);
  parse("SpanFactor", config.SpanFactor);
  parse("PropWeight", config.PropWeight);
  return config;
}

}  // namespace game
