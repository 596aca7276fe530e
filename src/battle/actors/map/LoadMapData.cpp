/*
 * Turns mouse and key input into waypoint objects under a map root, works out which of them see
 * each other, and writes the result as files. start() takes over the waypoints already there and
 * builds the panel and the overlay. Each update() then applies keys and clicks to mPoints and
 * usually ends in drawLine(), which rebuilds mLines from nothing. The overlay and exportText()
 * only read those lines, so whoever changes the points elsewhere must run drawLine() before
 * exporting. editWaypoints() sets the static editing state before it adds the tool, and
 * checkWaypointFiles() compares shipped files with freshly generated ones without using the
 * editor.
 */
#include "battle/actors/map/LoadMapData.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/StZefGraph.h"
#include "battle/world/TimeEvent.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace zefCommon {
namespace {

using engine::Vec2;

// The two reaches differ on purpose of the gesture: at 0.15 from a waypoint a left press drags it,
// a right click adds a new waypoint, and a Shift click does nothing.
constexpr float kPickReach = 0.1f;   // a click this near a waypoint removes it
constexpr float kGrabReach = 0.18f;  // a press this near a waypoint drags it

// The waypoints and their lines, drawn above the map.
class WaypointOverlay : public engine::Drawable {
public:
    // The overlay is an object of its own and can outlive the tool, so draw() asks for the tool
    // anew each time and draws nothing once it is gone.
    engine::Ref<LoadMapData> mTool;

    void draw(engine::DrawContext& ctx) override {
        LoadMapData* tool = mTool.tryGet();
        if (!tool) return;
        const engine::Color line{0.18f, 0.95f, 0.3f, 0.8f}, dot{0.25f, 0.82f, 0.88f, 1},
            ring{0.06f, 0.08f, 0.1f, 1};
        if (tool->mShowPointLine)
            for (const auto& [id, l] : tool->mLines)
                if (l.mObj0 && l.mObj1) bar(ctx, at(*l.mObj0), at(*l.mObj1), 0.014f, line);
        // Enemy spawn areas: their outlines and the lines to the enemies they wake.
        for (const TriggerParam* area : tool->object().getComponentsInChildren<TriggerParam>())
            for (const TriggerParam::Line& l : area->drawLine()) bar(ctx, l.from, l.to, 0.02f, line);
        // Waypoints come after the lines so that they cover the line ends. The wide dark square
        // goes first and the smaller one on top of it, which leaves an edge of 0.035 on each side.
        for (const auto& [id, p] : tool->mPoints) {
            if (!p) continue;
            square(ctx, at(*p), 0.11f, ring);
            square(ctx, at(*p), 0.075f, dot);
        }
    }

private:
    static Vec2 at(const engine::Object& o) {
        const engine::Vec3 p = o.transform().position();
        return {p.x, p.y};
    }
    static void bar(engine::DrawContext& ctx, Vec2 a, Vec2 b, float half, engine::Color c) {
        const float len = glm::distance(a, b);
        // Two waypoints on the same spot give no direction, and the division by the length below
        // would fail.
        if (len <= 0) return;
        // The direction turned by 90 degrees and cut to half the width. From (0,0) to (2,0) with
        // half 0.014 this is (0, 0.014), so the bar is 0.028 wide and the line runs along its
        // middle.
        const Vec2 n = Vec2{-(b - a).y, (b - a).x} / len * half;
        const engine::Vertex q[4] = {
            {a - n, c, {0, 0}}, {b - n, c, {0, 0}}, {b + n, c, {0, 0}}, {a + n, c, {0, 0}}};
        ctx.quad(nullptr, q);
    }
    static void square(engine::DrawContext& ctx, Vec2 p, float half, engine::Color c) {
        const engine::Vertex q[4] = {{p + Vec2{-half, -half}, c, {0, 0}},
                                     {p + Vec2{half, -half}, c, {0, 0}},
                                     {p + Vec2{half, half}, c, {0, 0}},
                                     {p + Vec2{-half, half}, c, {0, 0}}};
        ctx.quad(nullptr, q);
    }
};

// The objects are numbered by their place in the list, not by their keys in mPoints, so the names
// run p0, p1, p2 without gaps even after waypoints were removed.
std::string pointsPrefab(const std::vector<Vec2>& points) {
    std::string xml = "<object name=\"waypoints\">\n";
    for (size_t i = 0; i < points.size(); ++i)
        xml += "  <object name=\"p" + std::to_string(i) + "\" from=\"mapPoint\" pos=\"" +
               engine::formatFloat(points[i].x) + " " + engine::formatFloat(points[i].y) + "\"/>\n";
    return xml + "</object>\n";
}

constexpr const char* kHideLabel = "隐藏ui";
constexpr const char* kShowLabel = "显示ui";
constexpr const char* kExportLabel = "导出数据";
constexpr const char* kLoadLabel = "加载:";
constexpr int kLoadLabelKept = 4;  // "加载:" and the file name's first character

// Bytes of the first `n` characters of a UTF-8 text (all of it when shorter).
std::size_t firstCharacters(const std::string& text, int n) {
    // Steps over one lead byte and then over its continuing bytes (10xxxxxx), so a cut never
    // splits a character. For the text "加载" and n = 2 the result is 6, three bytes for each
    // character.
    std::size_t at = 0;
    while (at < text.size() && n-- > 0) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;  // continuing
    }
    return at;
}

