/*
 * Gives the store's screens short calls for changing a balance, showing a toast and finding a
 * text.
 */
#include "game/store/Till.h"

#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/store/UserData.h"

namespace game {

void Book(AssetModelType currency, int amount) {
  // A negative amount is a charge; zero leaves the bar untouched.
  if (amount != 0) MainUI::Ins()->userData->UpdateDate(currency, amount);
}

void Toast(std::string_view key, bool large) { MainUI::Ins()->GetLittleTips(MainText(key), large); }

std::string StoreText(const std::string& key) { return GetText(LanguageModel::Store, key); }

}  // namespace game
