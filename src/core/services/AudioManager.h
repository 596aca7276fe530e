#pragma once
// The one sound service: one-shot sounds and looping music on sources that the callers own, a cache of
// clips by name (resources "audios/NAME"), and the player's two switches: Global::mSoundEnable gates
// every one-shot, Global::mMusicEnable gates starting music.

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/base/Ref.h"

namespace engine {
class AudioSource;
}

namespace zefCommon {

class AudioManager {
public:
    /// Cached clips by name; an empty entry remembers a name that names no sound.
    static inline std::map<std::string, engine::AudioClipPtr, std::less<>> mDicAudio;
    /// The current scene's main camera source, for objects without a source of their own.
    static inline engine::Ref<engine::AudioSource> m_defaultAudio;

    static engine::AudioClipPtr addClip(const std::string& audioName);
    static void playAudio(engine::AudioSource* source, const engine::AudioClipPtr& clip);
    static void playAudio(engine::AudioSource* source, const std::string& clipName);
    static void playAudio(engine::AudioSource* source);
    static void RemoveClip(const std::string& clipName, bool destory);
    static void removeAll(bool destory);

    static void playMusic(engine::AudioSource* source);
    static void playMusic(engine::AudioSource* source, const engine::AudioClipPtr& clip);
    static void playMusic(engine::AudioSource* source, const std::string& str);
    static void pauseMusic(engine::AudioSource* source);
    static void resumeMusic(engine::AudioSource* source);
    static void stopMusic(engine::AudioSource* source);

private:
    /// The clip "audios/NAME", or empty (warned) when there is no such sound.
    static engine::AudioClipPtr load(std::string_view name);
};

}  // namespace zefCommon