// Labels in the body face, which keeps small letters and file names as they are. A label wider than
// its button first gives up the ending `spare` (a file name's ".txt", which every file has), then
// characters after its first `kept` for an ellipsis, so that it never runs into its neighbours while
// the start and the end of a file name, where such names differ, stay in sight.
void setLabel(engine::Object& button, const std::string& label, int kept = 0, std::string_view spare = {}) {
    engine::Object* l = button.findChild("label");
    auto* text = l ? l->getComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->setStyle("body");
    text->setFontSize(13);
    l->transform().rect().sizeDelta = {-6, -4};
    text->setText(label);
    // The 6 pixels are the same that the label's rect gives up above, so a label may be 94 wide on
    // a button of 100. The two numbers must change together.
    const float room = LoadMapData::kControlSize.x - 6;
    if (text->preferredWidth() <= room) return;
    std::string shown = label;
    if (!spare.empty() && shown.ends_with(spare)) {
        shown.resize(shown.size() - spare.size());
        text->setText(shown);
    }
    const std::string head = shown.substr(0, firstCharacters(shown, kept));
    std::string tail = shown.substr(head.size());
    // Each round drops one character from the front of the tail and sets the text again, because
    // the width is measured on the text that is set. With 4 characters kept, "加载:mapA12" becomes
    // "加载:m…pA12", then "加载:m…A12". An empty tail ends the loop even if the head alone is still
    // too wide.
    while (text->preferredWidth() > room && !tail.empty()) {
        tail.erase(0, firstCharacters(tail, 1));
        text->setText(head + "…" + tail);
    }
}

}  // namespace

void LoadMapData::describe(engine::Type<LoadMapData>& type) {
    type.field("mShowPointLine", &LoadMapData::mShowPointLine)
        .field("saveFileName", &LoadMapData::saveFileName)
        .method("drawLine", &LoadMapData::drawLine)
        .method("exportFile", &LoadMapData::exportFile)
        .method("createTriggerObject", &LoadMapData::createTriggerObject);
}

engine::Object* LoadMapData::group() const {
    engine::Object* g = object().findChild("waypoints");
    return g;
}

void LoadMapData::start() {
    // The flag must be set before the component first runs. Otherwise it leaves the map here,
    // without touching the waypoints or making a panel.
    if (!sEditing) {
        world().destroy(this);
        return;
    }
    mPoints.clear();
    pointIdx = 0;
    mLines.clear();
    engine::Object* g = group();
    // addPoint() hangs new waypoints under this object and gives up without it, so a map that has
    // no waypoints yet gets an empty one.
    if (!g) g = world().create("waypoints", &object());
    g->setActive(true);
    // Waypoints saved with the map get the keys 0, 1, 2 in child order, and the next one added
    // continues from there.
    for (const auto& child : g->children()) mPoints[pointIdx++] = engine::Ref<engine::Object>(child.get());
    if (saveFileName.empty())
        if (auto* map = getComponent<MapScript>())
            saveFileName = map->mapfile.substr(0, map->mapfile.rfind('.'));
    // The panel must exist before listFiles() runs, which puts its load buttons into the list made
    // here and makes none when there is no list.
    buildPanel();
    listFiles();
    engine::Object* overlay = world().create("waypointOverlay", &object());
    overlay->transform().setLocalPosition({0, 0, -5});
    overlay->addComponent<WaypointOverlay>()->mTool = engine::Ref<LoadMapData>(this);
    drawLine();
}

