/*
 * Drives the guns through simulated play and checks what a shot does to ammunition, targets,
 * sounds and the scene. A test starts a level with the gun it needs, sets up the view and its
 * targets, presses fire and then lets simulated time pass. Results come from shared state: the
 * damage figures gathered in hits, the counters behind Stats(), and the bullets, cameras and guns
 * found in the world. Order matters within a test, since many checks catch a moment between the
 * shot, its arrival and the end of a reload.
 */
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/Bullet.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/guns/BulletTime.h"
#include "game/combat/guns/HeavyMechineGun.h"
#include "game/combat/guns/Shotgun.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/hud/MainUI.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/support/RangeTest.h"

namespace game {
namespace {

class GunsTest : public RangeTest {
 protected:
  void TapReload() { TapOn(MainUI::Ins()->updateClipBtn->Name()); }
  // Counts back from a full clip, so a finished reload brings it to 0 and a shell too many would
  // make it negative.
  static int Spent() { return Stats().MaxBulletCount - Stats().bulletCount; }
  // The cast cuts the fraction off: a damage of 25 with a headshot factor of 2.5 gives 62.5 and is
  // expected as 62.
  static int HeadDamage() { return int(float(Stats().Damage) * Stats().HeadshotDamage); }
  // Gives up after 6 seconds and returns false. The result has to be checked, because whatever
  // follows assumes that the reload or bolt movement is over.
  [[nodiscard]] bool ArmsComeFree() {
    return RunUntil([] { return Hero().ArmsAreFree(); }, 6);
  }

