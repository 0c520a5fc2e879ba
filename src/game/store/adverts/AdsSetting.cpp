#include "engine/ui/Ui.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/level/GameMgr.h"

namespace game {

// Badges a reward button with the way in which its reward is earned.
class AdsSetting final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("RewardPoint", rewardPoint)("AdsImg", AdsImg)("HideObj", HideObj)("ShowObj", ShowObj)("ZeroObj", ZeroObj);
  }

 private:
  void OnEnable() override {
    const RewardType type = GameMgr::Ins()->GetRewardType(rewardPoint);
    const bool badged = type != RewardType::None;
    for (std::size_t i = 0; i < ZeroObj.size(); ++i) {
      if (i == zeroObjRawPos.size()) zeroObjRawPos.push_back(ZeroObj[i]->LocalPosition());
      ZeroObj[i]->SetLocalPosition(badged ? zeroObjRawPos[i] : zeroObjRawPos[i] * kUp);
    }
    for (const auto& object : HideObj) object->SetActive(badged);
    AdsImg->SetActive(badged);
    if (badged) AdsImg->SetSpriteAtNativeSize(GetSprite(BadgeFor(type)));
  }

  const char* BadgeFor(RewardType type) const {
    if (type == RewardType::Share) return "fb_icon";
    return rewardPoint == RewardPoint::Reward_upgrade ? "02" : "01";
  }

  RewardPoint rewardPoint{};
  Ref<Image> AdsImg;
  std::vector<Ref<Object>> HideObj;  // without a badge
  std::vector<Ref<Object>> ShowObj;
  std::vector<Ref<Object>> ZeroObj;  // centred without a badge
  std::vector<Vec3> zeroObjRawPos;
};

// A spinner for a button that waits for its video. LoadingPanel does that job, so it takes itself away.
class LoadingAds final : public Component {
 public:
  void Describe(Fields& fields) override { fields("img1", img1)("img2", img2)("circle", circle)("hasShare", hasShare); }

  void ShowLoadingImg(bool show) const {
    img1->SetEnabled(show);
    img2->SetEnabled(show);
  }

 private:
  void OnEnable() override { Owner().Destroy(); }

  Ref<Image> img1;
  Ref<Image> img2;
  Ref<Object> circle;
  bool hasShare = false;
};

REGISTER_COMPONENT(AdsSetting);
REGISTER_COMPONENT(LoadingAds);

}  // namespace game