// Rows are 40 apart and a button is 30 high, which leaves a gap of 10: row 0 is at y 80, row 2 at
// y 160.
engine::Vec2 LoadMapData::loadButtonPlace(int c) { return {10.f, 80.f + 40.f * static_cast<float>(c)}; }

// A control of the panel at a GUI place (top left corner, pixels from the top left of its parent: the
// screen, or the list of load buttons).
engine::Object* LoadMapData::control(const std::string& name, Vec2 place, const std::string& label,
                                     engine::Object* parent) {
    engine::Object* canvas = world().find("Canvas");
    if (!canvas) return nullptr;
    // An empty label asks for a text field, any other label for a button.
    const bool isField = label.empty();
    // The toggle button goes on the canvas itself. Inside the panel it would vanish with it, and
    // the panel could not be brought back by mouse.
    if (!parent) parent = mPanel && name != "btnToggleUi" ? mPanel.get() : canvas;
    engine::Object* o = engine::Resources::instantiate(
        world(), isField ? "Prefabs/kit/TextField" : "Prefabs/kit/SecondButton", parent);
    if (!o) return nullptr;
    o->setName(name);
    o->transform().makeRect();
    engine::RectLayout& rect = o->transform().rect();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.sizeDelta = kControlSize;
    // Places count downwards from the top, while the rect's y grows upwards from its top left
    // anchor: place (10, 40) becomes (10, -40).
    rect.anchoredPosition = {place.x, -place.y};
    if (!isField) setLabel(*o, label);
    return o;
}

void LoadMapData::buildPanel() {
    engine::Object* canvas = world().find("Canvas");
    if (!canvas) return;
    engine::Object* panel = world().create("waypointPanel", canvas);
    panel->transform().makeRect();
    panel->transform().rect().anchorMin = {0, 0};
    panel->transform().rect().anchorMax = {1, 1};
    panel->transform().rect().sizeDelta = {0, 0};
    // Set before the first control() call below, since control() uses the panel as the default
    // parent.
    mPanel = engine::Ref<engine::Object>(panel);
    // Keeps the parent of the help text, so that hiding takes away whatever surrounds the text as
    // well.
    if (engine::Object* help = world().find("editorHelp"))
        if (help->parent()) mHelp = engine::Ref<engine::Object>(help->parent());
    // The callbacks hold this reference instead of a bare pointer and check it on each call, so a
    // click after the tool is gone does nothing.
    const engine::Ref<LoadMapData> self(this);
    if (engine::Object* toggle = control("btnToggleUi", kTogglePlace, kHideLabel)) {
        mToggle = engine::Ref<engine::Object>(toggle);
        toggle->getComponent<engine::Button>()->onClick.add(*this, [self] {
            if (LoadMapData* tool = self.tryGet()) tool->setPanelHidden(!tool->mDisGui);
        });
    }
    if (engine::Object* button = control("btnExport", kExportPlace, kExportLabel))
        button->getComponent<engine::Button>()->onClick.add(*this, [self] {
            if (LoadMapData* tool = self.tryGet()) tool->exportFile();
        });
    // The load buttons: one column under the export button that scrolls by the wheel or a drag, so that
    // a long list covers only the left edge of the map, above the key help.
    engine::Object* list = world().create("loadList", panel);
    list->transform().makeRect();
    engine::RectLayout& view = list->transform().rect();
    view.anchorMin = view.anchorMax = {0, 1};
    view.pivot = {0, 1};
    const Vec2 first = loadButtonPlace(0);
    view.anchoredPosition = {first.x, -first.y};
    // From the top of the first row to the bottom of the ninth: 400 + 30 - 80 = 350 pixels, that
    // is nine buttons of 30 and eight gaps of 10.
    view.sizeDelta = {kControlSize.x, loadButtonPlace(kLoadRowsShown - 1).y + kControlSize.y - first.y};
    list->addComponent<engine::Image>()->setColor({1, 1, 1, 0.004f});  // takes the wheel between buttons
    list->addComponent<engine::Mask>()->setShowMaskGraphic(false);
    engine::Object* content = world().create("content", list);
    content->transform().makeRect();
    engine::RectLayout& rows = content->transform().rect();
    rows.anchorMin = rows.anchorMax = rows.pivot = {0, 1};
    // The height stays 0 until listFiles() knows how many rows there are.
    rows.sizeDelta = {kControlSize.x, 0};
    auto* scroll = list->addComponent<engine::ScrollRect>();
    scroll->setContent(content);
    scroll->setHorizontal(false);
    scroll->setMovementType(engine::MovementType::Clamped);
    mLoadList = engine::Ref<engine::Object>(content);
    if (engine::Object* field = control("fieldFileName", kNamePlace, "")) {
        mNameField = engine::Ref<engine::Object>(field);
        auto* input = field->getComponent<engine::InputField>();
        input->setCharacterLimit(kNameLimit);
        input->setText(saveFileName);
        // Typing edits the name; a longer name that a load brought stays whole (the field shows its start).
        input->onValueChanged.add(*this, [self, input](const std::string& text) {
            if (LoadMapData* tool = self.tryGet(); tool && input->isFocused()) tool->saveFileName = text;
        });
    }
}

