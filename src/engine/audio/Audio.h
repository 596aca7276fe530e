#pragma once
// Sound: clips loaded by resource path ("audios/NAME", an .ogg or a .wav) and played on AudioSource
// components. The service hangs on the world; with no audio device everything plays silently.
// Sound effects are decoded whole when loaded. Tunes ("audios/music...") are long, so they are opened as
// streams instead: loading reads the file's head, and the mixer decodes as it plays. One stream plays at
// a time, so starting a tune on any source ends the tune another source played.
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

/// Decoded sound data, or an opened stream for a tune. Without a device a clip is known (its file exists)
/// but holds no sound.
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
    bool hasSound() const { return mChunk != nullptr || mStream != nullptr; }
    /// True for a tune, played by streaming rather than from decoded data.
    bool streamed() const { return mStream != nullptr; }

private:
    friend class Audio;
    AudioClip() = default;
    std::string mName;
    std::string mFile;
    float mLength = 0;
    void* mChunk = nullptr;
    void* mStream = nullptr;
    std::shared_ptr<void> mDevice;  // keeps the mixer open while the sound data lives
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class Audio {
public:
    /// Opens the audio device (or goes silent without one) and hangs the service on `world`.
    static Audio& install(World& world);
    /// Opens the device ahead of `install`, for a start that runs on another thread beside the window's
    /// opening: SDL sets its parts up one at a time, so the thread that opens the window opens this too.
    /// While the handle lives, a service made on any thread takes this device, or plays silently if
    /// there was none, and never opens one itself.
    static std::shared_ptr<void> openAhead();
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const { return mDevice != nullptr; }

    /// The clip at "audios/NAME" (.ogg tried before .wav), loaded once; a missing one is reported once
    /// and gives nullptr from then on.
    AudioClipPtr clip(std::string_view path);
    /// Whether the clip at `path` is a tune, opened as a stream: a name under "audios/" that starts with
    /// "music".
    static bool isTune(std::string_view path);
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
    /// How many sounds the mixer is playing now, the tune among them (0 without a device).
    int playingCount() const;

    // For AudioSource: a channel number, or -1 when nothing is heard. A tune plays on the music stream,
    // and each start of one gets a number of its own past the channels of decoded sounds.
    int start(const AudioClip& clip, bool loop, float volume);
    void setChannelVolume(int channel, float volume);
    void halt(int channel);
    void pause(int channel, bool paused);
    bool channelPlays(int channel, const AudioClip& clip) const;
    /// The music stream as the mixer has it: the tune it plays (paused or not), whether it is paused,
    /// and how loud it is heard, 0 to 1.
    const AudioClip* streamingTune() const;
    bool tunePaused() const;
    float tuneHeard() const;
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
    std::vector<Channel> mChannels;                           // the decoded sounds' channels, then the stream
    bool mSoundMuted = false;
    bool mMusicMuted = false;
    float mVolume = 1;
};

/// Makes AudioSource known by name to prefabs and the driver.
void registerAudioTypes();

}  // namespace engine
