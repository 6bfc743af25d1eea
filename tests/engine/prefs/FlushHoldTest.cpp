#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"

using engine::PreferenceStore;
using engine::testing_support::TempFolder;

// Writes flushed under a hold reach the disk together when the last hold ends, in one write.
TEST(PreferenceStoreFlushHold, WritesUnderAHoldLandTogether) {
  TempFolder folder;
  PreferenceStore store(folder.Path());
  {
    PreferenceStore::FlushHold outer(store);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flush());
    {
      PreferenceStore::FlushHold inner(store);
      store.SetInt("b", 2);
      store.Flush();
    }
    EXPECT_FALSE(std::filesystem::exists(store.FilePath())) << "written before the last hold ended";
    EXPECT_TRUE(outer.Release());
    EXPECT_TRUE(outer.Release()) << "a second release does nothing";
  }
  PreferenceStore reread(folder.Path());
  EXPECT_EQ(reread.GetInt("a"), 1);
  EXPECT_EQ(reread.GetInt("b"), 2);
}
