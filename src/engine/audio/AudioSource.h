#pragma once
// Plays clips on an object. A source has one clip of its own (music when looping) and any number of
// one-shot sounds over it; one-shots also play on a stopped source.

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onCloned(const Component& original, const Remap& remap) override;

    const AudioClipPtr& clip() const { return mClip; }
    void setClip(AudioClipPtr clip);
    /// Sets the clip by resource path ("audios/NAME"); an empty path clears it.
    void setClip(std::string_view path);

    /// Plays the source's own clip from its start (stopping what it played before).
    void play();
    void stop();
    void pause();
    void unPause();
    /// True while the own clip plays: always while looping, else until its length has passed.
    bool isPlaying() const;
    bool isPaused() const { return mPlaying && mPaused; }
    /// Plays `clip` once over whatever the source plays, at volume x `volumeScale`.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    float volume() const { return mVolume; }
    void setVolume(float volume);
    bool mute() const { return mMute; }
    void setMute(bool mute);
    /// The volume the own clip is heard at now: 0 while muted here or by the service.
    float audibleVolume() const;

private:
    Audio* audio() const;
    double now() const;
    void resolveClip();
    float channelVolume(float scale) const { return mMute ? 0 : mVolume * scale; }

    // Designer fields.
    std::string mClipPath;
    float mVolume = 1;
    bool mLoop = false;
    bool mPlayOnAwake = false;
    bool mMute = false;

    AudioClipPtr mClip;
    bool mPlaying = false;
    bool mPaused = false;
    double mStartedAt = 0;
    double mPausedFor = 0;
    double mPausedAt = 0;
    int mChannel = -1;
    struct OneShot {
        int channel;
        AudioClipPtr clip;
    };
    std::vector<OneShot> mOneShots;
};

}  // namespace engine
