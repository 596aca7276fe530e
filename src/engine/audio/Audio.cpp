#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/ReadCount.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

/// The opened mixer, shared by every Audio service and clip of the process.
struct Device {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;

    ~Device() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::weak_ptr<Device> gDevice;

std::shared_ptr<Device> openDevice() {
    if (auto d = gDevice.lock()) return d;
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
    Mix_QuerySpec(&d->frequency, &d->format, &d->channels);
    Mix_AllocateChannels(kChannels);
    gDevice = d;
    return d;
}

float seconds(const Mix_Chunk& chunk, const Device& d) {
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(d.format) / 8) * d.channels;
    if (d.frequency <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame * d.frequency);
}

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

AudioClip::~AudioClip() {
    if (mChunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(mChunk));
}

Audio& Audio::install(World& world) {
    if (Audio* existing = world.service<Audio>()) return *existing;
    return world.provide(std::make_unique<Audio>());
}

Audio::Audio() : mDevice(openDevice()), mChannels(kChannels) {}

Audio::~Audio() {
    if (mDevice) Mix_HaltChannel(-1);
    mClips.clear();
}

AudioClipPtr Audio::clip(std::string_view path) {
    if (auto it = mClips.find(path); it != mClips.end()) return it->second;
    AudioClipPtr& slot = mClips[std::string(path)];
    auto file = Resources::locate(path, {".ogg", ".wav"});
    if (!file) {
        log::error("missing sound {} (expected {}.ogg or .wav)", path, path);
        return nullptr;
    }
    std::shared_ptr<AudioClip> made(new AudioClip());
    made->mName = std::string(path);
    made->mFile = file->lexically_relative(Resources::root()).generic_string();
    if (mDevice) {
        files::countRead(file->string());
        Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
        if (!chunk) {
            log::error("sound {} cannot be decoded: {}", made->mFile, Mix_GetError());
            return nullptr;
        }
        made->mChunk = chunk;
        made->mDevice = mDevice;
        made->mLength = seconds(*chunk, *static_cast<Device*>(mDevice.get()));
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

float Audio::audible(bool music, float volume) const {
    if (music ? mMusicMuted : mSoundMuted) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * mVolume;
}

void Audio::applyVolumes() {
    if (!mDevice) return;
    for (int i = 0; i < kChannels; ++i)
        if (Mix_Playing(i)) Mix_Volume(i, mixVolume(audible(mChannels[i].music, mChannels[i].volume)));
}

int Audio::playingCount() const { return mDevice ? Mix_Playing(-1) : 0; }

int Audio::start(const AudioClip& clip, bool loop, float volume) {
    if (!mDevice || !clip.mChunk) return -1;
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.mChunk), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: this one is not heard
    mChannels[channel] = {loop, volume};
    Mix_Volume(channel, mixVolume(audible(loop, volume)));
    return channel;
}

void Audio::setChannelVolume(int channel, float volume) {
    if (!mDevice || channel < 0 || channel >= kChannels) return;
    mChannels[channel].volume = volume;
    Mix_Volume(channel, mixVolume(audible(mChannels[channel].music, volume)));
}

void Audio::halt(int channel) {
    if (mDevice && channel >= 0) Mix_HaltChannel(channel);
}

void Audio::pause(int channel, bool paused) {
    if (!mDevice || channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

bool Audio::channelPlays(int channel, const AudioClip& clip) const {
    return mDevice && channel >= 0 && clip.mChunk && Mix_Playing(channel) &&
           Mix_GetChunk(channel) == static_cast<Mix_Chunk*>(clip.mChunk);
}

void registerAudioTypes() { registerType<AudioSource>("AudioSource"); }

}  // namespace engine
