/*
 * Drives an AudioManager without real sound and checks its records, voices, volumes, fades and
 * limits. Play hands back a SoundVoice, a handle through which a test adjusts or queries that
 * voice later. Time moves when Update is called, either directly or by the frames of an attached
 * Runtime. A fake backend stands in where the forwarded calls matter, and then the end of a clip
 * is reported from outside.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {
struct FakeBackend : IAudioBackend {
  std::vector<VoiceStart> started;
  std::vector<uint32_t> stopped;
  // Starts at -1, which is no valid volume, so an update to 0 can be told from no update.
  float lastVolume = -1;
  void StartVoice(const VoiceStart& s) override { started.push_back(s); }
  void UpdateVoice(uint32_t, float volume, float) override { lastVolume = volume; }
  void StopVoice(uint32_t id) override { stopped.push_back(id); }
};

struct AudioManagerTest : testing::Test {
  AudioManager audio;
  void SetUp() override {
    // A one-shot of 0.4 s at half volume, against a loop that time alone does not end.
    audio.DefineGroup({.name = "Gem", .volume = 0.5f, .length = 0.4f});
    audio.DefineGroup({.name = "SkateScrape", .loop = true});
  }
};
}  // namespace

TEST_F(AudioManagerTest, RecordsWhatWasPlayedAndWhere) {
  audio.Play("Gem");
  audio.PlayAtPosition("Gem", {1, 2, 3}, 0.8f);
  ASSERT_EQ(audio.Records().size(), 2u);
  EXPECT_EQ(audio.PlayCount("Gem"), 2);
  EXPECT_TRUE(audio.Records()[1].positional);
  EXPECT_EQ(audio.Records()[1].position, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(audio.Records()[1].value, 0.8f);
  EXPECT_EQ(audio.VoiceCount("Gem"), 2);
  audio.Update(0.5f);  // one-shots end after their length
  EXPECT_FALSE(audio.IsPlaying("Gem"));
}

TEST_F(AudioManagerTest, HeardVolumeIsVoiceTimesGroupTimesMasterAndZeroWhenMuted) {
  SoundVoice scrape = audio.Play("SkateScrape");
  scrape.SetVolume(0.5f);
  audio.SetGroupVolume("SkateScrape", 0.8f);
  audio.SetMasterVolume(0.5f);
  // Voice 0.5 times group 0.8 times master 0.5 gives 0.2.
  EXPECT_FLOAT_EQ(scrape.EffectiveVolume(), 0.2f);

  audio.MuteEverything();
  EXPECT_FLOAT_EQ(scrape.EffectiveVolume(), 0.0f);
  audio.Update(10.0f);
  EXPECT_TRUE(scrape.IsPlaying());  // a muted loop goes on silently
  audio.UnmuteEverything();
  EXPECT_FLOAT_EQ(scrape.EffectiveVolume(), 0.2f);
  // Muting changes what is heard and leaves the voice's own volume untouched, which is how 0.2
  // comes back after unmuting.
  EXPECT_FLOAT_EQ(scrape.volume(), 0.5f);

  audio.SetGroupVolume("SkateScrape", -3.0f);  // volumes never go negative
  EXPECT_FLOAT_EQ(audio.GroupVolume("SkateScrape"), 0.0f);
}

TEST_F(AudioManagerTest, FadeOutSilencesThenStopsEveryVoiceOfTheGroup) {
  SoundVoice a = audio.Play("SkateScrape");
  SoundVoice b = audio.Play("SkateScrape");
  audio.FadeOut("SkateScrape", 0.3f);
  // Halfway through a 0.3 s fade the volume has dropped from 1 to 0.5. The next update brings the
  // total to 0.35 s, past the end, and the voices stop.
  audio.Update(0.15f);
  EXPECT_NEAR(a.volume(), 0.5f, 1e-5f);
  EXPECT_TRUE(b.IsPlaying());
  audio.Update(0.2f);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FALSE(b.IsPlaying());
  a.SetVolume(1.0f);  // a handle to an ended voice does nothing
  EXPECT_FLOAT_EQ(a.volume(), 0.0f);
}

TEST_F(AudioManagerTest, ForwardsToTheBackendAndFollowsItsEnds) {
  FakeBackend backend;
  audio.SetBackend(&backend);
  SoundVoice gem = audio.Play("Gem", 0.5f);
  ASSERT_EQ(backend.started.size(), 1u);
  // The backend receives the product, 0.5 for the voice times 0.5 for the group, and needs no
  // knowledge of groups.
  EXPECT_FLOAT_EQ(backend.started[0].volume, 0.25f);
  EXPECT_EQ(backend.started[0].clip, "Gem");
  audio.MuteEverything();
  // Muting reaches the backend at once, with no Update in between.
  EXPECT_FLOAT_EQ(backend.lastVolume, 0.0f);
  audio.Update(5.0f);
  EXPECT_TRUE(gem.IsPlaying());  // with a backend the clip's real end counts
  audio.VoiceFinished(gem.id());
  EXPECT_FALSE(gem.IsPlaying());
  // The backend is local to this test and is destroyed before the fixture's manager, so the
  // pointer must be cleared first.
  audio.SetBackend(nullptr);
}

TEST_F(AudioManagerTest, UnknownGroupsPlayWithDefaultsAfterOneWarning) {
  LogCapture log;
  audio.Play("Boing");
  audio.Play("Boing");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("[AudioManager] - Unknown sound group \"Boing\""));
  EXPECT_EQ(audio.PlayCount("Boing"), 2);
}

TEST_F(AudioManagerTest, AttachedToARuntimeItStepsWithItsFrames) {
  Runtime runtime;
  audio.Attach(runtime);
  audio.Play("Gem");
  // 25 steps of 0.02 s make 0.5 s, longer than the gem's 0.4 s.
  runtime.Run(25, 0.02f);
  EXPECT_FALSE(audio.IsPlaying("Gem"));
  audio.Detach();
  audio.Play("Gem");
  runtime.Run(25, 0.02f);
  // After Detach the same 0.5 s of frames no longer reaches the manager, so the voice has not
  // aged.
  EXPECT_TRUE(audio.IsPlaying("Gem"));
}

// A long run plays sounds without end: the record keeps the latest, the counts stay exact.
TEST_F(AudioManagerTest, RecordsStayBoundedOverALongRunAndCountsStayExact) {
  // Goes well past the limit and stops off a multiple of it. The last play alone has the value
  // 0.9, which identifies it in the records.
  const int plays = static_cast<int>(AudioManager::kRecordLimit) * 5 + 3;
  for (int i = 0; i < plays; ++i) audio.Play("Gem", i == plays - 1 ? 0.9f : 1.0f);
  EXPECT_EQ(audio.PlayCount("Gem"), plays);
  // The record may grow to twice the limit before old entries go, and at least the latest
  // kRecordLimit entries remain.
  EXPECT_LE(audio.Records().size(), 2 * AudioManager::kRecordLimit);
  EXPECT_GE(audio.Records().size(), AudioManager::kRecordLimit);
  EXPECT_FLOAT_EQ(audio.Records().back().value, 0.9f);  // the latest is kept
  audio.FadeOut("SkateScrape", 0.2f);  // every kind of request is recorded under the same bound
  EXPECT_EQ(audio.Records().back().action, AudioAction::FadeOut);
  EXPECT_EQ(audio.Records().back().group, "SkateScrape");
  audio.ClearRecords();
  // Clearing the records resets the play counts as well.
  EXPECT_EQ(audio.PlayCount("Gem"), 0);
}