  // One of the level's last zombies, with its head under the crosshair of the open scope.
  Zombie& LineUpLastZombie(float distance) {
    Play(GunName::KAR98K, GunName::M24);
    Zombie& zombie = *ZombieMgr::Ins()->zombieList.back();
    // With 20 zombies in the level this sets the count to 17, which leaves three to kill.
    Stats().KillZombieCount = Stats().MaxZombie - 3;
    // A function rather than a stored point, so each use asks where the head is at that moment.
    const auto head = [&] { return GetPartObj(zombie.ZE, PlayerPart::Head).ToWorld(kUp * 0.1F); };
    // Moves the player along the line between the head and where he stood, until he is the given
    // distance from the head. The distance decides whether the kill camera starts, so it is
    // measured from the head and not from the zombie's feet.
    Hero().Owner().SetPosition(head() + Direction(head(), Hero().Position()) * distance);
    LookAt(head());
    RaiseSight();
    // Aims a second time because time may pass while the sight goes up, and the head is looked up
    // afresh.
    LookAt(head());
    return zombie;
  }
};

TEST_F(GunsTest, RifleKeepsItsRateAtAnyFrameRate) {
  Play(GunName::M416);
  LeaveTheGround();
  PutDummy(10, PlayerPart::Head, 20);
  RaiseSight();
  for (const float framesASecond : {20.0F, 119.0F}) {
    // One pass has frames of 50 ms, the other of about 8.4 ms. A gun that fired at most once a
    // frame, or rounded its interval up to whole frames, would drift from its rate in the slow
    // pass.
    frameSeconds = 1 / framesASecond;
    hits.clear();
    HoldFire(true);
    // Shots fall due at 0, 1, 2 and so on up to 11 intervals, which makes 12. Stopping half an
    // interval later keeps the end of the burst away from the moment a shot is due.
    RunFor(BulletMgr::Ins()->rate * 11.5F);
    HoldFire(false);
    EXPECT_NEAR(hits.size(), 12, 1) << framesASecond;
    EXPECT_EQ(hits.back(), HeadDamage());
  }
}

TEST_F(GunsTest, AShotIntoTheVoidSpendsItsBulletAndIsSeenAndHeard) {
  Play(GunName::AK47_Gold);
  LeaveTheGround();
  Look(-60, 0);
  RaiseSight();
  // The rest of the test means nothing if the ray meets something, so that is ruled out first.
  ASSERT_FALSE(GameMgr::GetRayHit());
  std::vector<std::string> sounds;
  // The handler writes into a local vector. It has to be disconnected before the test returns, or
  // a later sound would write into a vector that is gone.
  Audio::Get().started.Connect(&Hero(), [&](const AudioSource& source) { sounds.push_back(source.Clip()->name); });
  PressFire();
  Frames(2);
  EXPECT_EQ(Spent(), 1);
  // Comparing the whole list also fails on a second sound, not just on a missing one.
  EXPECT_EQ(sounds, std::vector<std::string>{"冲锋枪2"});
  EXPECT_TRUE(FindInWorld<Bullet>());
  EXPECT_TRUE(RunUntil([] { return !FindInWorld<Bullet>(); }, 2));
  Audio::Get().started.Disconnect(&Hero());
}

TEST_F(GunsTest, AnEmptyRifleReloadsAndGoesOnFiring) {
  Play(GunName::MP5);
  LeaveTheGround();
  // Fire stays held to the end of the test. The reload and the shots after it therefore have to
  // come without another press.
  HoldFire(true);
  ASSERT_TRUE(RunUntil([] { return Stats().bulletCount == 0; }));
  RunFor(0.8F);
  EXPECT_FALSE(Hero().isAim);
  Picture("rifle-reload");
  ASSERT_TRUE(ArmsComeFree());
  EXPECT_EQ(Spent(), 0);
  // The arms come free at about 92 percent of the reload animation, not at its end. At that moment
  // the clip is already full and nothing has been fired from it.
  EXPECT_NEAR(Hero().playerMotionControl->GetCurrentAnimatorStateInfo().normalizedTime, 0.92F, 0.02F);
  RunFor(0.6F);
  EXPECT_GT(Spent(), 0);
}

TEST_F(GunsTest, TakingAPropStopsTheReload) {
  Play(GunName::MP5);
  LeaveTheGround();
  RaiseSight();
  PressFire();
  TapReload();
  RunFor(0.5F);
  // Half a second into the reload the grenade takes over, which has to cancel the refill as well
  // as hide its progress image.
  Hero().LaunchProp(PropType::Grenade);
  EXPECT_FALSE(MainUI::Ins()->UpdateClipFillImg->IsActive());
  // A reload that was still waiting would take this state for its own.
  Hero().playerMotionControl->SetAnimatorController(GunType::Rifle);
  Hero().playerMotionControl->OnPlay("reload");
  RunFor(3);
  // The one bullet fired is still gone after three seconds of the reload animation, so no leftover
  // wait has filled the clip.
  EXPECT_EQ(Spent(), 1);
}

TEST_F(GunsTest, MetalIsPushedAwayFromThePlayer) {
  Play(GunName::MP5);
  LeaveTheGround();
  RaiseSight();
  Object& bin = *NewObject("Bin");
  bin.tag = "Metal";
  bin.SetPosition(GameMgr::GetRay().At(8));
  bin.Add<BoxCollider>();
  // Without gravity the bin stays on the line of sight although there is no floor under it, and
  // its speed after the shot comes from the shot alone.
  const Ref<RigidBody> body = bin.Add<RigidBody>([](RigidBody& loose) { loose.mass = 250, loose.useGravity = false; });
  Frames(2);
  PressFire();
  // The dot product takes the part of the velocity that points from the player to the bin. A push
  // of the right size in a wrong direction would fall short of 2.
  EXPECT_NEAR(glm::dot(body->Velocity(), Direction(Hero().Position(), bin.Position())), 2, 0.1F);
}

TEST_F(GunsTest, ShotgunFiresEightPelletsForOneShellAndNoFasterThanItsRate) {
  Play(GunName::BenelliM4);
  LeaveTheGround();
  LowerSight();
  PutDummy(8, PlayerPart::Head);
  PressFire();
  RunFor(0.5F);
  EXPECT_EQ(Spent(), 0) << "the first press only raises the sight";
  // The second press follows at once, inside the gun's firing interval, and must be dropped: one
  // shell is spent and not two.
  PressFire();
  PressFire();
  EXPECT_EQ(Spent(), 1);
  // The division is between integers, so a head damage of 100 would give eight hits of 12, or 96
  // together.
  EXPECT_EQ(hits, std::vector<int>(8, HeadDamage() / 8));
}

TEST_F(GunsTest, ShotgunLoadsShellByShellUntilFullOrInterrupted) {
  Play(GunName::BenelliM4);
  LeaveTheGround();
  RaiseSight();
  while (Stats().bulletCount > 0) {
    const int before = Spent();
    PressFire();
    ASSERT_EQ(Spent(), before + 1);
    // Waits out the firing interval, otherwise the next press would be ignored and the assertion
    // above it would fail.
    RunFor(0.8F);
  }
  // Nobody taps reload here: the empty gun starts loading by itself, and the test steps in when
  // two shells are in.
  ASSERT_TRUE(RunUntil([] { return Stats().bulletCount == 2; }));
  PressFire();
  ASSERT_TRUE(ArmsComeFree());
  // The press ends the loading, but the shell already on its way still goes in, so 2 becomes 3.
  // The press fires nothing, or the count would be lower.
  EXPECT_EQ(Stats().bulletCount, 3);

  RunFor(0.5F);
  TapReload();
  ASSERT_TRUE(ArmsComeFree());
  // An extra second shows that loading stops at a full gun; one more shell would turn the count to
  // -1.
  RunFor(1);
  EXPECT_EQ(Spent(), 0);
  PressFire();
  EXPECT_EQ(Spent(), 1);
}

TEST_F(GunsTest, SniperHitsWhatIsThereOnArrivalAndThenWorksTheBolt) {
  Play(GunName::KAR98K);
  LeaveTheGround();
  Look(-20, 0);
  RaiseSight();
  Object& first = PutDummy(160, PlayerPart::Head);
  // Stands ten units behind the first dummy and offers its pelvis, so the damage tells which of
  // the two was hit: the plain value here, the head value there.
  PutDummy(170, PlayerPart::Pelvis);
  PressFire();
  EXPECT_TRUE(hits.empty());
  // Removed while the round is in flight. If the target were fixed at the moment of firing, the
  // second dummy would not be hit.
  first.Destroy();
  // Long enough for the round to cover 170 units, which takes a speed of at least 680 a second.
  RunFor(0.25F);
  EXPECT_EQ(hits, std::vector<int>{Stats().Damage});

  // Pressed while the bolt is being worked, so it must not cost a bullet.
  PressFire();
  EXPECT_EQ(Spent(), 1);
  ASSERT_TRUE(ArmsComeFree());
  // Working the bolt keeps the arms busy as a reload does, but must not show the reload's progress
  // image.
  EXPECT_FALSE(MainUI::Ins()->UpdateClipFillImg->IsActive());
  PressFire();
  EXPECT_EQ(Spent(), 2);
}

TEST_F(GunsTest, ChangingWeaponDropsTheSnipersPendingReload) {
  Play(GunName::DragunovSVD, GunName::M24);
  LeaveTheGround();
  RaiseSight();
  while (Stats().bulletCount > 0) {
    const int before = Spent();
    PressFire();
    ASSERT_EQ(Spent(), before + 1);
  }
  // Follows straight on the last round, while the reload of the empty rifle is still to come.
  TapOn("ChangeGunBtn");
  // Passes when the whole two seconds go by without the reload animation on the new gun.
  EXPECT_FALSE(RunUntil([] { return Hero().playerMotionControl->PlayingAnimator("reload"); }, 2));
  EXPECT_EQ(Hero().arsenalInfo.id, IdOf(GunName::M24));
}

TEST_F(GunsTest, ALongLastHeadShotIsFollowedByTheKillCamera) {
  Zombie& zombie = LineUpLastZombie(48);
  PressFire();
  ASSERT_TRUE(BulletMgr::Ins()->bulletTime);
  // The reference turns false once the object is destroyed, which the end of the test relies on.
  const Ref<Object> camera = BulletMgr::Ins()->bulletTimeCamera;
  for (const char* moment : {"kill-1", "kill-2", "kill-3"}) {
    RunFor(1.2F);
    Picture(moment);
  }
  // After 3.6 seconds of the scene the zombie still lives: damage is dealt when the filmed bullet
  // arrives, not when the trigger is pulled.
  EXPECT_GT(zombie.HP, 0);
  // The interface is hidden by a scale of zero, so the scale has to be put back to one afterwards.
  EXPECT_EQ(MainUI::Ins()->GameUI->LocalScale(), kZero);
  EXPECT_FALSE(GameMgr::Ins()->IsPlaying());

  ASSERT_TRUE(RunUntil([&] { return zombie.HP <= 0; }, 0.6F)) << "it ends on touching the head";
  RunFor(0.15F);
  Picture("kill-4");
  EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
  EXPECT_EQ(MainUI::Ins()->GameUI->LocalScale(), kOne);
  TapOn("ChangeGunBtn");
  EXPECT_FALSE(camera);
  EXPECT_EQ(Camera::OnScreen(), CameraSetting::Ins()->MainCamera);
}

TEST_F(GunsTest, AZombieWhoseEntranceEndsInTheKillCameraSetsOffAfterIt) {
  const Zombie& last = LineUpLastZombie(48);
  const Zombie& other = *ZombieMgr::Ins()->zombieList.front();
  // If both were the same zombie, the late one would be placed where the shot is aimed.
  ASSERT_NE(&other, &last);
  const Ref<Zombie> late = ZombieMgr::Ins()->Spawn({.ZombiePosition = other.Position(), .ZombieID = "10001"},
                                                   MoveType::HightRun, StartMotionType::Stand, false);
  PressFire();
  ASSERT_TRUE(BulletMgr::Ins()->bulletTime);
  ASSERT_TRUE(RunUntil([] { return !BulletMgr::Ins()->bulletTime; }, 8));
  // The kill camera runs through the time in which this zombie would have set off. It must start
  // soon afterwards instead of standing still for good.
  EXPECT_TRUE(RunUntil([&] { return late->isStartGame; }, 0.5F));
  const Vec3 start = late->Position();
  RunFor(1);
  EXPECT_GT(Distance(start, late->Position()), 2);
}

TEST_F(GunsTest, AShorterOneIsNot) {
  Zombie& zombie = LineUpLastZombie(42);
  PressFire();
  // At 42 units there is no kill camera and at 48 there is, so the limit lies between the two.
  EXPECT_FALSE(BulletMgr::Ins()->bulletTime);
  EXPECT_TRUE(RunUntil([&] { return zombie.HP <= 0; }, 0.2F));
}

TEST_F(GunsTest, MountedGunNeedsNoSightAndReloadsInASecondOfPlay) {
  PrepareVeteran(20);
  PlayLevel(kHeavyLevel);
  EXPECT_FALSE(Hero().Owner().Child("John/Body")->Get<MeshRenderer>()->IsEnabled());
  Stats().bulletCount = 5;
  PutDummy(10, PlayerPart::Pelvis, 0.6F);
  HoldFire(true);
  ASSERT_TRUE(RunUntil([] { return Stats().bulletCount == 0; }, 2));
  EXPECT_EQ(hits, std::vector<int>(5, Stats().Damage));

  RunFor(0.5F);
  // Half a second before the pause and 0.4 after it make 0.9 seconds of play, too little for the
  // reload. The two paused seconds must not count; the next 0.2 bring it to 1.1 and the gun is
  // full.
  GameMgr::Ins()->OnPause();
  RunFor(2);
  GameMgr::Ins()->OnResume();
  RunFor(0.4F);
  EXPECT_EQ(Stats().bulletCount, 0);
  RunFor(0.2F);
  EXPECT_EQ(Spent(), 0);

  PlayLevel(kRifleLevel);
  EXPECT_FALSE(FindInWorld<HeavyMechineGun>());
}

// Nothing in the game makes a Gatling, so here it stands in for the heavy gun.
TEST_F(GunsTest, AGatlingFiresLikeTheHeavyGunWithoutItsBlasts) {
  // Takes the heavy gun's template, removes its own script with null and adds a Gatling wired to
  // the same parts.
  constexpr std::string_view kGatling = R"({"template": "Props/HeavyMachineGun", "HeavyMechineGun": null,
    "Gatling": {"gunHead": "Head", "firePoint": "FirePoint", "particle": "Flash", "shellPoint": "ShellPoint"}})";
  PrepareVeteran(20);
  PlayLevel(kHeavyLevel);
  const Ref<MountedGun> heavy = FindInWorld<HeavyMechineGun>();
  Object& stand = *Instantiate(Document::Parse(kGatling, "Gatling"), "Gatling", heavy->Owner().Parent());
  stand.SetLocalPosition(heavy->Owner().LocalPosition());
  stand.SetLocalRotation(heavy->Owner().LocalRotation());
  const Ref<MountedGun> gatling = stand.Get<Gatling>();
  const auto blasts = [] {
    return std::ranges::count_if(FindAllInWorld<ExplosiveBarrelScript>(),
                                 [](const auto& blast) { return blast->Name() == "HeavyMachine_Explosive"; });
  };
  PutDummy(10, PlayerPart::Pelvis, 0.6F);
  // Just one gun is enabled in each pass, since both answer to the same trigger and share one
  // bullet count. The Gatling goes first, so no blasts of the heavy gun can be left over when its
  // own are expected to be 0.
  for (const Ref<MountedGun>& gun : {gatling, heavy}) {
    gatling->SetEnabled(gun == gatling);
    heavy->SetEnabled(gun == heavy);
    hits.clear();
    Stats().bulletCount = 5;
    HoldFire(true);
    ASSERT_TRUE(RunUntil([] { return Stats().bulletCount == 0; }, 2));
    HoldFire(false);
    EXPECT_EQ(hits, std::vector<int>(5, Stats().Damage));
    EXPECT_LT(Angle(gun->firePoint->Forward(), Direction(gun->firePoint->Position(), GameMgr::GetRayPoint())), 2);
    EXPECT_EQ(blasts(), gun == heavy ? 5 : 0);
    ASSERT_TRUE(RunUntil([] { return Stats().bulletCount > 0; }, 2)) << "the stand reloads either gun";
    RunFor(3);
  }
}

