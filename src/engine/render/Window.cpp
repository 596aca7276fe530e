/*
 * Owns the SDL window and its renderer and translates SDL events for the engine. open() builds
 * them and close() takes them down, running the close hook while the renderer still exists. pump()
 * passes each waiting event to handle(), which feeds Input in design pixels and collects the app's
 * own events. Fingers get small numbers that last from touch to lift.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace engine {

Platform::Platform() = default;

Platform::~Platform() { close(); }

// Opening again first closes the current window, which runs its close hook.
bool Platform::open(const WindowOptions& options, std::string* error) {
    close();
    // Touches arrive as fingers only; the mouse is the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before any are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (mWindow) {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Falls back to drawing in software where no accelerated renderer can be had.
        if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!mWindow || !mRenderer) {
        // The message is fetched before close(), whose own SDL calls could replace it.
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(mWindow, 320, 180);
    SDL_StartTextInput();
    mQuit = false;
    mMinimised = false;
    return true;
}

// The order matters: the hook may still use the renderer, and the renderer goes before its window.
// Calling it with nothing open is harmless, so open() and the destructor need no check.
void Platform::close() {
    if (mCloseHook) {
        // The hook is moved out and cleared before it runs, so it runs once even if it leads back
        // here. A moved-from std::function is not sure to be empty, hence the explicit reset.
        auto hook = std::move(mCloseHook);
        mCloseHook = {};
        hook();
    }
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        // Balances the SDL_InitSubSystem call in open().
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    mRenderer = nullptr;
    mWindow = nullptr;
    mFingers.clear();
}

void Platform::setFullscreen(bool fullscreen) {
    if (mWindow) SDL_SetWindowFullscreen(mWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Without a window the design size itself is fitted, so events can be handled with none open.
Letterbox Platform::letterbox() const {
    int w = static_cast<int>(kDesignWidth), h = static_cast<int>(kDesignHeight);
    if (mWindow) SDL_GetWindowSize(mWindow, &w, &h);
    return Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
}

// Finds a finger by device and finger together, as two devices may use the same finger number. An
// unknown finger gets a number if `allocate` is set, otherwise -1. With 1 and 2 down, lifting 1
// makes 1 the next number given.
int Platform::fingerId(long long touch, long long finger, bool allocate) {
    for (const Finger& f : mFingers)
        if (f.touch == touch && f.finger == finger) return f.id;
    if (!allocate) return -1;
    int id = 1;  // the lowest free number, so a lone finger is always 1
    while (std::any_of(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    mFingers.push_back({touch, finger, id});
    return id;
}

void Platform::releaseFinger(long long touch, long long finger) {
    std::erase_if(mFingers, [&](const Finger& f) { return f.touch == touch && f.finger == finger; });
}

std::vector<AppEvent> Platform::pump(Input& input) {
    std::vector<AppEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input, events);
    return events;
}

void Platform::handle(const SDL_Event& event, Input& input, std::vector<AppEvent>& events) {
    // Worked out anew for each event, so a resize takes effect at once.
    const Letterbox box = letterbox();
    auto mouseAt = [&box](int x, int y) {
        return box.toDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    // SDL gives finger positions as fractions of the window: 0.5 across a window 1280 wide is 640,
    // which the letterbox then maps.
    auto fingerAt = [this, &box](float nx, float ny) {
        int w = static_cast<int>(kDesignWidth), h = static_cast<int>(kDesignHeight);
        if (mWindow) SDL_GetWindowSize(mWindow, &w, &h);
        return box.toDesign({nx * w, ny * h});
    };
    switch (event.type) {
        case SDL_QUIT:
            mQuit = true;
            events.push_back(AppEvent::Quit);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    mQuit = true;
                    events.push_back(AppEvent::WindowClosed);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    mMinimised = true;
                    events.push_back(AppEvent::Minimised);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also sends this when a maximised window returns to normal size, so it
                    // counts only after a minimise.
                    if (mMinimised) {
                        mMinimised = false;
                        input.releaseAll();
                        events.push_back(AppEvent::Restored);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    events.push_back(AppEvent::FocusLost);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input.releaseAll();  // keys let go while away would otherwise stay held
                    events.push_back(AppEvent::FocusGained);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Held keys repeat in SDL, and only the first press is passed on. Scancodes name the
            // key's place on the keyboard, whatever the layout.
            if (!event.key.repeat) input.keyDown(SDL_GetScancodeName(event.key.keysym.scancode));
            break;
        case SDL_KEYUP:
            input.keyUp(SDL_GetScancodeName(event.key.keysym.scancode));
            break;
        case SDL_TEXTINPUT:
            input.typeText(event.text.text);
            break;
        case SDL_MOUSEWHEEL: {
            float steps = event.wheel.preciseY;
            // A flipped wheel reports the opposite sign, so this gives both settings the same
            // direction.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            input.wheel(steps);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.pointerDown(Input::kMouse, mouseAt(event.button.x, event.button.y));
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_RIGHT) {
                // The right button is passed on as a key, which carries no position, so the
                // pointer is placed first.
                input.hover(mouseAt(event.button.x, event.button.y));
                input.keyDown(Input::kRightMouseKey);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.pointerUp(Input::kMouse, mouseAt(event.button.x, event.button.y));
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_RIGHT)
                input.keyUp(Input::kRightMouseKey);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.hover(mouseAt(event.motion.x, event.motion.y));
            // Every mouse move hovers, but only one with the left button held is a drag.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.pointerMove(Input::kMouse, mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            // Only a touch going down may allocate a number.
            input.pointerDown(fingerId(event.tfinger.touchId, event.tfinger.fingerId, true),
                              fingerAt(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            // A finger whose touch was not recorded gives -1 and is ignored.
            if (int id = fingerId(event.tfinger.touchId, event.tfinger.fingerId, false); id > 0)
                input.pointerMove(id, fingerAt(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int id = fingerId(event.tfinger.touchId, event.tfinger.fingerId, false); id > 0) {
                input.pointerUp(id, fingerAt(event.tfinger.x, event.tfinger.y));
                // Released after pointerUp, which still needs the number; from here a new touch
                // may take it.
                releaseFinger(event.tfinger.touchId, event.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
