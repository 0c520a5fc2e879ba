/*
 * Holds each balance both in memory and in the preference store, under a key from NameOf. OnInit
 * fills the balances from the store, and UpdateAsset saves first, then sets the balance to the sum
 * that was saved. Stars have no copy in memory.
 */
#include "game/foundation/models/GameAssetModel.h"

#include "engine/core/Log.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

const std::map<AssetModelType, Bindable<int> IGameAssetModel::*> kCurrencies{
    {AssetModelType::Gold, &IGameAssetModel::Gold},
    {AssetModelType::Diamond, &IGameAssetModel::Diamond},
    {AssetModelType::Key, &IGameAssetModel::Key},
    {AssetModelType::Coucher, &IGameAssetModel::Coucher},
};

std::string StarKey(int level) { return PlayerPrefsConfig::LEVEL + std::to_string(level); }

}  // namespace

Bindable<int>* IGameAssetModel::Balance(AssetModelType currency) {
  return kCurrencies.contains(currency) ? &(this->*kCurrencies.at(currency)) : nullptr;
}

void GameAssetModel::OnInit() {
  for (const auto& [currency, balance] : kCurrencies) (this->*balance).Set(PlayerPrefsData::GetInt(NameOf(currency)));
}

void GameAssetModel::UpdateAsset(AssetModelType assetModel, int count) {
  Bindable<int>* balance = Balance(assetModel);
  if (!balance) return Log::Error("类型错误 请传入类型 Gold、Diamond、Key");
  balance->Set(PlayerPrefsData::AddInt(NameOf(assetModel), count));
}

void GameAssetModel::UpdateStar(int level, int count) {
  // A saved 2 gives way to 3 but stays when 1 comes.
  if (GetStar(level) < count) PlayerPrefsData::SetInt(StarKey(level), count);
}

int GameAssetModel::GetStar(int level) const { return PlayerPrefsData::GetInt(StarKey(level)); }

int GameAssetModel::GetAllStar() const {
  int stars = 0;
  // Counts down from the saved level, so 3 adds levels 3, 2 and 1, and 0 adds none.
  for (int level = PlayerPrefsData::GetInt(PlayerPrefsConfig::LEVEL, 1); level > 0; --level) stars += GetStar(level);
  return stars;
}

}  // namespace game
