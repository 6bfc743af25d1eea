/*
 * Checks that a data folder admits one lock at a time, that the refusal names the folder and the
 * holding process, and that the lock ends with its holder.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;
using engine::testing_support::TempFolder;

TEST(DataFolderLock, OneHolderAtATimeAndTheNextOneIsToldWhoHasIt) {
  TempFolder folder;
  // Held in an optional so that reset can end the lock in mid-test.
  std::optional<DataFolderLock> first(std::in_place, folder.Path());
  try {
    DataFolderLock second(folder.Path());
    FAIL() << "a second lock on a held folder";
  } catch (const DataFolderInUse& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("the data folder " + folder.Path().string() + " is in use by another running game"),
              std::string::npos) << message;
    // Both locks live in this process, so the reported holder is our own id.
    EXPECT_NE(message.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << message;
  }
  first.reset();
  EXPECT_NO_THROW(DataFolderLock again(folder.Path()));  // released with its holder
  // Another folder is another lock.
  TempFolder other;
  DataFolderLock held(folder.Path());
  EXPECT_NO_THROW(DataFolderLock elsewhere(other.Path()));
}