void LoadMapData::setPanelHidden(bool hidden) {
    mDisGui = hidden;
    if (mPanel) mPanel->setActive(!hidden);
    if (mHelp) mHelp->setActive(!hidden);
    // The label names what the next click will do, not the present state.
    if (mToggle) setLabel(*mToggle, hidden ? kShowLabel : kHideLabel);
}

// The name field and the load buttons, after the name or the folder changed.
void LoadMapData::showPanel() {
    // A field that has the focus is left alone, so that typing is not overwritten in the middle of
    // a frame's update.
    if (mNameField)
        if (auto* input = mNameField->getComponent<engine::InputField>(); input && !input->isFocused()) {
            // Only the shown text is cut to the limit. saveFileName keeps its full length, and
            // saving uses the full name.
            const std::string shown = saveFileName.substr(0, kNameLimit);
            if (input->text() != shown) input->setText(shown);
        }
}

void LoadMapData::listFiles() {
    mFileList.clear();
    // With an error code the iterator does not throw on a missing folder; the loop then has no
    // rounds and the list stays empty.
    std::error_code ec;
    const auto folder = sAssetFolder / "map";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The length test leaves out a file called just ".txt", which would give an empty map
        // name. The map sorts by name, which also fixes the order of the buttons.
        if (name.size() > 4 && name.ends_with(".txt")) mFileList[name] = entry.path().string();
    }
    for (auto& b : mLoadButtons)
        if (b) {
            // Switched off first, so that an old button is out of sight at once and does not
            // depend on when destroy() takes it away.
            b->setActive(false);
            world().destroy(b.get());
        }
    mLoadButtons.clear();
    if (!mPanel || !mLoadList) return;
    const engine::Ref<LoadMapData> self(this);
    const Vec2 first = loadButtonPlace(0);
    const int count = static_cast<int>(mFileList.size());
    // Covers all rows, not just the visible ones: 12 files give 520 + 30 - 80 = 470, of which 350
    // show and 120 scroll.
    mLoadList->transform().rect().sizeDelta.y =
        count == 0 ? 0 : loadButtonPlace(count - 1).y + kControlSize.y - first.y;
    int c = 0;
    for (const auto& [name, path] : mFileList) {
        const Vec2 place = loadButtonPlace(c);
        engine::Object* button =
            control("btnLoad" + std::to_string(c), {place.x - first.x, place.y - first.y}, kLoadLabel + name,
                    mLoadList.get());
        if (button) setLabel(*button, kLoadLabel + name, kLoadLabelKept, ".txt");
        // Counts up even when a button could not be made, so the later rows keep the places that
        // the height above was worked out for.
        ++c;
        if (!button) continue;
        mLoadButtons.emplace_back(button);
        // The path is copied into the callback, because the next listFiles() clears the map that
        // it comes from.
        button->getComponent<engine::Button>()->onClick.add(*this, [self, file = path] {
            if (LoadMapData* tool = self.tryGet()) tool->loadFile(file);
        });
    }
}

// Takes off the root's position only; a turn or scale of the root is not considered. With the root
// at (5, 2), the world point (6, 2.5) is (1, 0.5) on the map.
Vec2 LoadMapData::local(Vec2 world) const {
    const engine::Vec3 root = transform().position();
    return {world.x - root.x, world.y - root.y};
}

