#pragma once

#include <functional>

#include "game/foundation/Types.h"

namespace game {

// The text language for the system's; English where we have none for it.
LanguageType SystemLanguageType();
// Chinese and Japanese share characters, but not their shapes.
void UseFontsOf(LanguageType language);

// In the player's language. A missing one is reported with the place that `askedBy` gives, if any.
std::string GetText(LanguageModel group, std::string_view key, const std::function<std::string()>& askedBy = nullptr);
inline std::string MainText(std::string_view key) { return GetText(LanguageModel::Main, key); }

// Puts the value in place of the text's "{0}". Texts come from tables, so they are never used as format strings.
std::string FillIn(std::string text, const std::string& value);
inline std::string FillIn(std::string text, int value) { return FillIn(std::move(text), std::to_string(value)); }

}  // namespace game
