#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "game/core/SoundGroupAsset.h"
#include "tests/game/core/SharedStateWorld.h"

using Orvn::testing_support::SharedStateWorld;
using Orvn::SoundGroupAsset;

// A group is played by its own name unless content gives it another (asset names are shared
// by every kind, sound names are not); a volume or length no mixer can use is refused.
TEST(SoundGroupAsset, DefinesTheGroupItNamesAndRefusesUnusableValues) {
  {
    SharedStateWorld w;
    w.Load(R"({"name": "GemCollect", "kind": "SoundGroup", "volume": 0.8, "length": 0.2},
              {"name": "BoostSound", "kind": "SoundGroup", "group": "Boost", "loop": true, "clips": ["a", "b"]})");
    const engine::SoundGroupDef gem = w.registry->Get<SoundGroupAsset>("GemCollect").Definition();
    EXPECT_EQ(gem.name, "GemCollect");
    EXPECT_FLOAT_EQ(gem.volume, 0.8f);
    EXPECT_FLOAT_EQ(gem.length, 0.2f);
    EXPECT_FALSE(gem.loop);
    const engine::SoundGroupDef boost = w.registry->Get<SoundGroupAsset>("BoostSound").Definition();
    EXPECT_EQ(boost.name, "Boost");
    EXPECT_TRUE(boost.loop);
    EXPECT_EQ(boost.clips, (std::vector<std::string>{"a", "b"}));
  }
  for (const char* bad : {R"({"name": "S", "kind": "SoundGroup", "volume": 1.5})",
                          R"({"name": "S", "kind": "SoundGroup", "length": 0})",
                          R"({"name": "S", "kind": "SoundGroup", "looping": true})"}) {
    SCOPED_TRACE(bad);
    SharedStateWorld w;
    EXPECT_THROW(w.Load(bad), engine::ContentError);
  }
}