std::vector<Vec2> LoadMapData::localPoints() const {
    std::vector<Vec2> out;
    for (const auto& [id, p] : mPoints)
        if (p) {
            const engine::Vec3 at = p->transform().position();
            out.push_back(local({at.x, at.y}));
        }
    return out;
}

engine::Object* LoadMapData::addPoint(Vec2 at) {
    engine::Object* g = group();
    if (!g) return nullptr;
    engine::Object* p = engine::Resources::instantiate(world(), "Prefabs/mapPoint", g);
    // Without the prefab a bare object serves as well, since the tool needs only its position and
    // the overlay draws the mark.
    if (!p) p = world().create("mapPoint", g);
    const engine::Vec3 root = transform().position();
    p->transform().setPosition({root.x + at.x, root.y + at.y, root.z});
    // Keys keep counting up and are not reused after a removal, so the order of mPoints stays the
    // order of placing. Only start() and loadFile() begin again at 0.
    mPoints[pointIdx++] = engine::Ref<engine::Object>(p);
    return p;
}

engine::Object* LoadMapData::pointNear(Vec2 at, float reach) const {
    // The first match in key order wins, which need not be the closest waypoint. A distance equal
    // to the reach still counts.
    for (const auto& [id, p] : mPoints) {
        if (!p) continue;
        const engine::Vec3 w = p->transform().position();
        if (glm::distance(local({w.x, w.y}), at) <= reach) return p.get();
    }
    return nullptr;
}

void LoadMapData::removePoint(engine::Object* point) {
    for (auto it = mPoints.begin(); it != mPoints.end(); ++it)
        if (it->second.tryGet() == point) {
            // Erasing makes the iterator invalid, so the loop must end here. Lines to this
            // waypoint stay in mLines until the next rebuild; drawing and exporting skip lines
            // that have lost an end.
            mPoints.erase(it);
            world().destroyImmediate(point);
            return;
        }
}

void LoadMapData::drawLine() {
    mcanexport = false;
    mLines.clear();
    lineidx = 0;
    // Passes over every waypoint in turn. Three waypoints that all see each other give 0-1 and 0-2
    // in the first pass, 1-2 in the second and nothing in the third.
    for (const auto& [id, p] : mPoints)
        if (p) cheackPointLink(p.get());
    mcanexport = true;
}

void LoadMapData::cheackPointLink(engine::Object* obj) {
    if (!obj) return;
    auto* physics = world().service<engine::Physics>();
    const engine::Vec3 a = obj->transform().position();
    for (const auto& [id, q] : mPoints) {
        engine::Object* other = q.get();  // a lambda may not capture a structured binding in every compiler
        if (!other || other == obj) continue;
        // A line counts for both directions. Without this test each pair would get a second line
        // from the other waypoint's pass.
        const bool joined = std::any_of(mLines.begin(), mLines.end(), [&](const auto& entry) {
            const LineData& l = entry.second;
            return (l.mObj0.get() == obj && l.mObj1.get() == other) ||
                   (l.mObj0.get() == other && l.mObj1.get() == obj);
        });
        if (joined) continue;
        const engine::Vec3 b = q->transform().position();
        if (!waypointsSee(physics, {a.x, a.y}, {b.x, b.y})) continue;
        mLines[lineidx++] = {engine::Ref<engine::Object>(obj), q,
                             glm::distance(Vec2{a.x, a.y}, Vec2{b.x, b.y})};
    }
}

// Writes each line as "x,y:x,y" in map-local units, joined by ";" with none at the end. A waypoint
// that has no line leaves no trace in this text; only the object file that exportFile() writes
// carries it.
std::string LoadMapData::exportText() const {
    std::string text;
    for (const auto& [id, l] : mLines) {
        if (!l.mObj0 || !l.mObj1) continue;
        const engine::Vec3 a = l.mObj0->transform().position(), b = l.mObj1->transform().position();
        const Vec2 la = local({a.x, a.y}), lb = local({b.x, b.y});
        if (!text.empty()) text += ';';
        text += engine::formatFloat(la.x) + ',' + engine::formatFloat(la.y) + ':' +
                engine::formatFloat(lb.x) + ',' + engine::formatFloat(lb.y);
    }
    return text;
}

