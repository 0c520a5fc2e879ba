/*
 * Keeps the values in memory and writes them to two files. Setters only alter the map and note the
 * key in `changed`; Commit passes those keys to both files under a new revision, and the
 * constructor compares revisions to choose which file to load.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {

Preferences::Preferences(const std::filesystem::path& folder)
    : file(folder / "save.db"), copy(folder / "save-copy.db"), save(file.Read()) {
  // The copy is written second, so it can only be ahead of a save that has lost something.
  if (Save spare = copy.Read(); spare.revision > save.revision) {
    save = std::move(spare);
    file.MarkDamaged();
    Log::Fault("the save {} is damaged: setting it aside and restoring the last good copy", file.Location().string());
  } else if (file.Damaged()) {
    Log::Fault("the save {} is damaged and has no good copy: setting it aside and starting anew",
               file.Location().string());
  } else if (copy.Damaged()) {
    Log::Fault("the save's copy {} is damaged: setting it aside and making a new one", copy.Location().string());
  }
  // Brings both files to the chosen revision. `inStep` is still false, so a file that lags is
  // written whole; one that already matches is left alone.
  Commit();
}

template <class T>
T Preferences::ValueOr(std::string_view key, T fallback) const {
  const auto entry = save.values.find(key);
  // Kinds are not converted: an int 3 read as a float gives the fallback.
  const T* value = entry == save.values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value != nullptr ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get().ValueOr(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get().ValueOr(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get().ValueOr(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Save::Value value) {
  const auto [entry, isNew] = save.values.try_emplace(std::string(key));
  // A new entry starts as int 0, so without `isNew` a first write of 0 would pass for no change.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  changed.insert(entry->first);
}

void Preferences::Delete(std::string_view key) {
  // A key in `changed` that is missing from the values tells the file to delete its row.
  if (Get().save.values.erase(std::string(key)) > 0) Get().changed.emplace(key);
}

void Preferences::DeleteAll() {
  // The keys must be noted before the map that holds them is cleared.
  for (const auto& entry : Get().save.values) Get().changed.insert(entry.first);
  Get().save.values.clear();
}

void Preferences::Commit() {
  if (!changed.empty()) ++save.revision;
  try {
    for (SaveFile* target : {&file, &copy}) target->Write(save, inStep ? &changed : nullptr);
    failing = false;
  } catch (const EngineError& error) {
    if (!failing) Log::Fault("{}; progress is kept in memory until it can be saved", error.what());
    failing = true;
  }
  // After a failure the changed keys are forgotten, so the next commit has to write everything.
  // The raised revision makes it do so even if nothing else changes.
  inStep = !failing;
  changed.clear();
}

}  // namespace engine
