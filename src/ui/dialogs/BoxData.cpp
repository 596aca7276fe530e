/*
 * Reads the loot-box table from XML into a vector indexed by kind id and shares it through
 * kinds(). An instance loads its rows in awake and becomes the shared one in start; without such
 * an instance, kinds() falls back to a table of its own that is read once. Start also copies the
 * prices into their masked form, and onDestroy gives up the shared place.
 */
#include "ui/dialogs/BoxData.h"

#include <charconv>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Xml.h"

namespace zefUI {
namespace {

constexpr const char* kTable = "xmlData/lootBoxes.xml";

// Splits at commas and drops items that do not begin with a number, so "1,,3" gives 1 and 3.
// Leading spaces are not skipped: "10, 20" gives only 10, so lists must be written without them. A
// dropped item moves the later ones forward one place.
std::vector<int> ints(std::optional<std::string_view> text) {
    std::vector<int> out;
    if (!text) return out;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        int v = 0;
        if (std::from_chars(item.data(), item.data() + item.size(), v).ec == std::errc()) out.push_back(v);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

std::string str(std::optional<std::string_view> text) { return text ? std::string(*text) : std::string(); }

bool readTable(std::vector<BoxData::DataInfo>& df) {
    const auto text = engine::Resources::loadText(kTable);
    if (!text) return false;
    engine::XmlDocument doc;
    if (!doc.parse(*text, kTable)) {
        engine::log::error("{}", doc.error());
        return false;
    }
    for (const engine::XmlElement& kind : doc.root().children("Kind")) {
        const std::vector<int> id = ints(kind.attribute("id"));
        // The upper bound keeps a stray id from growing the vector to a huge size.
        if (id.empty() || id[0] < 0 || id[0] > 99) continue;
        // Ids may come in any order and with gaps: if the file has only 0 and 3, rows 1 and 2
        // exist with default values. The resize must come before info is taken, as it can move the
        // rows.
        if (df.size() <= static_cast<std::size_t>(id[0])) df.resize(static_cast<std::size_t>(id[0]) + 1);
        BoxData::DataInfo& info = df[static_cast<std::size_t>(id[0])];
        const std::vector<int> price = ints(kind.attribute("price"));
        info.m_BoxPrice = price.empty() ? 0 : price[0];
        // A list of another length leaves the weights as they are, by default 30, 30 and 40.
        if (auto groups = ints(kind.attribute("groups")); groups.size() == 3) info.m_DropGroupRdm = groups;
        info.mBoxShopIcon = str(kind.attribute("shopIcon"));
        info.mBoxDialogIcon = str(kind.attribute("dialogIcon"));
        for (const engine::XmlElement& group : kind.children("Group")) {
            const std::string name = str(group.attribute("name"));
            // The five vectors have the same type, so arguments swapped in the calls below would
            // still compile.
            auto fill = [&](std::vector<int>& guns, std::vector<int>& gunW, std::vector<int>& chance,
                            std::vector<int>& armour, std::vector<int>& armourW) {
                guns = ints(group.attribute("guns"));
                gunW = ints(group.attribute("gunWeights"));
                chance = ints(group.attribute("gunChance"));
                armour = ints(group.attribute("armour"));
                armourW = ints(group.attribute("armourWeights"));
            };
            if (name == "A")
                fill(info.m_DropWeaponIdxA, info.m_DropWeaponRdmA, info.m_DropTypeRdmA, info.m_DropEquipIdxA,
                     info.m_DropEquipRdmA);
            else if (name == "B")
                fill(info.m_DropWeaponIdxB, info.m_DropWeaponRdmB, info.m_DropTypeRdmB, info.m_DropEquipIdxB,
                     info.m_DropEquipRdmB);
            else if (name == "C")
                fill(info.m_DropWeaponIdxC, info.m_DropWeaponRdmC, info.m_DropTypeRdmC, info.m_DropEquipIdxC,
                     info.m_DropEquipRdmC);
        }
    }
    return true;
}

}  // namespace

const std::vector<BoxData::DataInfo>& BoxData::kinds() {
    if (s_Instance && !s_Instance->df.empty()) return s_Instance->df;
    // Read on the first call that finds no usable instance and kept for the run, even if the read
    // failed and left it empty.
    static const std::vector<DataInfo> table = [] {
        std::vector<DataInfo> df;
        readTable(df);
        return df;
    }();
    return table;
}

void BoxData::describe(engine::Type<BoxData>& type) { (void)type; }

void BoxData::awake() {
    // Rows put in before awake are kept, and the file is then not read.
    if (df.empty()) mReadFromTable = readTable(df);
    if (!mReadFromTable && df.empty()) engine::log::warn("no loot-box table {}", kTable);
}

void BoxData::start() {
    // The first instance to start stays; the early return leaves s_Instance pointing at it.
    if (s_Instance && s_Instance != this) {
        world().destroy(&object());
        return;
    }
    // Price() reads the masked copy, so the plain price from the table has to be moved into it
    // first.
    for (DataInfo& info : df) info.setPrice(info.m_BoxPrice);
    s_Instance = this;
    if (!object().parent()) world().keepAcrossScenes(&object());
}

void BoxData::onDestroy() {
    // A duplicate destroyed by start must not clear the pointer to the instance that stays.
    if (s_Instance == this) s_Instance = nullptr;
}

}  // namespace zefUI
