#pragma once
// The waypoint editor: on a map root in the game's editing mode it shows the map's waypoints and the
// lines between those that see each other, lets the mouse place, move and remove waypoints, and saves
// the map's waypoint file (and the waypoint objects themselves) into an assets folder.
//
// Mouse: a right click adds a waypoint, or removes the one within 0.1; a left click on open ground
// adds one too, a drag moves one, a click with Shift held removes one. The panel in the top left
// names the file, saves it ("导出数据") and loads any waypoint file of the folder ("加载:" and its
// name); the button in the top right hides and shows the panel. Keys do the same: arrows or WASD move
// the view, Q and E zoom, Ctrl+S saves, L loads the named file back, H hides the panel. Outside the
// editing mode the component removes itself when it first runs.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/actors/map/WaypointLinks.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Input;
}  // namespace engine

namespace zefCommon {

class LoadMapData : public engine::Component {
public:
    static void describe(engine::Type<LoadMapData>& type);

    struct LineData {
        engine::Ref<engine::Object> mObj0;  // the waypoint whose pass made the line
        engine::Ref<engine::Object> mObj1;
        float mDistance = 0;
    };

    std::map<int, engine::Ref<engine::Object>> mPoints;  // placed waypoints, by the key they got
    int pointIdx = 0;
    int lineidx = 0;
    bool mShowPointLine = true;
    std::string saveFileName;                      // without ".txt"
    std::map<std::string, std::string> mFileList;  // the map folder's ".txt" files: name to full path
    std::map<int, LineData> mLines;
    bool mDisGui = false;  // the panel is hidden
    bool mcanexport = false;

    /// Whether the game runs its editing mode; only then does the tool stay.
    static inline bool sEditing = false;
    /// The assets folder that saving writes into (its "map/" and "Prefabs/maps/").
    static inline std::filesystem::path sAssetFolder;

    void start() override;
    void update() override;

    /// Rebuilds every line from clear sight.
    void drawLine();
    /// Adds the missing lines from one waypoint to the others it sees.
    void cheackPointLink(engine::Object* obj);
    /// Adds a waypoint at a map-local point; the lines follow in the next rebuild.
    engine::Object* addPoint(engine::Vec2 local);
    /// The waypoint within 0.1 (map-local), if any.
    engine::Object* pointNear(engine::Vec2 local, float reach = 0.1f) const;
    void removePoint(engine::Object* point);
    /// The waypoint file's text from the current lines.
    std::string exportText() const;
    /// Writes map/<saveFileName>.txt and the waypoint objects; false (logged) when it cannot.
    bool exportFile();
    /// A new object "trigger" under the map, tagged "editortrigger", for an enemy spawn trigger.
    engine::Object* createTriggerObject();
    // Kept for the tool's panel; they do nothing.
    void showWindow(int id) { (void)id; }
    void exportSceneData() {}
    void updateMonsterData() {}
    /// Replaces the waypoints with the distinct points of a waypoint file.
    bool loadFile(const std::filesystem::path& file);
    /// The map folder's waypoint files (and their load buttons).
    void listFiles();
    /// Hides or shows the panel.
    void setPanelHidden(bool hidden);

    /// The panel's controls: GUI pixels from the top left of the 960 x 540 screen, each 100 x 30.
    static constexpr engine::Vec2 kControlSize{100, 30};
    static constexpr engine::Vec2 kTogglePlace{800, 20};
    static constexpr engine::Vec2 kExportPlace{10, 40};
    static constexpr engine::Vec2 kNamePlace{120, 40};
    static constexpr int kNameLimit = 15;
    /// Where the c-th (from 0) file's load button sits in the list before it is scrolled: one column
    /// below the export button, of which the first kLoadRowsShown show at once and the rest scroll in.
    static engine::Vec2 loadButtonPlace(int c);
    static constexpr int kLoadRowsShown = 9;

    engine::Object* group() const;
    std::vector<engine::Vec2> localPoints() const;
    std::string status() const { return mStatus; }

private:
    void buildPanel();
    void keys(const engine::Input& input, engine::Camera& camera, bool overPanel);
    void showPanel();
    engine::Object* control(const std::string& name, engine::Vec2 place, const std::string& label,
                            engine::Object* parent = nullptr);

    engine::Ref<engine::Object> mDragging;
    engine::Ref<engine::Object> mPanel;   // the controls that hiding takes away
    engine::Ref<engine::Object> mHelp;    // the key help along the bottom
    engine::Ref<engine::Object> mToggle;  // "隐藏ui" / "显示ui"
    engine::Ref<engine::Object> mNameField;
    engine::Ref<engine::Object> mLoadList;  // the scrolled content that holds the load buttons
    std::vector<engine::Ref<engine::Object>> mLoadButtons;
    std::string mStatus;
    engine::Vec2 local(engine::Vec2 world) const;
};

enum class WaypointMode {
    Edit,      // the map with the editor on it
    Generate,  // writes the map's waypoint file by the linking rule
    View,      // the map alone, for a picture
};

/// The game's editing mode: makes the map `map` (under Prefabs/maps) in the world and, by `mode`, puts
/// the editor on it or writes its waypoint file into `assets`. The exit code (0 when done).
int editWaypoints(engine::World& world, const std::string& map, const std::filesystem::path& assets,
                  WaypointMode mode);

/// Every shipped map whose waypoint file is missing, not what the linking rule makes of the map today,
/// or falls apart into pieces: one line each.
std::vector<std::string> checkWaypointFiles();

}  // namespace zefCommon
