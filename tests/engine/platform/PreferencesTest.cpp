/*
 * Checks that saved preferences survive reopening, damage, a full disk, a read-only folder and a
 * killed process. Values are set and read through static functions that act on the open store, and
 * only Commit makes them last. The store keeps two files, save.db and save-copy.db, so several
 * tests spoil or remove the first and expect the second to stand in for it, with one fault
 * reported.
 */
#include "engine/platform/Preferences.h"

#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "support/Disks.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public WorldTest {
 protected:
  void Reopen() {
    store.reset();
    store.emplace(data.path);
  }
  void SaveGold(int gold) {
    Preferences::SetInt("Gold", gold);
    store->Commit();
  }
  // Taking the faults also clears them, so the next call counts only what has been reported since.
  void ExpectOneFault(std::string_view part) {
    const auto taken = TakeFaults();
    ASSERT_EQ(taken.size(), 1U) << testing::PrintToString(taken);
    EXPECT_TRUE(taken[0].find(part) != std::string::npos) << taken[0];
  }

  TempFolder data;
  const Path file = data.path / "save.db";
  // Declared after the folder, so the store is closed before the folder is destroyed.
  std::optional<Preferences> store{data.path};
};

TEST_F(PreferencesTest, KeepsEachKindAndOnlyWhatWasCommitted) {
  Preferences::SetInt("Gold", -20);
  Preferences::SetFloat("Whole", 2);
  Preferences::SetString("Digits", "1001");
  Preferences::SetString("Empty", "");
  Preferences::SetInt("Deleted", 1);
  store->Commit();
  Preferences::Delete("Deleted");
  store->Commit();
  // Set but never committed: it can be read at once, yet after reopening the value is -20 again.
  Preferences::SetInt("Gold", 5);
  EXPECT_EQ(Preferences::GetInt("Gold"), 5);

  Reopen();
  EXPECT_EQ(Preferences::GetInt("Gold"), -20);
  EXPECT_EQ(Preferences::GetFloat("Whole"), 2);
  EXPECT_EQ(Preferences::GetString("Digits"), "1001");
  // Text made of digits stays text, so asking for an int gives the default of 7 and not 1001.
  EXPECT_EQ(Preferences::GetInt("Digits", 7), 7);
  EXPECT_TRUE(Preferences::Has("Empty"));
  EXPECT_FALSE(Preferences::Has("Deleted"));

  Preferences::DeleteAll();
  store->Commit();
  Reopen();
  EXPECT_FALSE(Preferences::Has("Gold"));
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndNothingIsLost) {
  // The damages are an empty file, foreign text, a file cut in half, and one with 4096 bytes
  // overwritten in the middle, whose beginning still looks right.
  const std::function<std::string(std::string)> damages[] = {
      [](const std::string&) { return ""; },
      [](const std::string&) { return "somebody's shopping list"; },
      [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
      [](std::string bytes) { return bytes.replace(4096, 4096, 4096, '?'); },
  };
  for (int round = 1; const auto& damage : damages) {
    SaveGold(round);
    store.reset();
    const std::string damaged = damage(ReadFile(file));
    WriteFile(file, damaged);

    Reopen();
    ExpectOneFault("restoring the last good copy");
    EXPECT_EQ(Preferences::GetInt("Gold"), round);
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), round++)), damaged);
    // The restored save must open without complaint; another fault here would make the next round
    // count two.
    Reopen();
  }
}

TEST_F(PreferencesTest, StartsAnewWhenBothFilesAreDamaged) {
  store.reset();
  for (const char* name : {"save.db", "save-copy.db"}) data.Write(name, "neither is a database");
  Reopen();
  ExpectOneFault("starting anew");
  SaveGold(3);
  Reopen();
  EXPECT_EQ(Preferences::GetInt("Gold"), 3);
}

TEST_F(PreferencesTest, AFailedCommitIsReportedOnceAndMadeUpForInBothFiles) {
  SaveGold(1);
  {
    const FullDisk full;
    Preferences::SetInt("Key", 9);
    SaveGold(2);
    // Fails like the commit before it, but must not add a second report.
    store->Commit();
  }
  ExpectOneFault("cannot write the save");
  // Nothing has been set since the failure, so this commit has to write what the failed ones still
  // owe.
  store->Commit();
  Reopen();
  EXPECT_EQ(Preferences::GetInt("Key"), 9);

  store.reset();
  // Without the main file the values can only come from the copy, which shows that it was brought
  // up to date as well.
  fs::remove(file);
  Reopen();
  ExpectOneFault("restoring");
  EXPECT_EQ(Preferences::GetInt("Key"), 9);
  EXPECT_EQ(Preferences::GetInt("Gold"), 2);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsStillReadEvenAfterACrash) {
  SaveGold(1);
  const TempFolder crashed;
  // Copied while the store is still open, so this folder holds the files as a process that never
  // closed them would leave them.
  fs::copy(data.path, crashed.path);
  store.reset();

  for (const Path& folder : {data.path, crashed.path}) {
    {
      const ReadOnly readOnly(folder);
      store.emplace(folder);
      EXPECT_EQ(Preferences::GetInt("Gold"), 1);
      SaveGold(2);
      ExpectOneFault("cannot write the save");
    }
    // The folder can be written again, and this commit makes up for the 2 that failed above.
    store->Commit();
    store.emplace(folder);
    EXPECT_EQ(Preferences::GetInt("Gold"), 2);
  }
}

constexpr int kPrice = 7;
constexpr int kGoods = 12;

// Each commit moves gold and all goods together: after n purchases gold is -7n and each of the
// goods is n. A save that mixes two commits breaks that. The padding grows from 0 to 8999
// characters and starts over, so the amount to write keeps changing.
[[noreturn]] void BuyForEver(const Path& folder, volatile int& lastSaved) {
  for (Preferences store(folder);;) {
    const int bought = Preferences::GetInt("Goods0") + 1;
    Preferences::SetInt("Gold", Preferences::GetInt("Gold") - kPrice);
    for (int i = 0; i < kGoods; ++i) Preferences::SetInt(fmt::format("Goods{}", i), bought);
    Preferences::SetString("Padding", std::string(bought % 9000, 'x'));
    store.Commit();
    // Noted only after Commit has returned, so it can lag behind the file by one purchase but
    // never run ahead of it.
    lastSaved = bought;
  }
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesWholeFramesAndLosesNoCommit) {
  store.reset();
  // Shared memory, because after fork a plain variable of the child would be invisible here, and
  // the note has to outlive the kill.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  volatile int& lastSaved = *static_cast<int*>(shared);
  std::optional<TempFolder> folder;
  Dice dice(1);
  for (int round = 0; round < 200; ++round) {
    // Now and then the kill meets the making of the files.
    if (round % 5 == 0) {
      folder.emplace();
      lastSaved = 0;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) BuyForEver(folder->path, lastSaved);
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 15000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const Preferences survivor(folder->path);
    const int bought = Preferences::GetInt("Goods0");
    // More than lastSaved is allowed, since the kill may fall between the commit and the note;
    // less would mean that a finished commit was lost.
    ASSERT_GE(bought, int(lastSaved));
    ASSERT_EQ(Preferences::GetInt("Gold"), -kPrice * bought);
    for (int i = 0; i < kGoods; ++i) ASSERT_EQ(Preferences::GetInt(fmt::format("Goods{}", i)), bought);
  }
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace engine