bool LoadMapData::exportFile() {
    if (saveFileName.empty()) {
        engine::log::warn("导出失败,没有输入文件名");
        mStatus = "Not saved: the map has no file name";
        return false;
    }
    // Uses the lines of the last rebuild. For Ctrl+S that is the end of an earlier frame, since
    // keys() runs before this frame's clicks and before its drawLine().
    const std::string text = exportText();
    engine::log::info("data:{}", text);
    std::string error;
    const auto file = sAssetFolder / "map" / (saveFileName + ".txt");
    std::filesystem::create_directories(file.parent_path());
    if (!engine::files::writeAtomic(file, text, &error)) {
        engine::log::error("cannot write {}: {}", file.string(), error);
        mStatus = "Not saved: " + error;
        return false;
    }
    // The waypoints themselves, so that the map carries them and the build can make the file again.
    const auto points = sAssetFolder / "Prefabs" / "maps" / (saveFileName + "_waypoints.xml");
    std::filesystem::create_directories(points.parent_path());
    if (!engine::files::writeAtomic(points, pointsPrefab(localPoints()), &error)) {
        engine::log::error("cannot write {}: {}", points.string(), error);
        mStatus = "Not saved: " + error;
        return false;
    }
    // A newly named file gets its load button at once.
    listFiles();
    mStatus = "Saved map/" + saveFileName + ".txt: " + std::to_string(mPoints.size()) + " waypoints, " +
              std::to_string(mLines.size()) + " lines";
    return true;
}

engine::Object* LoadMapData::createTriggerObject() {
    engine::Object* trigger = world().create("trigger", &object());
    trigger->setTag("editortrigger");
    // The overlay looks for this component among the map's children, so the new trigger's lines
    // are drawn without further registration.
    trigger->addComponent<TriggerParam>();
    return trigger;
}

bool LoadMapData::loadFile(const std::filesystem::path& file) {
    // Read before anything is cleared, so an unreadable file leaves the waypoints and the file
    // name as they were.
    const auto text = engine::files::readAll(file);
    if (!text) {
        mStatus = "Cannot read " + file.filename().string();
        return false;
    }
    const std::string name = file.filename().string();
    saveFileName = name.substr(0, name.rfind('.'));
    lineidx = 0;
    pointIdx = 0;
    // The old objects must go at once, as the new waypoints are placed under the same parent right
    // below.
    for (auto& [id, p] : mPoints)
        if (p) world().destroyImmediate(p.get());
    mPoints.clear();
    mLines.clear();
    // Every end of every segment is a waypoint, once.
    auto graph = StZefGraph::read(*text);
    for (int id : graph->pointOrder()) {
        const Vec2 at = graph->point(id)->mVec2;
        // pointNear() merges points within 0.1 of one already placed: (1, 1) and (1.05, 1) become
        // one waypoint. The file's segments are not taken over; the next drawLine() finds the
        // lines again from clear sight.
        if (!pointNear(at)) addPoint(at);
    }
    mStatus = "Loaded " + name;
    return true;
}

