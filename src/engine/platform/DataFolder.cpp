/*
 * Makes and locks one folder for the life of the object, and reads and writes files by their name
 * in it. The static file functions go through the service instance, so a DataFolder must exist
 * before they are used; Default needs none, as it finds the path to construct one with.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool Put(const fs::path& file, std::string_view text, std::ios::openmode mode) {
  std::ofstream stream(file, std::ios::binary | mode);
  stream << text;
  // Closing flushes the buffer, so a full disk may show only now. Left to the destructor, that
  // error would be lost.
  stream.close();
  return !stream.fail();
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) : path(fs::absolute(folder)) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail("cannot make the data folder {}: {}", path.string(), error.message());

  // The folder itself is locked: that works where nothing can be written, and the lock dies with the process.
  lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) Fail("cannot open the data folder {}: {}", path.string(), std::strerror(errno));
  // Only EWOULDBLOCK means that another holder has the lock. Any other error, as from a file
  // system without locks, lets the game run unlocked.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(lock);
    Fail("the game is already running with the data folder {}", path.string());
  }
}

DataFolder::~DataFolder() { close(lock); }

fs::path DataFolder::Default(std::string_view application) {
  const char* data = std::getenv("XDG_DATA_HOME");
  // The XDG rules have a relative path ignored.
  if (data != nullptr && *data == '/') return fs::path(data) / application;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') Fail("no place for the save: HOME is not set");
  return fs::path(home) / ".local/share" / application;
}

bool DataFolder::Exists(const fs::path& name) {
  std::error_code error;
  // With an error code, a failed lookup counts as absent instead of throwing.
  return fs::is_regular_file(Location() / name, error);
}

std::string DataFolder::Read(const fs::path& name) { return ReadFile(Location() / name); }

void DataFolder::Write(const fs::path& name, std::string_view text) {
  const fs::path file = Location() / name;
  const std::string draft = file.string() + ".new";
  // The draft lies beside the file, on the same file system, so the rename replaces the old file
  // in one step.
  if (Put(draft, text, std::ios::trunc) && std::rename(draft.c_str(), file.c_str()) == 0) return;
  // Saved first, because the removal may change errno.
  const int reason = errno;
  std::remove(draft.c_str());
  Fail("cannot write {}: {}", file.string(), std::strerror(reason));
}

void DataFolder::Append(const fs::path& name, std::string_view text) {
  const fs::path file = Location() / name;
  // Goes straight to the file without a draft, so a failure can leave part of the text behind.
  if (!Put(file, text, std::ios::app)) Fail("cannot write {}: {}", file.string(), std::strerror(errno));
}

void DataFolder::Delete(const fs::path& name) {
  std::error_code error;
  fs::remove(Location() / name, error);
  if (error) Fail("cannot delete {}: {}", (Location() / name).string(), error.message());
}

}  // namespace engine
