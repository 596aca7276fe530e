/*
 * Drives one clip of its own and a list of one-shots through the world's Audio service. The own
 * clip is tracked twice: by its mixer channel, and by start and pause times from the world's
 * clock, which stand in when there is no sound to ask the mixer about. Since channels are reused,
 * mixer calls on mChannel are guarded by channelPlays(). setClip() and play() stop the old sound
 * first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::mClipPath)
        .field("volume", &AudioSource::mVolume)
        .field("loop", &AudioSource::mLoop)
        .field("playOnAwake", &AudioSource::mPlayOnAwake)
        .field("mute", &AudioSource::mMute)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

Audio* AudioSource::audio() const {
    World* w = object().world();
    return w ? w->service<Audio>() : nullptr;
}

double AudioSource::now() const {
    World* w = object().world();
    return w ? w->clock().unscaledTime : 0;
}

void AudioSource::onEnable() {
    if (mPlayOnAwake) play();
}

// Only the own clip stops; one-shots play on until they end or onDestroy() halts them.
void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    stop();
    if (Audio* a = audio())
        for (const auto& s : mOneShots)
            if (a->channelPlays(s.channel, *s.clip)) a->halt(s.channel);
    mOneShots.clear();
}

void AudioSource::onCloned(const Component& original, const Remap&) {
    mClip = static_cast<const AudioSource&>(original).mClip;
}

void AudioSource::setClip(AudioClipPtr clip) {
    // stop() needs the old mClip to recognise its channel, so it runs before the replacement.
    stop();
    mClip = std::move(clip);
    mClipPath = mClip ? mClip->name() : std::string();
}

void AudioSource::setClip(std::string_view path) {
    stop();
    mClipPath = std::string(path);
    mClip.reset();
    resolveClip();
}

void AudioSource::resolveClip() {
    // A clip whose name no longer matches the path is dropped and looked up again, so a changed
    // path field takes effect at the next play().
    if (mClip && mClip->name() == mClipPath) return;
    mClip.reset();
    if (mClipPath.empty()) return;
    if (Audio* a = audio()) mClip = a->clip(mClipPath);
}

void AudioSource::play() {
    stop();
    resolveClip();
    mPlaying = true;
    mPaused = false;
    mStartedAt = now();
    mPausedFor = 0;
    if (Audio* a = audio(); a && mClip) mChannel = a->start(*mClip, mLoop, channelVolume(1));
}

void AudioSource::stop() {
    if (Audio* a = audio(); a && mClip && a->channelPlays(mChannel, *mClip)) a->halt(mChannel);
    mChannel = -1;
    mPlaying = false;
    mPaused = false;
}

void AudioSource::pause() {
    if (!mPlaying || mPaused) return;
    mPaused = true;
    mPausedAt = now();
    if (Audio* a = audio(); a && mClip && a->channelPlays(mChannel, *mClip)) a->pause(mChannel, true);
}

void AudioSource::unPause() {
    if (!mPlaying || !mPaused) return;
    mPaused = false;
    // Started at 10 and paused from 12 to 15, the clip has played 16 - 10 - 3 = 3 seconds at time
    // 16.
    mPausedFor += now() - mPausedAt;
    if (Audio* a = audio(); a && mClip && a->channelPlays(mChannel, *mClip)) a->pause(mChannel, false);
}

bool AudioSource::isPlaying() const {
    if (!mPlaying || mPaused) return false;
    // With real sound the mixer decides, so a start that found no free channel counts as not
    // playing.
    if (Audio* a = audio(); a && mClip && mClip->hasSound()) return a->channelPlays(mChannel, *mClip);
    // Silent: keep time as if it played.
    if (mLoop) return true;
    const double length = mClip ? mClip->length() : 0;
    return now() - mStartedAt - mPausedFor < length;
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    Audio* a = audio();
    if (!a) return;
    // Finished one-shots are dropped here, which keeps the list short and releases their clips.
    std::erase_if(mOneShots, [a](const OneShot& s) { return !a->channelPlays(s.channel, *s.clip); });
    int channel = a->start(*clip, false, channelVolume(volumeScale));
    if (channel >= 0) mOneShots.push_back({channel, clip});
}

void AudioSource::setVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (Audio* a = audio(); a && mClip && a->channelPlays(mChannel, *mClip))
        a->setChannelVolume(mChannel, channelVolume(1));
}

void AudioSource::setMute(bool mute) {
    mMute = mute;
    // channelVolume() is 0 while muted and mVolume keeps its value, so this call silences or
    // restores the channel.
    setVolume(mVolume);
}

float AudioSource::audibleVolume() const {
    Audio* a = audio();
    return a ? a->audible(mLoop, channelVolume(1)) : 0;
}

}  // namespace engine
