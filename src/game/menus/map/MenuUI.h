#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "game/foundation/Singleton.h"

namespace game {

class GameReadyView;
class LevelPropertiesPanel;

// The level map: a strip of cards that snaps to the one in the middle. StartUI::Map() makes it.
class MenuUI final : public Singleton<MenuUI> {
 public:
  void Describe(Fields& fields) override;

  // From a level back to the map; a first clear updates the level, which adds a card and selects it.
  void BackMenuUI(bool isUpdateLevel);
  // Whether the start button leads to the loadout screen first.
  bool HasGameReady() const;

  Sprite GetSprite(const std::string& spName) const;
  Sprite GetBGSprite() const;
  Sprite ChapterBackground(int level) const;

  int openLevel = 1;  // the level that the start button plays
  Ref<GameReadyView> gameReadyView;
  Ref<Button> backBtn;
  std::vector<Sprite> StarSps;  // unlit, lit
  std::vector<Sprite> Stages;   // a card's badge by its state

 private:
  void OnBecameInstance() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void BindButtons();
  void AddCard();
  void UpdateLevelItem();
  void ToCurChapter();
  void Select(int level);
  void InitChapterUI(int level);
  void SetBG(int level);
  void SetChapterState();
  void StartGame();

  void Grab();
  void Release();
  void FollowWheel();
  void Snap();
  float ScrollPositionOf(int level) const;
  void SetMiddle();
  Sequence LerpToMiddle();

  std::vector<Sprite> BGs;  // by chapter
  std::vector<Sprite> Sprites;
  Ref<Image> bg;
  Ref<ScrollView> levelScroll;
  Ref<Object> chapterContent;
  Ref<Button> startGameBtn;
  Ref<Button> tipsBtn;
  Ref<Object> tips;
  Ref<Text> startGameTxt;
  Ref<Object> condition;
  Ref<Text> conditionTxt;
  Ref<Text> chapterTxt;
  Ref<Text> chapterNameTxt;
  Ref<Text> starTxt;

  std::vector<Ref<LevelPropertiesPanel>> levelPropertiesList;  // of the completed levels and the next
  SequenceHandle centring;
  bool rolling = false;  // flung, and waiting to snap
};

}  // namespace game
