/*
 * Plays sounds through one SDL_mixer device that services and clips share by counted pointers, so
 * it closes when the last holder goes. clip() loads and caches by path: a tune becomes a stream,
 * other sounds are decoded. start() returns a number that callers hand back to change, pause or
 * halt the sound: 0 to 31 is a mixer channel, 32 and up is one start of the music stream.
 * mChannels keeps the volume asked for, so mute and master volume can be applied again to what is
 * playing. Without a device start() gives -1 and the controls do nothing.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/ReadCount.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
// The mixer has one music stream beside its channels. Each start of a tune gets a number of its own from
// kStream up, so that a source whose tune was replaced (even by the same tune) cannot halt its successor.
constexpr int kStream = kChannels;

/// The opened mixer, shared by every Audio service and clip of the process.
struct Device {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    const AudioClip* streaming = nullptr;  // the tune last started on the stream, while it lives
    int streamStart = kStream;             // the number of that start

    // Runs after the last clip has freed its sound data, since each clip that holds sound also
    // holds the device.
    ~Device() {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// Weak, so the global does not keep the mixer open; once every holder is gone the next
// openDevice() opens a new one.
std::weak_ptr<Device> gDevice;

/// A device opened ahead of the services, and whether there was one.
struct Ahead {
    // Null when opening failed. A live Ahead with a null device makes openDevice() return null
    // instead of trying again.
    std::shared_ptr<Device> device;
};
std::weak_ptr<Ahead> gAhead;

std::shared_ptr<Device> openDevice() {
    if (auto d = gDevice.lock()) return d;
    if (auto ahead = gAhead.lock()) return ahead->device;
    // SDL works out the processor's features on first use, without a lock, and its sample converter needs
    // them whole: they are worked out here, before the mixer's own thread starts.
    SDL_HasSSE2();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("no audio: {}; playing silently", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::info("no audio device: {}; playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto d = std::make_shared<Device>();
    // The device may run in another format than the one requested, and seconds() needs the real
    // one.
    Mix_QuerySpec(&d->frequency, &d->format, &d->channels);
    Mix_AllocateChannels(kChannels);
    gDevice = d;
    return d;
}

float seconds(const Mix_Chunk& chunk, const Device& d) {
    // 16-bit stereo takes 4 bytes a frame, so at 44100 Hz a chunk of 88200 bytes lasts 0.5
    // seconds.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(d.format) / 8) * d.channels;
    if (d.frequency <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame * d.frequency);
}

Device& device(const std::shared_ptr<void>& d) { return *static_cast<Device*>(d.get()); }

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

AudioClip::~AudioClip() {
    if (mChunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(mChunk));
    if (mStream) {
        auto* stream = static_cast<Mix_Music*>(mStream);
        // The mixer must let go of the tune before it is freed, and clearing the pointer keeps
        // streamingTune() from returning a dead clip.
        if (Device& d = device(mDevice); d.streaming == this) {
            Mix_HaltMusic();
            d.streaming = nullptr;
        }
        Mix_FreeMusic(stream);
    }
}

std::shared_ptr<void> Audio::openAhead() {
    auto ahead = std::make_shared<Ahead>();
    ahead->device = openDevice();
    gAhead = ahead;
    return ahead;
}

Audio& Audio::install(World& world) {
    if (Audio* existing = world.service<Audio>()) return *existing;
    return world.provide(std::make_unique<Audio>());
}

// One slot for each mixer channel and a last one, at index kStream, for the music stream.
Audio::Audio() : mDevice(openDevice()), mChannels(kChannels + 1) {}

Audio::~Audio() {
    if (mDevice) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    mClips.clear();
}

bool Audio::isTune(std::string_view path) { return path.starts_with("audios/music"); }

AudioClipPtr Audio::clip(std::string_view path) {
    if (auto it = mClips.find(path); it != mClips.end()) return it->second;
    // The empty slot is stored before loading, so each failure below leaves nullptr in the cache
    // and later calls return it without another read or log line. forget() removes it, which
    // allows a new try.
    AudioClipPtr& slot = mClips[std::string(path)];
    auto file = Resources::locate(path, {".ogg", ".wav"});
    if (!file) {
        log::error("missing sound {} (expected {}.ogg or .wav)", path, path);
        return nullptr;
    }
    std::shared_ptr<AudioClip> made(new AudioClip());
    made->mName = std::string(path);
    made->mFile = file->lexically_relative(Resources::root()).generic_string();
    if (mDevice && isTune(path)) {
        // Opening reads the file's head; the file stays open for the mixer to stream from.
        files::countRead(file->string());
        Mix_Music* stream = Mix_LoadMUS(file->c_str());
        if (!stream) {
            log::error("tune {} cannot be opened: {}", made->mFile, Mix_GetError());
            return nullptr;
        }
        made->mStream = stream;
        made->mDevice = mDevice;
        // Mix_MusicDuration gives a negative number when the length is unknown; that becomes 0.
        made->mLength = static_cast<float>(std::max(0.0, Mix_MusicDuration(stream)));
    } else if (mDevice) {
        files::countRead(file->string());
        Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
        if (!chunk) {
            log::error("sound {} cannot be decoded: {}", made->mFile, Mix_GetError());
            return nullptr;
        }
        made->mChunk = chunk;
        made->mDevice = mDevice;
        made->mLength = seconds(*chunk, device(mDevice));
    }
    slot = made;
    return slot;
}

void Audio::forget(std::string_view path) {
    if (auto it = mClips.find(path); it != mClips.end()) mClips.erase(it);
}

void Audio::forgetAll() { mClips.clear(); }

void Audio::setSoundMuted(bool muted) {
    mSoundMuted = muted;
    applyVolumes();
}

void Audio::setMusicMuted(bool muted) {
    mMusicMuted = muted;
    applyVolumes();
}

void Audio::setVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

// Volume 0.5 at master volume 0.5 gives 0.25, which mixVolume() turns into 32 of 128.
float Audio::audible(bool music, float volume) const {
    if (music ? mMusicMuted : mSoundMuted) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * mVolume;
}

// Works from the volumes in mChannels, which are stored before mute and master volume, so unmuting
// restores them.
void Audio::applyVolumes() {
    if (!mDevice) return;
    for (int i = 0; i < kChannels; ++i)
        if (Mix_Playing(i)) Mix_Volume(i, mixVolume(audible(mChannels[i].music, mChannels[i].volume)));
    if (Mix_PlayingMusic())
        Mix_VolumeMusic(mixVolume(audible(mChannels[kStream].music, mChannels[kStream].volume)));
}

int Audio::playingCount() const { return mDevice ? Mix_Playing(-1) + Mix_PlayingMusic() : 0; }

int Audio::start(const AudioClip& clip, bool loop, float volume) {
    if (!mDevice) return -1;
    if (clip.mStream) {
        auto* stream = static_cast<Mix_Music*>(clip.mStream);
        // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel below counts repeats after
        // the first, so there 0 means once.
        if (Mix_PlayMusic(stream, loop ? -1 : 1) != 0) {
            log::warn("tune {} cannot be played: {}", clip.mFile, Mix_GetError());
            return -1;
        }
        Device& d = device(mDevice);
        d.streaming = &clip;
        // The first start gets 33. After the largest int the numbers begin again at 32, so they
        // never fall among the channels.
        d.streamStart = d.streamStart == std::numeric_limits<int>::max() ? kStream : d.streamStart + 1;
        // Looping decides the kind: a looping sound obeys the music mute, and a tune played once
        // obeys the sound mute.
        mChannels[kStream] = {loop, volume};
        Mix_VolumeMusic(mixVolume(audible(loop, volume)));
        return d.streamStart;
    }
    if (!clip.mChunk) return -1;
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.mChunk), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: this one is not heard
    mChannels[channel] = {loop, volume};
    Mix_Volume(channel, mixVolume(audible(loop, volume)));
    return channel;
}

// A stale stream number is ignored. Channels below 32 are not checked, so the caller must first
// ask channelPlays() whether its sound still has the channel.
void Audio::setChannelVolume(int channel, float volume) {
    if (!mDevice || channel < 0) return;
    if (channel >= kStream) {
        if (channel != device(mDevice).streamStart) return;
        mChannels[kStream].volume = volume;
        Mix_VolumeMusic(mixVolume(audible(mChannels[kStream].music, volume)));
        return;
    }
    mChannels[channel].volume = volume;
    Mix_Volume(channel, mixVolume(audible(mChannels[channel].music, volume)));
}

void Audio::halt(int channel) {
    if (!mDevice || channel < 0) return;
    if (channel >= kStream) {
        if (Device& d = device(mDevice); channel == d.streamStart) {
            Mix_HaltMusic();
            d.streaming = nullptr;
        }
    } else {
        Mix_HaltChannel(channel);
    }
}

void Audio::pause(int channel, bool paused) {
    if (!mDevice || channel < 0) return;
    if (channel >= kStream) {
        if (channel != device(mDevice).streamStart) return;
        if (paused)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    } else if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

bool Audio::channelPlays(int channel, const AudioClip& clip) const {
    if (!mDevice || channel < 0) return false;
    if (channel >= kStream) {
        const Device& d = device(mDevice);
        return clip.mStream && Mix_PlayingMusic() && d.streaming == &clip && d.streamStart == channel;
    }
    // A finished sound's channel can be reused, and Mix_GetChunk still returns the last chunk
    // after it ended, so both tests are needed.
    return clip.mChunk && Mix_Playing(channel) &&
           Mix_GetChunk(channel) == static_cast<Mix_Chunk*>(clip.mChunk);
}

const AudioClip* Audio::streamingTune() const {
    // The pointer stays set when a tune ends by itself, so the mixer is asked as well.
    return mDevice && Mix_PlayingMusic() ? device(mDevice).streaming : nullptr;
}

bool Audio::tunePaused() const { return streamingTune() && Mix_PausedMusic() != 0; }

float Audio::tuneHeard() const {
    // Passing -1 reads the volume without changing it.
    return streamingTune() ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0;
}

void registerAudioTypes() { registerType<AudioSource>("AudioSource"); }

}  // namespace engine
