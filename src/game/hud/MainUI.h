#pragma once

#include <functional>

#include "engine/core/PerRun.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/Types.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class CoinPopup;
class ConditionView;
class FailPanel;
class FirstGuidePanel;
class GuideShoot;
class HeatShotCombo;
class PausePanel;
class PropUI;
class SectionPanel;
class SightStar;
class TopInfo;
class UnlockPanel;
class UserData;
class VictorPanel;
class WeaponCamera;
class WeaponUI;
struct Model;

// Such a gun comes with its level, and is all that the player has there.
inline bool IsIssuedGun(GunType type) { return type == GunType::Rocket || type == GunType::HeavyMachineGun; }

// The heads-up display, and the root of the whole interface.
class MainUI final : public Singleton<MainUI> {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& fields) override;
  void MainAudioEnable(bool enable);
  static std::string GetValue(std::string_view key);
  Vec2 GetMousePosition() const;  // in this canvas

  // The course of a level.
  void InitLevel(const Model& model);
  void ShowSectionInfo(int index);
  void FinishCameraRot();
  void UpdateZombieCount(const Model& model);
  void ShowPausePanel();
  void BreakStar();
  bool HasStar() const { return hasStar; }
  void ResetPlayerHit();
  // The game manager decides a run's one outcome; these only present it.
  void Failed(const std::string& failTxt, float time);
  void ShowVictorPanel(float delayTime);
  // Ends what must not outlive a level: panels still to come, tutorials, the painkiller.
  void LeaveLevel();

  // Cards, toasts and floating numbers.
  void UnlockWeapon(const std::string& gunID, const std::string& skinID, const Action& startAction = nullptr,
                    Action endAction = nullptr);
  void UnlockProp(PropType pt, int propCount, int index, const Action& startAction = nullptr,
                  Action endAction = nullptr);
  void GetLittleTips(const std::string& content, bool isBig = false, bool inUpRight = false);
  void GetFlyBlood(Vec2 screenPoint, PlayerPart part, int num);
  void GetNum(Vec3 position, int num, Ref<Object> parent);
  void GetHeadshotFlyEvent();
  void ShowMainKeyUI(int num);
  void ShowMainCoinUIEvent();

  // Sights.
  void SetSight(const std::string& gunID);
  void SetSight_Prop(PropType pt);
  void HideAllSight();
  void SetSightSprite(const std::string& spriteName);
  void SetSightPointSprite(const std::string& spriteName);
  void EnableSight(bool enable);
  void SetSightOffset(float moveSize);
  void ShowSniperAIM(bool isShow);
  void SetAIMApha(float value);
  void SetAimImg(bool isAim);
  void GrenadeMove(Vec2 screenView, float time);

  // Ammunition and the fire button.
  void UpdateClip();             // rebuilds the display for the gun in hand
  void UpdateClip(float value);  // progress of a reload; 1 ends it
  void UpdateRifleClip(const Model& model);
  void UpdateRifleClip(int bulletCount);
  void UpdateSniperClip(int value);
  void InitBulletUI(int maxBulletCount, GunType gt);
  void ShowRifleInfo(bool isShow);
  void ResetFireBtnSprite(GunType gt);
  void ChangePropUpdateUI(PropType pt);
  void ShowGunButtons(bool show);  // aim and reload

  // Tutorials.
  void FirstLevelGuideLeft();
  void FirstLevelGuideRight();
  void FirstLevelGuideComplete();
  void ShowGuideShoot(bool isShow);
  bool IsGuideFree() const { return guideType == GuideType::None; }

  static inline PerRun<Signal<bool>> WorldCanvasActiveEvent;  // shows or hides OtherCanvas

  Ref<Object> GameUI;
  Ref<Object> OtherCanvas;  // in screen pixels, above this one
  Ref<Object> DragPanel;
  Ref<Button> FireBtn;
  Ref<Button> AimBtn;
  Ref<Button> updateClipBtn;
  Ref<Button> lookBtn;
  Ref<Button> storeBtn;
  Ref<SightStar> Sight;
  Ref<Image> AIM;  // the sniper scope
  Ref<Image> UpdateClipFillImg;
  Ref<Animator> shotSightAnimator;
  Ref<Camera> UICamera;
  Ref<game::WeaponCamera> WeaponCamera;
  Ref<PropUI> propUI;
  Ref<WeaponUI> weaponUI;
  Ref<TopInfo> topInfo;
  Ref<UserData> userData;
  Ref<ConditionView> conditionView;
  Ref<HeatShotCombo> HeadShotCombo;
  Ref<PausePanel> pausePanel;
  Ref<FirstGuidePanel> firstGuidePanel;
  GuideType guideType = GuideType::None;  // while a prop is being taught, only its button answers
  Vec2 scaleWithScreen;                   // the canvas's reference size
  Vec3 mainKeyViewPos;

 private:
  void OnBecameInstance() override;
  void Start() override;
  void OnDisable() override;
  void Subscribe();
  void ShowHealth(int health);
  void FlashTowards(Ref<Object> attacker);
  void OnHeadshot(int count);
  void OnAimClicked();
  void OnReloadClicked();
  void OnLookClicked();

  void NoteGunType(GunType type);
  void ShowControls();
  void HideSectionInfo();
  static bool InTreasureScene();
  Sequence OpenFailPanel(std::string failTxt, float delay);
  Sequence OpenVictorPanel(float delay);
  Sequence GiveSkin(std::string gunID, std::string skinID, float delay);
  UnlockPanel& OpenCard(const Action& startAction);
  Sequence HideKeyPopup();
  Sequence SlideGrenadeSight(Vec2 goal, float time);
  Vec2 ScreenToLocal(Vec2 pixel) const;

  Ref<Animator> PlayerHitAni;
  Ref<Object> Lifebar;  // the parent of floating texts
  Ref<Object> MainKey;
  Ref<CoinPopup> MainCoin;
  Ref<AudioSource> mainAudio;
  Ref<Image> FireDragImg;
  Ref<Image> PropImg;

  Ref<Object> RifleBullet;
  Ref<Image> FillValue;
  Ref<Text> CountValue;
  Ref<Text> UnlimitedBulletTxt;
  Ref<Object> SniperBulletParent;
  std::vector<Ref<Image>> sniperBullets;

  Ref<Image> SightPoint;
  Ref<Object> ShotgunSight;
  Ref<Object> RocketSight;
  Ref<Object> GrenadeSight;
  Ref<Image> AIMPoint;

  Ref<SectionPanel> sectionPanel;
  Ref<VictorPanel> victorPanel;
  Ref<FailPanel> failPanel;
  Ref<UnlockPanel> unlockPanel;
  Ref<game::GuideShoot> GuideShoot;

  SequenceHandle pendingPanel;
  SequenceHandle grenadeSlide;
  GunType LastGunType = GunType::Sniper;
  bool hasStar = false;  // the star for taking no damage is still whole
};

}  // namespace game
