#pragma once
// Reaching the named parts of a view: find a child by path and set its text, picture, visibility or
// whether it takes touches. Each helper does nothing when the part is missing, so a view whose layout
// leaves a part out still works.

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zefUI::parts {

inline engine::Object* find(const engine::Object* root, std::string_view path) {
    return root ? root->findChild(path) : nullptr;
}
inline void setText(engine::Object* o, std::string text) {
    if (engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(std::move(text));
}
inline std::string text(const engine::Object* o) {
    const engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
}
inline void setSprite(engine::Object* o, std::string path) {
    if (engine::Image* i = o ? o->getComponent<engine::Image>() : nullptr) i->setSprite(std::move(path));
}
inline void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
inline bool shown(const engine::Object* o) { return o && o->activeSelf(); }
/// Whether the part's picture takes presses (a locked mark, a disabled button does not).
inline void setTouchable(engine::Object* o, bool on) {
    if (engine::Image* i = o ? o->getComponent<engine::Image>() : nullptr) i->setRaycastTarget(on);
}
inline bool touchable(const engine::Object* o) {
    const engine::Image* i = o ? o->getComponent<engine::Image>() : nullptr;
    return i && i->raycastTarget();
}
/// The part's button, or nullptr.
inline engine::Button* button(engine::Object* o) { return o ? o->getComponent<engine::Button>() : nullptr; }

}  // namespace zefUI::parts
