/*
 * Checks what the log lets through to the terminal and how much it keeps on disk, using a folder
 * named after the process.
 */
#include "platform/engine/host/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(LogTest, OnlyFaultsReachTheTerminal) {
  testing::internal::CaptureStderr();
  Log::Warning("a warning");
  Log::Error("a trace");
  Log::Fault("row {} is broken", 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "halvora: row 3 is broken\n");
}

TEST(LogTest, TheFileIsCapped) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("halvora-log-{}", getpid());
  {
    const Log::File file(folder / "halvora.log");
    const std::string line(Log::File::MaxBytes / 100, 'x');
    // Each line is a hundredth of the cap, so 500 lines come to about five times the cap, while
    // the folder may keep two.
    for (int i = 0; i < 500; ++i) Log::Debug("{}", line);
  }
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += entry.file_size();
  EXPECT_GT(bytes, Log::File::MaxBytes / 2);
  EXPECT_LE(bytes, 2 * Log::File::MaxBytes);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Engine