void LoadMapData::update() {
    auto* input = world().service<engine::Input>();
    engine::Camera* camera = engine::Camera::main(world());
    // Without input or a camera nothing can be edited, but the lines still follow the waypoints.
    if (!input || !camera) {
        drawLine();
        return;
    }
    const engine::UiSystem* ui = engine::UiSystem::find(world());
    // While the name is typed the keys are letters, not shortcuts.
    if (!ui || !ui->wantsText()) keys(*input, *camera, ui && ui->raycast(input->hoverPosition()));
    showPanel();
    if (engine::Object* help = world().find("editorHelp"))
        if (auto* text = help->getComponent<engine::Text>()) {
            text->setText(mDisGui
                              ? std::string()
                              : "Right click: add or remove a waypoint   Click: add   Drag: move   "
                                "Shift+click: remove\n"
                                "Arrows/WASD: move the view   Q/E or wheel: zoom   Ctrl+S: save   L: load   "
                                "H: hide\n" +
                                    saveFileName + ".txt   " + std::to_string(mPoints.size()) +
                                    " waypoints   " + std::to_string(mLines.size()) + " lines   " + mStatus);
        }

    // The right button: remove the waypoint under it, or add one there.
    if (input->keyPressed(engine::Input::kRightMouseKey)) {
        const engine::Vec3 w = camera->screenToWorld(input->hoverPosition());
        const Vec2 at = local({w.x, w.y});
        if (engine::Object* p = pointNear(at, kPickReach)) {
            removePoint(p);
            // Returning also skips the left button, so one frame handles one removal at most.
            return;  // the lines follow in the next frame
        }
        addPoint(at);
    }
    // The left button, unless the panel took the press.
    if (const engine::Pointer* mouse = input->pointer(engine::Input::kMouse)) {
        // Read after keys() has moved or zoomed the view, so the point under the mouse fits the
        // view of this frame.
        const engine::Vec3 w = camera->screenToWorld(mouse->position);
        const Vec2 at = local({w.x, w.y});
        const bool onPanel = ui && ui->pointerOverUi(engine::Input::kMouse);
        if (mouse->pressed && !onPanel) {
            const bool shift = input->key("Left Shift") || input->key("Right Shift");
            if (shift) {
                if (engine::Object* p = pointNear(at, kPickReach)) {
                    removePoint(p);
                    return;
                }
            } else if (engine::Object* p = pointNear(at, kGrabReach)) {
                // The press only remembers the waypoint. It moves from the next frame on, while
                // the button stays down, and its centre then jumps to the mouse.
                mDragging = engine::Ref<engine::Object>(p);
            } else {
                // A new waypoint is not taken up for dragging; moving it needs a second press.
                addPoint(at);
            }
        } else if (mouse->down && mDragging) {
            const engine::Vec3 root = transform().position();
            // The mouse gives only x and y, so the depth is set to the root's again.
            mDragging->transform().setPosition({root.x + at.x, root.y + at.y, root.z});
        }
        if (mouse->released) mDragging.reset();
    }
    // Rebuilt every frame, because a dragged waypoint can gain or lose sight of others at any
    // moment.
    drawLine();
}

void LoadMapData::keys(const engine::Input& input, engine::Camera& camera, bool overPanel) {
    Vec2 pan{0, 0};
    if (input.key("Left") || input.key("A")) pan.x -= 1;
    if (input.key("Right") || input.key("D")) pan.x += 1;
    if (input.key("Up") || input.key("W")) pan.y += 1;
    if (input.key("Down") || input.key("S")) pan.y -= 1;
    const bool ctrl = input.key("Left Ctrl") || input.key("Right Ctrl");
    // Ctrl+S holds the S key too, which would otherwise push the view down while saving.
    if (ctrl) pan = {0, 0};
    const float size = camera.orthographicSize();
    engine::Transform& view = camera.transform();
    const engine::Vec3 v = view.position();
    // The speed follows the zoom: at size 5 the view moves 5 units a second, at size 20 it moves
    // 20, so it looks equally fast. Unscaled time keeps it moving when game time is stopped.
    view.setPosition({v.x + pan.x * size * engine::Time::unscaledDeltaTime(),
                      v.y + pan.y * size * engine::Time::unscaledDeltaTime(), v.z});
    if (input.key("Q")) camera.setOrthographicSize(std::min(40.f, size * 1.02f));
    if (input.key("E")) camera.setOrthographicSize(std::max(1.5f, size / 1.02f));
    // One step forward takes size 10 to 9, one step back to about 11.1, within 1.5 to 40. It
    // starts from the size read above, so in the same frame the wheel replaces a Q or E step.
    if (input.wheelSteps() != 0 && !overPanel)  // over the panel the wheel scrolls the file list
        camera.setOrthographicSize(std::clamp(size * std::pow(0.9f, input.wheelSteps()), 1.5f, 40.f));
    // Saving comes before loading, so with both keys in one frame the current waypoints are
    // written before they are replaced.
    if (ctrl && input.keyPressed("S")) exportFile();
    // Replaces the present waypoints with the file's without asking; unsaved changes are lost.
    if (input.keyPressed("L")) loadFile(sAssetFolder / "map" / (saveFileName + ".txt"));
    if (input.keyPressed("H")) setPanelHidden(!mDisGui);
}

