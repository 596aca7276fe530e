/*
 * Checks which element a pointer hits, which handlers hear of it and in what order. A test lays
 * out elements on the fixture's canvas, feeds pointer input and steps frames, and the handlers
 * append what they hear to the shared `gEvents`. Comparing that whole list checks the order and
 * also shows that nothing extra was sent. Elements are placed in the coordinates that `screen`
 * turns into pointer positions, while bare pairs such as {5, 5} are pointer positions already.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

std::vector<std::string> gEvents;

/// Logs every pointer event it hears as "label.kind".
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    std::string label = "l";
    void onPointerDown(const PointerEvent&) override { gEvents.push_back(label + ".down"); }
    void onPointerUp(const PointerEvent&) override { gEvents.push_back(label + ".up"); }
    void onPointerClick(const PointerEvent&) override { gEvents.push_back(label + ".click"); }
    void onBeginDrag(const PointerEvent&) override { gEvents.push_back(label + ".begin"); }
    void onDrag(const PointerEvent& e) override {
        // Logs the horizontal part alone, so a purely vertical drag reads as `drag 0`.
        gEvents.push_back(label + ".drag " + formatFloat(e.delta.x));
    }
    void onEndDrag(const PointerEvent&) override { gEvents.push_back(label + ".end"); }
};

/// A press-only control, like a button: no drag handling of its own.
class Pressable : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerClickHandler {
public:
    void onPointerDown(const PointerEvent&) override { gEvents.push_back("p.down"); }
    void onPointerUp(const PointerEvent&) override { gEvents.push_back("p.up"); }
    void onPointerClick(const PointerEvent&) override { gEvents.push_back("p.click"); }
};

class EventRoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gEvents.clear();
        // Without an active event system no handler would hear anything.
        addEventSystem();
    }
    UiSystem& ui() { return UiSystem::of(world); }
    std::string hitName(Vec2 at) {
        Graphic* g = ui().raycast(at);
        return g ? g->object().name() : "none";
    }
    // Each call adds another listener, so one object can carry several with different labels.
    Listener* listen(Object* o, std::string label) {
        auto* l = o->addComponent<Listener>();
        l->label = std::move(label);
        return l;
    }
};

TEST_F(EventRoutingTest, TheTopmostHittableElementTakesThePress) {
    image(canvas, "back", {0, 0}, {200, 200});
    // Covers x from 0 to 100, while `back` reaches from -100 to 100. The point at 50 lies in both
    // and the one at -80 in `back` alone.
    Image* front = image(canvas, "front", {50, 0}, {100, 100});
    EXPECT_EQ(hitName(screen({50, 0})), "front");  // later sibling above
    EXPECT_EQ(hitName(screen({-80, 0})), "back");

    front->setAlpha(0);  // invisible but still a target
    EXPECT_EQ(hitName(screen({50, 0})), "front");
    front->setRaycastTarget(false);
    EXPECT_EQ(hitName(screen({50, 0})), "back");
    // Each switch is put back before the next is tried, so every result has a single cause.
    front->setRaycastTarget(true);
    front->object().setActive(false);
    EXPECT_EQ(hitName(screen({50, 0})), "back");
    front->object().setActive(true);

    Object* label = element(&front->object(), "label", {0, 0}, {40, 40});
    label->addComponent<Text>();
    EXPECT_EQ(hitName(screen({50, 0})), "label");  // a child draws over its parent
    EXPECT_EQ(hitName({5, 5}), "none");
}

TEST_F(EventRoutingTest, ALaterRootCanvasOrAHigherSortOrderIsAbove) {
    image(canvas, "hud", {0, 0}, {960, 540});
    Object* dialogRoot = world.create("UI_MsgDialog");  // a view's canvas sits below its root
    Object* dialogCanvas = world.create("Canvas", dialogRoot);
    dialogCanvas->addComponent<Canvas>();
    image(dialogCanvas, "blocker", {0, 0}, {960, 540});
    EXPECT_EQ(hitName({100, 100}), "blocker");
    // Both images cover the point, so order alone decides. A sort order of 1 lifts the older
    // canvas above the one created later.
    canvas->getComponent<Canvas>()->setSortOrder(1);
    EXPECT_EQ(hitName({100, 100}), "hud");
}

TEST_F(EventRoutingTest, AMaskClipsWhatItsChildrenTake) {
    Image* window = image(canvas, "window", {0, 0}, {100, 100});
    window->object().addComponent<Mask>();
    // The row spans y from 10 to 110 and the window ends at 50. A hit at 80 is inside the row but
    // cut off, while 45 is inside both and goes to the child.
    image(&window->object(), "row", {0, 60}, {100, 100});  // reaches above the window
    EXPECT_EQ(hitName(screen({0, 80})), "none");
    EXPECT_EQ(hitName(screen({0, 45})), "row");
}

TEST_F(EventRoutingTest, NoInputFlowsWithoutAnActiveEventSystem) {
    Image* button = image(canvas, "button", {0, 0}, {100, 100});
    listen(&button->object(), "b");
    world.find("EventSystem")->setActive(false);
    press(1, screen({0, 0}));
    lift(1, screen({0, 0}));
    EXPECT_TRUE(gEvents.empty());

    Object* wrongName = world.create("Input");  // the component alone is not enough: the name counts
    wrongName->addComponent<EventSystem>();
    press(1, screen({0, 0}));
    lift(1, screen({0, 0}));
    EXPECT_TRUE(gEvents.empty());

    world.create("EventSystem")->addComponent<EventSystem>();  // a dialog's own
    press(1, screen({0, 0}));
    lift(1, screen({0, 0}));
    // The inactive `EventSystem` still exists under the same name and must not hide the new one.
    // The two earlier attempts left no trace, and the release is reported before the click.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"b.down", "b.up", "b.click"}));
}

TEST_F(EventRoutingTest, PressesBubbleToTheNearestHandlerAndStayWithItWhereverThePointerGoes) {
    Object* list = element(canvas, "list", {0, 0}, {300, 300});
    listen(list, "a");
    listen(list, "b");                        // every handler on the object hears it
    image(list, "cell", {0, 0}, {100, 100});  // no handler: the list takes it

    press(1, screen({0, 0}));
    // The list ends at x = -150, so the pointer has left it, yet the drag still goes to the
    // handlers that took the press.
    move(1, screen({-300, 0}));  // far outside the list
    lift(1, screen({-300, 0}));
    // Each step reaches both listeners, in the order they were added, before the next step begins.
    // The press became a drag, so no click follows.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.down", "b.down", "a.begin", "b.begin", "a.drag -300",
                                                 "b.drag -300", "a.up", "b.up", "a.end", "b.end"}));
}

TEST_F(EventRoutingTest, AStillPressIsNoDragAndClicksWhenReleasedOverTheElement) {
    Image* cell = image(canvas, "cell", {0, 0}, {100, 100});
    listen(&cell->object(), "c");
    press(1, screen({0, 0}));
    move(1, screen({3, 0}));  // under the drag threshold
    lift(1, screen({3, 0}));
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.down", "c.up", "c.click"}));

    gEvents.clear();
    press(1, screen({0, 0}));
    // There is no `move` in between: the release itself carries the 300 of movement, so the drag
    // begins and is reported before the up event.
    lift(1, screen({300, 0}));  // released elsewhere: the move was a drag, and no click
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.down", "c.begin", "c.drag 300", "c.up", "c.end"}));
}

TEST_F(EventRoutingTest, ADragTakenByAParentEndsThePressOnTheChild) {
    Object* list = element(canvas, "list", {0, 0}, {300, 300});
    listen(list, "list");
    Image* cell = image(list, "cell", {0, 0}, {100, 100});
    cell->object().addComponent<Pressable>();
    press(1, screen({0, 0}));
    move(1, screen({0, 20}));
    lift(1, screen({0, 20}));
    // The cell cannot drag, so the drag goes to the list, and the cell gets its up event before
    // the list's drag begins. No click follows, although the pointer is released at y = 20, still
    // over the cell. The list hears no down event because the cell took the press.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.down", "p.up", "list.begin", "list.drag 0", "list.end"}));
}

TEST_F(EventRoutingTest, SeveralFingersPressDifferentElementsAtOnce) {
    listen(&image(canvas, "left", {-200, 0}, {100, 100})->object(), "L");
    listen(&image(canvas, "right", {200, 0}, {100, 100})->object(), "R");
    // Both fingers go down before a single frame runs, so the two presses are handled in the same
    // step.
    input->pointerDown(1, screen({-200, 0}));
    input->pointerDown(2, screen({200, 0}));
    frame();
    EXPECT_TRUE(ui().pointerOverUi(1));
    input->pointerUp(2, screen({200, 0}));
    frame();
    input->pointerUp(1, screen({-200, 0}));
    frame();
    // The second finger lifts first and gets its own click; the first stays pressed through that
    // and clicks later.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"L.down", "R.down", "R.up", "R.click", "L.up", "L.click"}));
}

TEST_F(EventRoutingTest, APressOnTheFieldIsNotOverTheUi) {
    image(canvas, "button", {0, 0}, {100, 100});
    // This is a bare pointer position near a corner, far from the button in the middle of the
    // canvas.
    input->pointerDown(Input::kMouse, {10, 10});
    frame();
    EXPECT_FALSE(ui().pointerOverUi(Input::kMouse));
}

TEST_F(EventRoutingTest, AHandlerThatDestroysItsObjectEndsThePressQuietly) {
    class SelfDestroying : public Component, public PointerDownHandler {
    public:
        void onPointerDown(const PointerEvent&) override { world().destroyImmediate(&object()); }
    };
    Image* cell = image(canvas, "cell", {0, 0}, {100, 100});
    cell->object().addComponent<SelfDestroying>();
    press(1, screen({0, 0}));
    // The press has already destroyed the cell. A move of 50 is enough for a drag, so this and the
    // release would reach the dead object if the press still held on to it.
    move(1, screen({0, 50}));
    lift(1, screen({0, 50}));
    EXPECT_EQ(world.find("cell"), nullptr);
}

TEST_F(EventRoutingTest, TheMouseEntersAndLeavesAnElementAndItsParents) {
    class Hover : public Component, public PointerEnterHandler, public PointerExitHandler {
    public:
        std::string label;
        void onPointerEnter(const PointerEvent&) override { gEvents.push_back(label + ".enter"); }
        void onPointerExit(const PointerEvent&) override { gEvents.push_back(label + ".exit"); }
    };
    Image* panel = image(canvas, "panel", {0, 0}, {300, 300});
    panel->object().addComponent<Hover>()->label = "panel";
    Image* icon = image(&panel->object(), "icon", {0, 0}, {50, 50});
    icon->object().addComponent<Hover>()->label = "icon";
    input->hover(screen({0, 0}));
    frame();
    // At x = 100 the pointer has left the icon, which ends at 25, but is still inside the panel,
    // which ends at 150. So the icon alone reports an exit, and the panel is neither left nor
    // entered again.
    input->hover(screen({100, 0}));
    frame();
    input->hover({5, 5});
    frame();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"panel.enter", "icon.enter", "icon.exit", "panel.exit"}));
}

}  // namespace
}  // namespace engine::uitest
