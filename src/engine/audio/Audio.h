#pragma once
// Sound: clips loaded by resource path ("audios/NAME", an .ogg or a .wav) and played on AudioSource
// components. The service hangs on the world; with no audio device everything plays silently.
//
//   auto* audio = Audio::install(world);          // once, by the app
//   source->setClip("audios/music_menu"); source->setLoop(true); source->play();
//   source->playOneShot(audio->clip("audios/ui_click"));

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// Decoded sound data. Without a device a clip is known (its file exists) but holds no sound.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The resource path it was asked for ("audios/ui_click").
    const std::string& name() const { return mName; }
    /// The file it came from, relative to the assets folder ("audios/ui_click.ogg").
    const std::string& file() const { return mFile; }
    /// Seconds; 0 when it holds no sound.
    float length() const { return mLength; }
    bool hasSound() const { return mChunk != nullptr; }

private:
    friend class Audio;
    AudioClip() = default;
    std::string mName;
    std::string mFile;
    float mLength = 0;
    void* mChunk = nullptr;
    std::shared_ptr<void> mDevice;  // keeps the mixer open while the sound data lives
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class Audio {
public:
    /// Opens the audio device (or goes silent without one) and hangs the service on `world`.
    static Audio& install(World& world);
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const { return mDevice != nullptr; }

    /// The clip at "audios/NAME" (.ogg tried before .wav), loaded once; a missing one is reported once
    /// and gives nullptr from then on.
    AudioClipPtr clip(std::string_view path);
    /// Forgets a cached clip (sources playing it keep it until they stop).
    void forget(std::string_view path);
    void forgetAll();

    /// One-shot and single sounds, and looping music, can be muted apart.
    void setSoundMuted(bool muted);
    bool soundMuted() const { return mSoundMuted; }
    void setMusicMuted(bool muted);
    bool musicMuted() const { return mMusicMuted; }
    /// The master volume, 0 to 1.
    void setVolume(float volume);
    float volume() const { return mVolume; }
    /// How many sounds the mixer is playing now (0 without a device).
    int playingCount() const;

    // For AudioSource: a channel number, or -1 when nothing is heard.
    int start(const AudioClip& clip, bool loop, float volume);
    void setChannelVolume(int channel, float volume);
    void halt(int channel);
    void pause(int channel, bool paused);
    bool channelPlays(int channel, const AudioClip& clip) const;
    /// The volume a sound of that kind is heard at, after mute and master volume.
    float audible(bool music, float volume) const;

private:
    struct Channel {
        bool music = false;
        float volume = 1;
    };
    void applyVolumes();

    std::shared_ptr<void> mDevice;
    std::map<std::string, AudioClipPtr, std::less<>> mClips;  // nullptr: reported missing
    std::vector<Channel> mChannels;
    bool mSoundMuted = false;
    bool mMusicMuted = false;
    float mVolume = 1;
};

/// Makes AudioSource known by name to prefabs and the driver.
void registerAudioTypes();

}  // namespace engine
