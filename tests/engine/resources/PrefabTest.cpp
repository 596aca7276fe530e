/*
 * Writes small prefab and scene files into a temporary asset folder, loads them through Resources,
 * and checks the object trees, field values and error messages that come out. Holder and Wave are
 * sample types whose describe() ties attribute names to members, and Holder logs its lifecycle
 * calls to gCalls. Before each test the fixture registers the types and writes kit/Dialog, a base
 * that several test files start from. Loading a prefab gives a const template outside any world,
 * while instantiating puts a woken clone into one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/TempAssets.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Shared by all Holders, so the entries show one order across objects. The loader creates the
// components, which leaves a test no chance to hand them a list of its own.
std::vector<std::string> gCalls;

// A plain record, not a component: it is read from an <item> element inside a component's list.
// Its reference lets the tests check that resolving and cloning reach into list elements.
struct Wave {
    // The names given here are also the ones an unknown item field's error lists as expected.
    static void describe(Type<Wave>& type) {
        type.field("mCount", &Wave::mCount)
            .field("mPrefab", &Wave::mPrefab)
            .field("mSpawnAt", &Wave::mSpawnAt);
    }
    int mCount = 0;
    std::string mPrefab;
    Ref<Object> mSpawnAt;
};

// Has a field of each kind the tests read: text, number, reference to an object, reference to a
// component, list of strings and list of records.
class Holder : public Component {
public:
    static void describe(Type<Holder>& type) {
        type.field("mLabel", &Holder::mLabel)
            .field("mSpeed", &Holder::mSpeed)
            .field("mTarget", &Holder::mTarget)
            .field("mPeer", &Holder::mPeer)
            .field("mNames", &Holder::mNames)
            .field("mWaves", &Holder::mWaves);
    }
    void awake() override {
        gCalls.push_back(object().name() + ".awake");
        // Lets a scene's first object report whether a later one already exists while it wakes.
        if (mLabel == "seeker") gCalls.push_back(world().find("lens") ? "sees lens" : "no lens");
    }
    void start() override { gCalls.push_back(object().name() + ".start"); }

    std::string mLabel;
    float mSpeed = 0;
    Ref<Object> mTarget;
    Ref<Holder> mPeer;
    std::vector<std::string> mNames;
    std::vector<Wave> mWaves;
};

// Registered under a name that differs from the class name, so the content check can be seen to
// report the registered one.
class Unused : public Component {};

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come before any load, because the loader finds a component by its
        // element name and reports an unknown one as an error.
        registerType<Holder>("Holder");
        registerType<Unused>("UnusedInContent");
        gCalls.clear();
        // A dialog frame that others start from.
        assets.write("Prefabs/kit/Dialog.xml", R"(<object name="Dialog" layer="UI">
  <Holder mLabel="base" mSpeed="2" mTarget="@Canvas/panel/title"/>
  <object name="Canvas" size="960 540">
    <Holder mLabel="canvas"/>
    <object name="panel" size="480 320" anchor="0 0 1 1">
      <object name="title" pos="0 120"/>
    </object>
  </object>
</object>
)");
    }
    testing::TempAssets assets;
    World world;
};

TEST_F(PrefabTest, FromStartsFromAnotherPrefabAndMergesComponentsAndChildren) {
    assets.write("Prefabs/UI_Msg.xml",
                 R"(<object name="UI_Msg" from="kit/Dialog" tag="dialog" layer="maplayer">
  <Holder mLabel="derived" mTarget="@Canvas/panel/message"/>
  <in path="Canvas/panel">
    <object name="message" size="420 120" pos="3 4 -1"/>
    <object name="title" pos="0 100" active="false"/>
  </in>
</object>
)");
    const Object* t = Resources::loadPrefab("Prefabs/UI_Msg");
    ASSERT_NE(t, nullptr) << (assets.errors.empty() ? "" : assets.errors.front());
    EXPECT_EQ(t->name(), "UI_Msg");
    EXPECT_EQ(t->tag(), "dialog");
    // The layer name "maplayer" stands for index 10 and replaces the base's "UI".
    EXPECT_EQ(t->layer(), 10);
    // The derived file's <Holder> changes the one from the base instead of adding a second.
    // Attributes it leaves out, such as mSpeed, keep the base's value.
    ASSERT_EQ(t->getComponents<Holder>().size(), 1u);
    const Holder* h = t->getComponent<Holder>();
    EXPECT_EQ(h->mLabel, "derived");
    EXPECT_EQ(h->mSpeed, 2);  // kept from the base

    const Object* panel = t->findChild("Canvas/panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->childCount(), 2);  // title changed, not added again
    const Object* title = panel->findChild("title");
    EXPECT_FALSE(title->activeSelf());
    EXPECT_EQ(title->transform().rect().anchoredPosition, Vec2(0, 100));
    const Object* message = panel->findChild("message");
    EXPECT_EQ(message->transform().rect().sizeDelta, Vec2(420, 120));
    // For a rectangle, the first two numbers of pos give the anchored position and the third gives
    // the local z.
    EXPECT_EQ(message->transform().rect().anchoredPosition, Vec2(3, 4));
    EXPECT_EQ(message->transform().localPosition().z, -1);
    EXPECT_EQ(panel->transform().rect().anchorMax, Vec2(1, 1));
    // The <Holder> element comes before the <in> block that adds "message", so the path can only
    // be resolved once the whole tree is built.
    EXPECT_EQ(h->mTarget.tryGet(), message);

    // The base template is untouched by the derived one.
    const Object* base = Resources::loadPrefab("Prefabs/kit/Dialog");
    EXPECT_EQ(base->getComponent<Holder>()->mLabel, "base");
    EXPECT_EQ(base->findChild("Canvas/panel")->childCount(), 1);
}

TEST_F(PrefabTest, ReferencesResolveForwardIntoChildrenAndIntoTheStartingPrefab) {
    assets.write("Prefabs/Ref.xml", R"(<object name="Ref" from="kit/Dialog">
  <Holder mPeer="@Canvas" mNames="a;b c;d"/>
  <object name="later"><Holder mTarget="@" mPeer="@Canvas" enabled="false"/></object>
</object>
)");
    const Object* t = Resources::loadPrefab("Prefabs/Ref");
    ASSERT_NE(t, nullptr);
    const Holder* h = t->getComponent<Holder>();
    // The path names an object, but the field is a reference to a Holder, so it resolves to the
    // Holder on that object.
    EXPECT_EQ(h->mPeer.tryGet(), t->findChild("Canvas")->getComponent<Holder>());
    // Only semicolons separate the names; the space in "b c" belongs to the name.
    EXPECT_EQ(h->mNames, (std::vector<std::string>{"a", "b c", "d"}));
    // A reference made in the base points into this copy of the base, not into the base itself.
    EXPECT_EQ(h->mTarget.tryGet(), t->findChild("Canvas/panel/title"));
    const Holder* later = t->findChild("later")->getComponent<Holder>();
    // A bare "@" means the prefab's root, even when written on a child.
    EXPECT_EQ(later->mTarget.tryGet(), t);
    EXPECT_FALSE(later->enabled());
}

TEST_F(PrefabTest, RecordListsAreReadFromItemsAndRemappedInClones) {
    assets.write("Prefabs/Spawner.xml", R"(<object name="Spawner">
  <Holder>
    <mWaves>
      <item mCount="3" mPrefab="Prefabs/grunt" mSpawnAt="@gate"/>
      <item mCount="1"/>
    </mWaves>
  </Holder>
  <object name="gate"/>
</object>
)");
    const Object* t = Resources::loadPrefab("Prefabs/Spawner");
    ASSERT_NE(t, nullptr);
    const auto& waves = t->getComponent<Holder>()->mWaves;
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0].mCount, 3);
    EXPECT_EQ(waves[0].mPrefab, "Prefabs/grunt");
    EXPECT_EQ(waves[0].mSpawnAt.tryGet(), t->findChild("gate"));
    EXPECT_EQ(waves[1].mCount, 1);
    // Attributes left out of an item keep the member's default, which for a reference is empty.
    EXPECT_TRUE(waves[1].mSpawnAt.empty());

    Object* copy = Resources::instantiate(world, "Prefabs/Spawner");
    ASSERT_NE(copy, nullptr);
    // The clone's reference must lead to its own gate. A plain copy of the list would still point
    // at the template's gate.
    EXPECT_EQ(copy->getComponent<Holder>()->mWaves[0].mSpawnAt.tryGet(), copy->findChild("gate"));
}

TEST_F(PrefabTest, InstantiatingATemplateMakesAWokenCloneAndLeavesTheTemplateAlone) {
    assets.write("Prefabs/Crate.xml",
                 R"(<object name="Crate" pos="1 2" rot="90" scale="2 3"><Holder mSpeed="5"/></object>)");
    Object* parent = world.create("map");
    Object* a = Resources::instantiate(world, "Prefabs/Crate", parent);
    Object* b = Resources::instantiate(world, "Prefabs/Crate");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Crate(Clone)");
    EXPECT_EQ(a->parent(), parent);
    // With two numbers given, pos leaves z at 0 and scale leaves it at 1.
    EXPECT_EQ(a->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(a->transform().localAngle(), 90);
    EXPECT_EQ(a->transform().localScale(), Vec3(2, 3, 1));
    // Each clone is awake by the time instantiate returns. The template adds no entry, and no
    // start appears because the world has not stepped.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Crate(Clone).awake", "Crate(Clone).awake"}));
    // Changing one clone must show neither in the other clone nor in the template, which both
    // still hold 5 below.
    a->getComponent<Holder>()->mSpeed = 9;
    EXPECT_EQ(b->getComponent<Holder>()->mSpeed, 5);
    const Object* t = Resources::loadPrefab("Prefabs/Crate");
    EXPECT_EQ(t->world(), nullptr);
    EXPECT_FALSE(t->activeInHierarchy());
    EXPECT_EQ(t->getComponent<Holder>()->mSpeed, 5);
}

TEST_F(PrefabTest, AMissingPrefabIsReportedOnceAndGivesNothing) {
    EXPECT_EQ(Resources::instantiate(world, "Prefabs/nothing"), nullptr);
    EXPECT_EQ(Resources::instantiate(world, "Prefabs/nothing"), nullptr);
    // The failure is remembered: the second call also gives null but logs nothing more.
    ASSERT_EQ(assets.errors.size(), 1u);
    EXPECT_NE(assets.errors[0].find("Prefabs/nothing"), std::string::npos);
}

// One faulty prefab and a part of the message it must cause. SCOPED_TRACE prints `what` when the
// case fails.
struct BadCase {
    const char* what;
    const char* body;  // the prefab's text; the fault is on line 3
    const char* expected;
};

TEST_F(PrefabTest, EachKindOfBadInputIsAnErrorWithFileLineAndWhatWasExpected) {
    const BadCase cases[] = {
        {"unknown component", "<object>\n<object name=\"a\"/>\n<Nonsuch/>\n</object>",
         "unknown component <Nonsuch>"},
        {"unknown field", "<object>\n\n<Holder mNope=\"1\"/>\n</object>", "unknown field mNope of Holder"},
        {"malformed number", "<object>\n\n<Holder mSpeed=\"fast\"/>\n</object>", "expected a number"},
        {"unresolvable reference", "<object>\n\n<Holder mTarget=\"@ghost\"/>\n</object>",
         "no object at @ghost"},
        {"reference without @", "<object>\n\n<Holder mTarget=\"ghost\"/>\n</object>", "starts with @"},
        {"component reference to an object without it",
         "<object>\n<object name=\"x\"/>\n<Holder mPeer=\"@x\"/>\n</object>", "has no Holder"},
        {"malformed XML", "<object>\n<object name=\"a\">\n<Holder mSpeed=1/>\n</object>",
         "Prefabs/bad.xml:3"},
        {"bad item", "<object>\n<Holder><mWaves>\n<wave mCount=\"1\"/></mWaves></Holder>\n</object>",
         "expected <item>"},
        {"unknown item field",
         "<object>\n<Holder><mWaves>\n<item mColour=\"1\"/></mWaves></Holder>\n</object>",
         "unknown field mColour (expected mCount, mPrefab, mSpawnAt)"},
        {"list given as attribute", "<object>\n\n<Holder mWaves=\"1\"/>\n</object>", "<item>"},
        {"unknown object attribute", "<object>\n\n<object name=\"a\" colour=\"red\"/>\n</object>",
         "unknown attribute colour"},
        {"bad layer", "<object>\n\n<object name=\"a\" layer=\"lava\"/>\n</object>", "layer"},
        {"bad vector", "<object>\n\n<object name=\"a\" pos=\"1\"/>\n</object>",
         "pos: expected 2 to 3 numbers"},
        {"missing in path", "<object>\n\n<in path=\"nowhere\"/>\n</object>", "no child at that path"},
        {"missing from", "<object>\n\n<object from=\"kit/none\"/>\n</object>",
         "cannot start from Prefabs/kit/none"},
        {"field set twice in one file",
         "<object>\n<Holder mTarget=\"@\"/>\n<Holder mTarget=\"@\"/>\n</object>", "set twice"},
        {"wrong root", "\n\n<thing/>", "expected <object>"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round reuses the same path, so the cached result of the round before has to go, or
        // the new text would not be read. The old errors go too, so that they cannot satisfy this
        // round's search.
        Resources::clearCache();
        assets.errors.clear();
        assets.write("Prefabs/bad.xml", c.body);
        EXPECT_EQ(Resources::loadPrefab("Prefabs/bad"), nullptr);
        // Place and text must stand in the same message; other messages beside it are allowed.
        bool found = false;
        for (const auto& e : assets.errors)
            if (e.find("Prefabs/bad.xml:3") != std::string::npos && e.find(c.expected) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << (assets.errors.empty() ? std::string("no error") : assets.errors.front());
    }
}

TEST_F(PrefabTest, ACycleInFromIsAnErrorNotARecursion) {
    assets.write("Prefabs/a.xml", "<object from=\"b\"/>");
    assets.write("Prefabs/b.xml", "<object from=\"a\"/>");
    // Loading a needs b, which needs a again while a is still being loaded.
    EXPECT_EQ(Resources::loadPrefab("Prefabs/a"), nullptr);
    bool cycle = std::any_of(assets.errors.begin(), assets.errors.end(),
                             [](const std::string& e) { return e.find("cycle") != std::string::npos; });
    EXPECT_TRUE(cycle);
}

TEST_F(PrefabTest, ASceneWakesAllItsObjectsBeforeAnyStartsAndKeepsTheirNames) {
    assets.write("Scenes/Fixture.xml", R"(<scene>
  <object name="hub"><Holder mLabel="seeker" mTarget="@camera/lens"/></object>
  <object name="camera"><Holder/><object name="lens"><Holder/></object></object>
  <object name="crate" from="kit/Dialog" active="false"/>
</scene>
)");
    // Connects the world to the scene files; loadSceneNow below relies on it.
    Resources::installSceneLoader(world);
    ASSERT_TRUE(world.loadSceneNow("Fixture"));
    ASSERT_EQ(world.roots().size(), 3u);
    EXPECT_EQ(world.roots()[0]->name(), "hub");
    EXPECT_EQ(world.roots()[2]->name(), "crate");
    // In a scene, a path after "@" starts from the scene's roots, and it may name an object
    // further down the file.
    EXPECT_EQ(world.roots()[0]->getComponent<Holder>()->mTarget.tryGet(), world.findPath("camera/lens"));
    // The first to wake already sees the objects after it.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hub.awake", "sees lens", "camera.awake", "lens.awake"}));
    // Starts wait for the first step and then run in the order of waking. The inactive crate and
    // its children appear in neither phase.
    world.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hub.awake", "sees lens", "camera.awake", "lens.awake",
                                                "hub.start", "camera.start", "lens.start"}));
}

TEST_F(PrefabTest, ABrokenSceneGivesNoObjectsAndSaysWhere) {
    assets.write("Scenes/Broken.xml",
                 "<scene>\n<object name=\"a\"/>\n<object name=\"b\"><Ghost/></object>\n</scene>");
    EXPECT_FALSE(Resources::loadScene(world, "Broken"));
    // Object "a" is valid and comes before the fault, yet it is not left behind: a scene loads
    // whole or not at all.
    EXPECT_TRUE(world.roots().empty());
    ASSERT_FALSE(assets.errors.empty());
    EXPECT_NE(assets.errors[0].find("Scenes/Broken.xml:3"), std::string::npos);
}

TEST_F(PrefabTest, CheckingContentListsEveryProblemAndTheComponentsNothingUses) {
    assets.write("Prefabs/good.xml", "<object from=\"kit/Dialog\"/>");
    assets.write("Prefabs/deep/bad.xml", "<object>\n<Holder mSpeed=\"x\"/>\n</object>");
    assets.write("Scenes/Main.xml", "<scene>\n<object from=\"good\"/>\n<object>\n<Ghost/></object></scene>");
    ContentReport report = Resources::checkContent();
    // Counts kit/Dialog from SetUp as well as the two written here, and so includes prefabs in
    // subfolders and those that fail to load.
    EXPECT_EQ(report.prefabs, 3);
    EXPECT_EQ(report.scenes, 1);
    ASSERT_EQ(report.problems.size(), 2u);
    // Problems in prefabs are listed before those in scenes, and one broken file does not stop the
    // check of the rest.
    EXPECT_NE(report.problems[0].find("Prefabs/deep/bad.xml:2"), std::string::npos);
    EXPECT_NE(report.problems[1].find("Scenes/Main.xml:4"), std::string::npos);
    auto& unused = report.unusedComponents;
    EXPECT_NE(std::find(unused.begin(), unused.end(), "UnusedInContent"), unused.end());
    EXPECT_EQ(std::find(unused.begin(), unused.end(), "Holder"), unused.end());
    EXPECT_TRUE(assets.errors.empty());  // the check collects, it does not log
}

}  // namespace
}  // namespace engine
