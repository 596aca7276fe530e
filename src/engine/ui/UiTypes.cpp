/*
 * Ties the UI component classes to the text names by which they can be looked up. Nothing here
 * runs by itself, so registerUiTypes() has to be called before a prefab that names one of these
 * components is built.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

void registerUiTypes() {
    // The string is the lookup key, separate from the class name: renaming the class leaves
    // prefabs working, changing the string does not.
    registerType<Canvas>("Canvas");
    registerType<Image>("Image");
    registerType<Text>("Text");
    registerType<Button>("Button");
    registerType<InputField>("InputField");
    registerType<HorizontalLayout>("HorizontalLayout");
    registerType<VerticalLayout>("VerticalLayout");
    registerType<GridLayout>("GridLayout");
    registerType<ScrollRect>("ScrollRect");
    registerType<Mask>("Mask");
    registerType<EventSystem>("EventSystem");
    registerType<Joystick>("Joystick");
}

}  // namespace engine
