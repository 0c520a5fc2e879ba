#pragma once

#include <array>

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Ui.h"
#include "game/foundation/catalogues/LevelCfg2.h"

namespace game {

class Rot;
class VictoryCamera;
struct Model;

enum class ReceiveType { Only, Multi, Fixed };

// Closes a won level. Stars, progress and the plain reward are saved as it opens, and the doubling as soon as it is
// earned, so that closing the game over the panel loses nothing.
class VictorPanel final : public Component {
 public:
  static constexpr int MultipleAward = 2;

  // What the talents of the character in use pay.
  static int GoldPerHeadshot();

  void Describe(Fields& fields) override;
  void Victory(const Model& model);

 private:
  // One star: what earns it, how the run did, and its share of the gold.
  struct StarRow {
    void Describe(Fields& fields);

    Ref<Image> icon;
    Ref<Text> starDescriptionTxt;
    Ref<Text> awardDescriptionTxt;
    Ref<Text> awardValueTxt;
    Ref<UiGroup> line;
    Ref<Image> mark;
    int award = 0;
    bool met = true;
  };

  void OnCreate() override;
  void OnClipEvent(std::string_view name) override;

  static constexpr float kMissedAlpha = 0.5F;  // of a row whose goal was missed

  // VictorPanel.cpp: the reward.
  Sequence Fill(float delay);
  int Gold() const;
  void Pay(int times = 1) const;
  void ShowAwards(float factor);
  void ScaleAwards(float scale);
  Sequence CountGold();
  void RequestDouble();
  void Double();
  Sequence CountUp();

  // VictorPanelStars.cpp: the rating.
  void Rate(const LevelCfg2& cfg);
  void Judge(StarRow& row, Condition condition, const StarCondition& goals);
  static void ShowMet(StarRow& row, bool met);
  void SetVictoryLevelStar(int starNum) const;
  void ShowNextStar();

  // VictorPanelLeaving.cpp
  void Collect();
  Sequence ReceiveAward();
  void OfferFollowUps() const;

  Ref<Rot> rot;
  Ref<Button> nextLevelBtn;      // doubles the reward for an advert
  Ref<Button> receiveBtn;        // collects the doubled reward
  Ref<Button> onlyNextLevelBtn;  // collects the plain one
  Ref<Text> victorInfoTxt;
  std::array<StarRow, 3> rows;
  Ref<Text> diamondAwardTxt1;  // the gold for headshots
  Ref<Text> diamondAwardTxt2;
  Ref<UiGroup> headshootRow;
  Ref<Object> diamondRow;
  Ref<Text> totalTxt;
  Ref<VictoryCamera> victoryCamera;

  int level = 0;
  int stars = 0;
  int starsShown = 0;
  int headshootAward = 0;
  int diamondAward = 0;
  ReceiveType earned = ReceiveType::Only;
  bool collectable = false;
  SequenceHandle counting;
};

}  // namespace game
