#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// Gives the Text on its object the text of a key.
class LanguageText : public Component {
 public:
  void Describe(Fields& fields) override { fields("languageModel", languageModel)("content", content); }
  void UpdateLanguage();

 private:
  void Start() override { UpdateLanguage(); }
  virtual std::string Translation() const;

 protected:
  std::string AskedBy() const;

  LanguageModel languageModel = LanguageModel::Main;
  std::string content;
};

// The same on the start screen, which asks for consent before the tables are loaded.
class LanguageTxt_StartUp final : public LanguageText {
  std::string Translation() const override;
};

}  // namespace game
