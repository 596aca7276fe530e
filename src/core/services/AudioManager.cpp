/*
 * Plays sounds and music on sources passed in by the caller, after checking the player's switches.
 * One-shots asked for by name go through the cache in mDicAudio, while music asked for by name is
 * loaded each time and never enters it. Clips come from the audio service of the current world;
 * without a world or service, loading yields an empty clip, which one-shots skip.
 */
#include "core/services/AudioManager.h"

#include "core/config/Global.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {

engine::Audio* audioService() {
    engine::World* world = engine::World::currentOrNull();
    return world ? world->service<engine::Audio>() : nullptr;
}

std::string resourcePath(std::string_view name) { return "audios/" + std::string(name); }

}  // namespace

engine::AudioClipPtr AudioManager::load(std::string_view name) {
    const std::string path = resourcePath(name);
    engine::Audio* audio = audioService();
    if (!audio || !engine::Resources::exists(path, {".ogg", ".wav"})) {
        engine::log::warn("no sound {}", path);
        return nullptr;
    }
    return audio->clip(path);
}

engine::AudioClipPtr AudioManager::addClip(const std::string& audioName) {
    if (auto it = mDicAudio.find(audioName); it != mDicAudio.end()) return it->second;
    engine::AudioClipPtr clip = load(audioName);
    // Empty clips are stored too, so a missing sound is looked up and warned about once; the entry
    // stays empty until it is removed.
    mDicAudio.emplace(audioName, clip);
    return clip;
}

void AudioManager::playAudio(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (!Global::mSoundEnable || !source || !clip) return;
    source->playOneShot(clip);
}

void AudioManager::playAudio(engine::AudioSource* source, const std::string& clipName) {
    if (!Global::mSoundEnable) return;
    playAudio(source, addClip(clipName));
}

void AudioManager::playAudio(engine::AudioSource* source) {
    if (!Global::mSoundEnable || !source) return;
    source->play();
}

void AudioManager::RemoveClip(const std::string& clipName, bool destory) {
    auto it = mDicAudio.find(clipName);
    if (it == mDicAudio.end()) {
        engine::log::error("mDicAudio does't ContainsKey :{}", clipName);
        return;
    }
    mDicAudio.erase(it);
    if (destory)
        if (engine::Audio* audio = audioService()) audio->forget(resourcePath(clipName));
}

void AudioManager::removeAll(bool destory) {
    // Runs before the clear, because the names in the cache are what tells the service which clips
    // to forget.
    if (destory)
        if (engine::Audio* audio = audioService())
            for (const auto& [name, clip] : mDicAudio) audio->forget(resourcePath(name));
    mDicAudio.clear();
}

void AudioManager::playMusic(engine::AudioSource* source) {
    // A source already playing is left alone, so repeated calls do not restart the track.
    if (!Global::mMusicEnable || !source || source->isPlaying()) return;
    source->setLoop(true);
    source->play();
}

void AudioManager::playMusic(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (!Global::mMusicEnable || !source) return;
    if (source->isPlaying()) source->stop();
    source->setClip(clip);
    source->setLoop(true);
    source->play();
}

void AudioManager::playMusic(engine::AudioSource* source, const std::string& str) {
    if (!Global::mMusicEnable || !source) return;
    playMusic(source, load(str));
}

void AudioManager::pauseMusic(engine::AudioSource* source) {
    if (source && source->isPlaying()) source->pause();
}

void AudioManager::resumeMusic(engine::AudioSource* source) {
    // Only a paused source goes on; one that was stopped needs playMusic. mMusicEnable is not
    // consulted here, so the caller has to.
    if (source && source->isPaused()) source->unPause();
}

void AudioManager::stopMusic(engine::AudioSource* source) {
    if (source) source->stop();
}

}  // namespace zefCommon
