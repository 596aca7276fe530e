#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/TempAssets.h"
#include "engine/scene/World.h"
#include "support/ToneWav.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAudioTypes();
        assets.write("audios/music.wav", testsupport::toneWav(2.0f));
        assets.write("audios/click.wav", testsupport::toneWav(0.2f));
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource* source() { return world.create("speaker")->addComponent<AudioSource>(); }

    testing::TempAssets assets;
    World world;
};

TEST_F(AudioTest, WithoutADeviceEverythingPlaysSilentlyAndNothingFails) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio& audio = Audio::install(world);
    EXPECT_FALSE(audio.hasDevice());
    AudioSource* s = source();
    s->setClip("audios/music");
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_FALSE(s->clip()->hasSound());
    s->setLoop(true);
    s->play();
    s->playOneShot(audio.clip("audios/click"));
    world.step();
    EXPECT_TRUE(s->isPlaying());  // music keeps its state for the game's sake
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_TRUE(assets.errors.empty());
}

TEST_F(AudioTest, OggIsPreferredOverWav) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    assets.write("audios/both.ogg", "not decoded without a device");
    assets.write("audios/both.wav", testsupport::toneWav(0.1f));
    Audio& audio = Audio::install(world);
    EXPECT_EQ(audio.clip("audios/both")->file(), "audios/both.ogg");
    EXPECT_EQ(audio.clip("audios/click")->file(), "audios/click.wav");
}

TEST_F(AudioTest, OneShotsOverlapMusicOnTheSameSourceAndPlayOnAStoppedOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio& audio = Audio::install(world);
    if (!audio.hasDevice()) GTEST_SKIP() << "the dummy audio driver is not available";
    AudioClipPtr click = audio.clip("audios/click");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->length(), 0.2f, 0.01f);

    AudioSource* s = source();
    s->setClip("audios/music");
    s->setLoop(true);
    s->play();
    s->playOneShot(click);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio.playingCount(), 2);

    s->stop();
    EXPECT_FALSE(s->isPlaying());
    s->playOneShot(click);
    EXPECT_GE(audio.playingCount(), 1);
    EXPECT_FALSE(s->isPlaying());  // a one-shot is not the source's own clip

    // Muting music silences the looping clip but keeps it going.
    s->play();
    audio.setMusicMuted(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->audibleVolume(), 0);
    audio.setMusicMuted(false);
    s->setVolume(0.5f);
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.5f);
    EXPECT_TRUE(assets.errors.empty());
}

TEST_F(AudioTest, AMissingClipIsReportedOnceAndIsThenSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio& audio = Audio::install(world);
    EXPECT_EQ(audio.clip("audios/ghost"), nullptr);
    EXPECT_EQ(audio.clip("audios/ghost"), nullptr);
    AudioSource* s = source();
    s->setClip("audios/ghost");
    s->play();
    s->playOneShot(audio.clip("audios/ghost"));
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(assets.errors.size(), 1u);
    EXPECT_NE(assets.errors[0].find("audios/ghost"), std::string::npos);
}

TEST_F(AudioTest, ASourceFromAPrefabPlaysOnWaking) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio::install(world);
    assets.write(
        "Prefabs/Radio.xml",
        R"(<object name="Radio"><AudioSource clip="audios/music" loop="true" playOnAwake="true"/></object>)");
    Object* radio = Resources::instantiate(world, "Prefabs/Radio");
    ASSERT_NE(radio, nullptr);
    AudioSource* s = radio->getComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip()->name(), "audios/music");
    radio->setActive(false);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace engine