int editWaypoints(engine::World& world, const std::string& map, const std::filesystem::path& assets,
                  WaypointMode mode) {
    LoadMapData::sEditing = true;
    LoadMapData::sAssetFolder = assets;
    engine::Object* root = engine::Resources::instantiate(world, "Prefabs/maps/" + map);
    if (!root) {
        engine::log::error("there is no map Prefabs/maps/{}", map);
        return 1;
    }
    root->setName(map);
    auto* script = root->getComponent<MapScript>();
    // The file's name comes from the map's script and may differ from the prefab's name; only a
    // map without a script uses its own name.
    const std::string file = script ? script->mapfile : map + ".txt";
    if (mode == WaypointMode::View) return 0;
    if (mode == WaypointMode::Generate) {
        const std::string text = generateWaypointFile(*root);
        const auto out = assets / "map" / file;
        std::string error;
        std::filesystem::create_directories(out.parent_path());
        if (!engine::files::writeAtomic(out, text, &error)) {
            engine::log::error("cannot write {}: {}", out.string(), error);
            return 1;
        }
        // The written text is read back just for the counts. The graph holds each segment once for
        // each direction, so 8 lines are 4 segments.
        const auto graph = StZefGraph::read(text);
        engine::log::info("wrote map/{}: {} waypoints, {} segments", file, mapWaypoints(*root).size(),
                          graph->lineCount() / 2);
        return 0;
    }
    auto* tool = root->addComponent<LoadMapData>();
    // Gives a name also to a map without a MapScript, for which start() would find none.
    if (tool) tool->saveFileName = file.substr(0, file.rfind('.'));
    return 0;
}

std::vector<std::string> checkWaypointFiles() {
    std::vector<std::string> problems;
    std::error_code ec;
    std::vector<std::filesystem::path> prefabs;
    for (const auto& e :
         std::filesystem::directory_iterator(engine::Resources::root() / "Prefabs" / "maps", ec))
        if (e.path().extension() == ".xml" && !e.path().stem().string().ends_with("_waypoints"))
            prefabs.push_back(e.path());
    // A folder is listed in no fixed order; sorting keeps the report the same from run to run.
    std::sort(prefabs.begin(), prefabs.end());
    for (const auto& prefab : prefabs) {
        const std::string name = prefab.stem().string();
        // Each map gets its own world, so that the walls of one cannot block sight in the next.
        engine::World world;
        engine::installPhysics(world);
        engine::Object* root = engine::Resources::instantiate(world, "Prefabs/maps/" + name);
        auto* map = root ? root->getComponent<MapScript>() : nullptr;
        if (!map) continue;
        const auto shipped = engine::Resources::loadText("map/" + map->mapfile);
        if (!shipped) {
            problems.push_back("Prefabs/maps/" + name + ": no waypoint file map/" + map->mapfile);
            continue;
        }
        // Compares the whole text, so a change in the order or the number format counts as stale
        // too. The joining test below still runs, on the shipped text.
        if (*shipped != generateWaypointFile(*root))
            problems.push_back("map/" + map->mapfile + " is stale: make it again with --edit-waypoints " +
                               name + " --generate");
        const auto graph = StZefGraph::read(*shipped);
        std::vector<int> reached{0};
        std::vector<char> seen(static_cast<size_t>(graph->mMaxPoibtId) + 1, 0);
        if (graph->pointCount() > 0) seen[0] = 1;
        // Walks outward from waypoint 0 along the outgoing lines. The list grows while it is read,
        // so the loop goes by index: push_back may move the elements and would break an iterator.
        for (size_t i = 0; i < reached.size(); ++i)
            for (StZefLine* l : graph->point(reached[i])->mLinesOut)
                if (!seen[static_cast<size_t>(l->mEndPoint->mId)]) {
                    // Marked when it is queued, not when it is visited, so a waypoint reached over
                    // two ways enters the list once and the count below is right.
                    seen[static_cast<size_t>(l->mEndPoint->mId)] = 1;
                    reached.push_back(l->mEndPoint->mId);
                }
        // If 0 to 3 are joined and 4 and 5 only to each other, 4 of 6 are reached and the map is
        // reported. Fewer than two waypoints count as a problem as well.
        if (graph->pointCount() < 2 || static_cast<int>(reached.size()) != graph->pointCount())
            problems.push_back("map/" + map->mapfile + " falls apart: " + std::to_string(reached.size()) +
                               " of " + std::to_string(graph->pointCount()) + " waypoints are joined");
    }
    return problems;
}

}  // namespace zefCommon
