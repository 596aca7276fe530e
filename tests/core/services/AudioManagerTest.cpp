/*
 * Runs AudioManager's static functions on a real AudioSource, with short tones written as
 * temporary assets. Sound effects pass through the static cache mDicAudio, keyed by the bare clip
 * name, while music is loaded around it. The cache outlives a single test, so it is emptied both
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/CoreTestBase.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/TempAssets.h"
#include "engine/scene/World.h"
#include "support/LoggedErrors.h"
#include "support/ToneWav.h"

namespace zefCommon::testing {
namespace {

class AudioManagerTest : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        // The final 0 keeps a driver already chosen in the environment. Otherwise SDL's dummy
        // driver lets audio open on a machine without sound hardware, and it must be set before
        // the engine's audio is installed.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        assets.write("audios/ui_click.wav", testsupport::toneWav(0.1f));
        assets.write("audios/music_a.wav", testsupport::toneWav(1.0f));
        assets.write("audios/music_b.wav", testsupport::toneWav(1.0f));
        world.makeCurrent();
        engine::Audio::install(world);
        source = world.create("speaker")->addComponent<engine::AudioSource>();
        AudioManager::mDicAudio.clear();
    }
    void TearDown() override {
        // The clips go while the world and the assets still exist, since the fixture's members are
        // destroyed only after TearDown.
        AudioManager::removeAll(true);
        CoreTestBase::TearDown();
    }

    engine::testing::TempAssets assets;
    engine::World world;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioManagerTest, SoundOffNeitherPlaysNorLoads) {
    Global::mSoundEnable = false;
    AudioManager::playAudio(source, std::string("ui_click"));
    // The switch is tested ahead of the load, so a muted sound costs no cache entry.
    EXPECT_TRUE(AudioManager::mDicAudio.empty());
    Global::mSoundEnable = true;
    AudioManager::playAudio(source, std::string("ui_click"));
    ASSERT_TRUE(AudioManager::mDicAudio.contains("ui_click"));
    EXPECT_NE(AudioManager::mDicAudio["ui_click"], nullptr);
}

TEST_F(AudioManagerTest, AMissingClipIsCachedEmptyAndPlaysNothing) {
    AudioManager::playAudio(source, std::string("no_such_sound"));
    AudioManager::playAudio(source, std::string("no_such_sound"));
    // The key is asserted before the lookup because operator[] would insert a null entry itself
    // and so make the next check pass without a cached miss.
    ASSERT_TRUE(AudioManager::mDicAudio.contains("no_such_sound"));
    EXPECT_EQ(AudioManager::mDicAudio["no_such_sound"], nullptr);
    EXPECT_TRUE(assets.errors.empty());
}

TEST_F(AudioManagerTest, MusicStartsOnlyWhenOnAndANamedTuneReplacesThePlayingOne) {
    Global::mMusicEnable = false;
    AudioManager::playMusic(source, std::string("music_a"));
    EXPECT_FALSE(source->isPlaying());

    Global::mMusicEnable = true;
    AudioManager::playMusic(source, std::string("music_a"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    // The clip's own name includes the folder but no extension, unlike the cache's keys.
    EXPECT_EQ(source->clip()->name(), "audios/music_a");
    EXPECT_FALSE(AudioManager::mDicAudio.contains("music_a"));  // music is not cached

    world.step();
    AudioManager::playMusic(source);  // already playing: left alone
    AudioManager::playMusic(source, std::string("music_b"));
    EXPECT_EQ(source->clip()->name(), "audios/music_b");

    AudioManager::pauseMusic(source);
    EXPECT_TRUE(source->isPaused());
    AudioManager::resumeMusic(source);
    EXPECT_TRUE(source->isPlaying());
    Global::mMusicEnable = false;
    AudioManager::stopMusic(source);  // stopping is never gated
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioManagerTest, RemovingClipsEmptiesTheCache) {
    AudioManager::addClip("ui_click");
    {
        // The scope limits the expected error to this one call: removing an unknown name logs
        // once, and the size checked after it shows that ui_click stayed cached.
        testsupport::ExpectLoggedErrors expected;
        AudioManager::RemoveClip("never_cached", true);
        EXPECT_EQ(expected.count(), 1);
    }
    EXPECT_EQ(AudioManager::mDicAudio.size(), 1u);
    // The flag is false here and true for the unknown name above; the entry leaves the cache with
    // false as well, and removeAll(false) below behaves alike.
    AudioManager::RemoveClip("ui_click", false);
    EXPECT_TRUE(AudioManager::mDicAudio.empty());
    AudioManager::addClip("ui_click");
    AudioManager::removeAll(false);
    EXPECT_TRUE(AudioManager::mDicAudio.empty());
}

}  // namespace
}  // namespace zefCommon::testing