// Left in a scene, a round flies on along its own axis, and a pellet point turns a little once.
TEST_F(GunsTest, PlacedRoundsFlyOnAndPlacedPelletPointsScatterOnce) {
  PrepareVeteran(20);
  PlayLevel(kRifleLevel);
  Object& round = *NewObject("Round");
  round.SetPosition({3, 40, 0});
  // A yaw of 90 degrees turns forward to the x axis, so one second at 10 units a second leads from
  // x = 3 to x = 13.
  round.SetEulerAngles({0, 90, 0});
  round.Add<MachineGun_Bullet>();
  std::vector<Ref<Object>> points;
  for (int i = 0; i < 8; ++i) {
    points.push_back(NewObject("Fire", round));
    points.back()->Add<ShotgunFirePoint>();
  }
  RunFor(1);
  EXPECT_LT(Distance(round.Position(), Vec3(13, 40, 0)), 0.05F);
  std::set<float> turns;
  for (const Ref<Object>& point : points) {
    const Vec3 angles = point->LocalEuler();
    for (const float angle : {angles.x, angles.y}) {
      // Angles may be stored from 0 to 360; the signed form reads 359 as -1, which is within the
      // two degrees allowed.
      EXPECT_LE(std::abs(SignedAngle(angle)), 2);
      turns.insert(angle);
    }
    EXPECT_NEAR(SignedAngle(angles.z), 0, 1e-3F);
  }
  // Eight points with two angles each give 16 different values only if no two were turned alike.
  EXPECT_EQ(turns.size(), 16);
  const Vec3 first = points.front()->LocalEuler();
  RunFor(0.5F);
  // Compared exactly, because a second scatter would change the angles at least slightly.
  EXPECT_EQ(points.front()->LocalEuler(), first);
}

}  // namespace
}  // namespace game
