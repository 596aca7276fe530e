/*
 * Sets up the world that the UI tests share and turns each played event into a frame. A derived
 * fixture that overrides SetUp must call this one first, as the input and canvas are made there.
 * Tests that use pointers or typing also add an event system.
 */
#pragma once
// A world with input and a canvas, and helpers to build elements and to play pointers and keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine::uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::resetErrorCount();
        input = &world.provide(std::make_unique<Input>());
        canvas = world.create("Canvas");
        canvas->addComponent<Canvas>();
    }
    // A test also fails when an error was logged during it, even if its own checks pass.
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0); }

    Object* addEventSystem() {
        Object* o = world.create("EventSystem");
        o->addComponent<EventSystem>();
        return o;
    }
    /// An element centred on `centre` (a screen point) under a canvas-filling parent.
    Object* element(Object* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size) {
        Object* o = world.create(name, parent);
        // Gives the transform its rectangle before the lines below write to it.
        o->transform().makeRect();
        o->transform().rect().sizeDelta = size;
        o->transform().rect().anchoredPosition = anchoredPosition;
        return o;
    }
    Image* image(Object* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size) {
        Object* o = element(parent, name, anchoredPosition, size);
        return o->addComponent<Image>();
    }
    /// Screen point of a canvas-centred anchored position.
    static Vec2 screen(Vec2 anchoredPosition) { return anchoredPosition + Vec2{480, 270}; }

    void frame() {
        // The world reads the input first; endStep() then closes the step, so the order matters.
        world.step();
        input->endStep();
    }
    void press(int id, Vec2 at) {
        input->pointerDown(id, at);
        frame();
    }
    void move(int id, Vec2 at) {
        input->pointerMove(id, at);
        frame();
    }
    void lift(int id, Vec2 at) {
        input->pointerUp(id, at);
        frame();
    }
    // Down and up get a frame each, so both are seen.
    void tapKey(const char* key) {
        input->keyDown(key);
        frame();
        input->keyUp(key);
        frame();
    }

    World world;
    Input* input = nullptr;
    Object* canvas = nullptr;
};

}  // namespace engine::uitest
