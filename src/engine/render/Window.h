#pragma once
// The desktop window: it opens a resizable window, turns SDL events into engine input in design pixels
// (through the letterbox) and reports the app's own events (quit, window closed, minimised, restored).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;

struct WindowOptions {
    std::string title = "Kestrova";
    int width = 1280, height = 720;
    bool fullscreen = false;
};

enum class AppEvent { Quit, WindowClosed, Minimised, Restored, FocusLost, FocusGained };

class Platform {
public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Opens the window; false (with `error` set) when there is no video driver or window.
    bool open(const WindowOptions& options, std::string* error = nullptr);
    bool isOpen() const { return mWindow != nullptr; }
    void setFullscreen(bool fullscreen);

    /// Feeds every pending event into `input`; returns the app's events in the order they came.
    std::vector<AppEvent> pump(Input& input);
    /// Feeds one event (pump does this for each); for tests that make their own events.
    void handle(const SDL_Event& event, Input& input, std::vector<AppEvent>& events);
    bool quitRequested() const { return mQuit; }
    bool minimised() const { return mMinimised; }

    /// How the design screen sits in the window, in window coordinates (those of mouse events).
    Letterbox letterbox() const;

    // For the renderer.
    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    SDL_Window* sdlWindow() const { return mWindow; }
    /// Called once before the window's renderer goes away.
    void setCloseHook(std::function<void()> hook) { mCloseHook = std::move(hook); }

private:
    void close();
    int fingerId(long long touch, long long finger, bool allocate);
    void releaseFinger(long long touch, long long finger);

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::function<void()> mCloseHook;
    bool mQuit = false;
    bool mMinimised = false;
    struct Finger {
        long long touch, finger;
        int id;
    };
    std::vector<Finger> mFingers;
};

}  // namespace engine
