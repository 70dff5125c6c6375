/*
 * Holds a directory open and locked for one process, and replaces files in it as a whole. The
 * descriptor opened by the constructor carries the lock and also serves to sync the directory
 * after a rename. New contents go to a temporary file beside the target, so the rename stays
 * within one file system and is atomic.
 */
#include "platform/engine/host/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

#include "platform/engine/host/HostError.h"

namespace Engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void WriteToDisk(const std::filesystem::path& path, std::string_view contents) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "we"));
  // The data must be on the disk before the caller renames the file; otherwise a power cut could
  // leave the new name on an empty or partial file.
  const bool written = file &&
                       std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  if (!written) throw std::system_error(errno, std::generic_category());
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path path) : m_Path(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(m_Path, error);
  m_Descriptor = open(m_Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_Descriptor < 0) {
    // A failure to create the folder explains more than the failed open that follows from it, so
    // it is reported first.
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw HostError(fmt::format("Cannot use the save folder {}: {}", m_Path.string(), reason));
  }
  // The lock ends with the process, so a crash leaves none behind. A file system without locks is still
  // usable.
  if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(m_Descriptor);
    throw HostError(fmt::format("Another copy of the game is already running on {}", m_Path.string()));
  }
}

SaveFolder::~SaveFolder() {
  close(m_Descriptor);
}

std::filesystem::path SaveFolder::DefaultPath(std::string_view application) {
  // A relative path is passed over and HOME is used instead.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return std::filesystem::path(data) / application;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share" / application;
  }
  throw HostError("There is no folder to save in, because HOME is not set");
}

void SaveFolder::Replace(std::string_view name, std::string_view contents) const {
  const std::filesystem::path temporary = m_Path / fmt::format("{}.tmp", name);
  try {
    WriteToDisk(temporary, contents);
    std::filesystem::rename(temporary, m_Path / name);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  // The rename is an entry in the directory, and syncing that makes it last through a power cut.
  fsync(m_Descriptor);
}

}  // namespace Engine
