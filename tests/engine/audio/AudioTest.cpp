/*
 * Checks the audio service and its sources in a small world, both with SDL's dummy driver and with
 * a driver name that cannot be opened. The fixture writes two tones as temporary assets; a test
 * then picks a driver through the environment, installs the service and drives it through a
 * source, reading back what the service counts or streams. SDL reads the driver name when audio
 * starts, so setenv has to come before install or openAhead. Tests that need a device skip
 * themselves when the dummy driver cannot be opened.
 */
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
    // The environment belongs to the whole process, so a driver left set here would leak into the
    // next test.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Makes a new object on each call although the name stays the same, which gives the streaming
    // test two sources that compete for one stream.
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
    // The clip object exists without a device but has no sound behind it, so isPlaying below
    // reports the source's own state.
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

// A start on another thread takes the device the window's thread opened ahead, and never opens one:
// not even when there was none, while the handle lives.
TEST_F(AudioTest, AServiceTakesTheDeviceOpenedAheadAndOpensNoneWhileItsHandleLives) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::shared_ptr<void> ahead = Audio::openAhead();
    // From here a device could be opened, so a missing one below means that install did not try,
    // not that the driver failed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        World other;
        EXPECT_FALSE(Audio::install(other).hasDevice()) << "a device was opened beside the one ahead";
    }
    // The old handle is let go first; with the assignment alone it would still be alive while
    // openAhead ran.
    ahead.reset();
    ahead = Audio::openAhead();
    World later;
    Audio& audio = Audio::install(later);
    if (!audio.hasDevice()) GTEST_SKIP() << "the dummy audio driver is not available";
    ahead.reset();  // the service keeps the device
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_TRUE(audio.clip("audios/click")->hasSound());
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
    // The looping music and the click count separately, though both were started from one source.
    EXPECT_EQ(audio.playingCount(), 2);

    s->stop();
    EXPECT_FALSE(s->isPlaying());
    s->playOneShot(click);
    // Only a lower bound, because the first click may still be counted or may have ended by now.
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

TEST_F(AudioTest, ATuneIsStreamedAndItsSourceDrivesTheStream) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    assets.write("audios/music_other.wav", testsupport::toneWav(1.0f));
    Audio& audio = Audio::install(world);
    if (!audio.hasDevice()) GTEST_SKIP() << "the dummy audio driver is not available";
    // Neither of these two files was written, so the answer comes from the path alone.
    EXPECT_TRUE(Audio::isTune("audios/music_boss"));
    EXPECT_FALSE(Audio::isTune("audios/ui_click"));
    AudioClipPtr tune = audio.clip("audios/music");
    ASSERT_NE(tune, nullptr);
    EXPECT_TRUE(tune->streamed());
    EXPECT_TRUE(tune->hasSound());
    EXPECT_NEAR(tune->length(), 2.0f, 0.01f);
    EXPECT_FALSE(audio.clip("audios/click")->streamed());

    AudioSource* s = source();
    s->setClip(tune);
    s->setLoop(true);
    s->setVolume(0.5f);
    s->play();
    EXPECT_EQ(audio.streamingTune(), tune.get());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(audio.tuneHeard(), 0.5f, 0.01f);
    audio.setMusicMuted(true);
    EXPECT_EQ(audio.tuneHeard(), 0);
    audio.setSoundMuted(false);
    audio.setMusicMuted(false);
    EXPECT_NEAR(audio.tuneHeard(), 0.5f, 0.01f);

    s->pause();
    EXPECT_TRUE(audio.tunePaused());
    // A paused tune still counts as playing for the service.
    EXPECT_EQ(audio.playingCount(), 1);
    s->unPause();
    EXPECT_FALSE(audio.tunePaused());
    EXPECT_TRUE(s->isPlaying());

    // One stream: a tune started on another source (the same tune here, or a paused one) ends this one,
    // and this one's stop, pause and volume leave the other alone.
    s->pause();
    AudioSource* other = source();
    other->setClip(tune);
    other->setLoop(true);
    other->play();
    EXPECT_FALSE(audio.tunePaused());
    EXPECT_FALSE(s->isPlaying());
    // This source has lost the stream, so its three calls must not reach the tune the other source
    // is playing.
    s->unPause();
    s->setVolume(0.1f);
    s->stop();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_FALSE(audio.tunePaused());
    // The other source's untouched volume of 1 is heard, neither the 0.5 set earlier nor the 0.1
    // just set on the first source.
    EXPECT_NEAR(audio.tuneHeard(), 1.0f, 0.01f);
    other->setClip("audios/music_other");
    other->play();
    EXPECT_EQ(audio.streamingTune(), other->clip().get());
    other->stop();
    EXPECT_EQ(audio.streamingTune(), nullptr);
    EXPECT_EQ(audio.playingCount(), 0);

    // A tune whose clip is let go of while it plays ends with it.
    AudioClipPtr held = audio.clip("audios/music_other");
    // The source, the service and this test could each keep the clip alive. The source lets go
    // here, forgetAll covers the service, and held.reset() drops the last reference, which is what
    // must end the stream.
    other->setClip(AudioClipPtr());
    EXPECT_GE(audio.start(*held, true, 1), 0);
    EXPECT_EQ(audio.streamingTune(), held.get());
    audio.forgetAll();
    held.reset();
    EXPECT_EQ(audio.streamingTune(), nullptr);
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_TRUE(assets.errors.empty());
}

// The clip is asked for four times, three through the service and once through the source, yet one
// error is logged. Playing a null clip is accepted and leaves the source not playing.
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
    // No step has run since instantiate, so playOnAwake has already taken effect by the time it
    // returns.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip()->name(), "audios/music");
    radio->setActive(false);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace engine
