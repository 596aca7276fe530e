/*
 * Turns raw key and pointer events into state that a step can query. Events set the lasting down
 * flag and the one-step edge flags, the queries only read them, and endStep() wipes the edges, so
 * it must run after the step's last reader. Key entries stay in the list once created, while
 * pointers leave it after they are lifted.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::pointerDown(int id, Vec2 position) {
    for (auto& p : mPointers)
        if (p.id == id) {
            p.position = position;
            // A second down for a held pointer only moves it; the press edge and press position
            // stay those of the first contact.
            if (!p.down) {
                p.down = p.pressed = true;
                p.pressPosition = position;
            }
            return;
        }
    Pointer p;
    p.id = id;
    p.position = p.pressPosition = position;
    p.down = p.pressed = true;
    mPointers.push_back(p);
}

void Input::pointerMove(int id, Vec2 position) {
    for (auto& p : mPointers)
        if (p.id == id) p.position = position;
    // Fingers never move the hover position.
    if (id == kMouse) mHover = position;
}

void Input::pointerUp(int id, Vec2 position) {
    for (auto& p : mPointers)
        if (p.id == id && p.down) {
            p.position = position;
            p.down = false;
            p.released = true;
        }
}

void Input::keyDown(std::string_view key) {
    Key& k = keyEntry(key);
    // Repeated downs from a held key raise no new edge. A key tapped within one step reads pressed
    // and released, yet key() is false.
    if (!k.down) k.pressed = true;
    k.down = true;
}

void Input::keyUp(std::string_view key) {
    Key& k = keyEntry(key);
    if (k.down) k.released = true;
    k.down = false;
}

void Input::releaseAll() {
    for (auto& k : mKeys)
        if (k.down) {
            k.down = false;
            k.released = true;
        }
    for (auto& p : mPointers)
        if (p.down) {
            p.down = false;
            p.released = true;
        }
}

Input::Key& Input::keyEntry(std::string_view key) {
    for (auto& k : mKeys)
        if (k.name == key) return k;
    // Growing the vector may move its entries, so the returned reference holds only until the next
    // new key.
    mKeys.push_back(Key{std::string(key)});
    return mKeys.back();
}

const Input::Key* Input::findKey(std::string_view key) const {
    for (const auto& k : mKeys)
        if (k.name == key) return &k;
    return nullptr;
}

bool Input::key(std::string_view key) const {
    const Key* k = findKey(key);
    return k && k->down;
}
bool Input::keyPressed(std::string_view key) const {
    const Key* k = findKey(key);
    return k && k->pressed;
}
bool Input::keyReleased(std::string_view key) const {
    const Key* k = findKey(key);
    return k && k->released;
}

const Pointer* Input::pointer(int id) const {
    for (const auto& p : mPointers)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::endStep() {
    for (auto& k : mKeys) k.pressed = k.released = false;
    // Lifted pointers stay listed until now so that the step could see their released flag.
    std::erase_if(mPointers, [](const Pointer& p) { return !p.down; });
    for (auto& p : mPointers) p.pressed = false;
    mText.clear();
    mWheel = 0;
}

}  // namespace engine
