/*
 * Keeps typed values in memory and stores them as one XML file, with an element per entry named
 * after its type, the key in "k" and the value in "v". open() ties the single instance to a folder
 * and loads it; the getters read only the map, while setters and deletions mark it dirty. save()
 * then rewrites the whole file. Before open() there is no path, so changes stay in memory and
 * save() returns true without writing.
 */
#include "engine/storage/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {
Settings& instance() {
    static Settings s;
    return s;
}
// The store tries again at the end of every frame while a change is unsaved; a folder that refuses
// writes is reported once, not fifty times a second, until a save goes through again.
bool sFailing = false;
}  // namespace

Settings& Settings::current() { return instance(); }

void Settings::open(const std::filesystem::path& folder) {
    Settings& s = instance();
    // Unsaved changes of a store opened earlier are dropped here, not written; save() has to come
    // first if they matter.
    s.mValues.clear();
    s.mDirty = false;
    s.mPath = folder / "settings.xml";
    s.load();
}

void Settings::load() {
    auto text = files::readAll(mPath);
    // With no readable file the store starts empty, without a warning.
    if (!text) return;
    XmlDocument doc;
    bool ok = doc.parse(*text, mPath.string()) && doc.root().name() == "settings";
    if (ok) {
        for (const XmlElement& e : doc.root().children()) {
            auto k = e.attribute("k");
            auto v = e.attribute("v");
            if (!k || !v) {
                // One entry lacking its key or value condemns the whole file, and entries already
                // read are cleared below. A number that does not parse, or an element of another
                // name, merely skips that entry.
                ok = false;
                break;
            }
            if (e.name() == "int") {
                if (auto i = parseInt(*v)) mValues[std::string(*k)] = *i;
            } else if (e.name() == "float") {
                if (auto f = parseFloat(*v)) mValues[std::string(*k)] = *f;
            } else if (e.name() == "string") {
                mValues[std::string(*k)] = std::string(*v);
            }
        }
    }
    if (!ok) {
        mValues.clear();
        // Moved away because the next save would replace the file and lose what could still be
        // recovered by hand.
        auto aside = files::moveAside(mPath, "damaged");
        log::warn("stored settings {} are damaged{}; starting afresh", mPath.string(),
                  aside ? ", kept as " + aside->string() : std::string());
    }
}

bool Settings::hasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }

void Settings::deleteKey(std::string_view key) {
    auto it = mValues.find(key);
    // Deleting a key that is not there leaves the store clean and causes no write.
    if (it != mValues.end()) {
        mValues.erase(it);
        mDirty = true;
    }
}

void Settings::deleteAll() {
    mValues.clear();
    mDirty = true;
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    // Types are not converted: after setInt("a", 3), getFloat("a", 1) gives 1, not 3.
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void Settings::setInt(std::string_view key, int value) {
    // Replaces the entry whatever type it had, so a key has one type at a time. Setting the same
    // value again still marks the store dirty.
    mValues[std::string(key)] = value;
    mDirty = true;
}
void Settings::setFloat(std::string_view key, float value) {
    mValues[std::string(key)] = value;
    mDirty = true;
}
void Settings::setString(std::string_view key, std::string_view value) {
    mValues[std::string(key)] = std::string(value);
    mDirty = true;
}

bool Settings::save() {
    if (!mDirty || mPath.empty()) return true;
    XmlWriter w;
    w.open("settings");
    // The map is sorted, so equal contents give the same order in the file.
    for (const auto& [k, v] : mValues) {
        if (auto* i = std::get_if<int>(&v)) {
            w.open("int");
            w.attribute("k", k);
            w.attribute("v", std::to_string(*i));
        } else if (auto* f = std::get_if<float>(&v)) {
            w.open("float");
            w.attribute("k", k);
            w.attribute("v", formatFloat(*f));
        } else {
            w.open("string");
            w.attribute("k", k);
            w.attribute("v", std::get<std::string>(v));
        }
        w.close();
    }
    w.close();
    std::string error;
    if (!files::writeAtomic(mPath, w.result(), &error)) {
        if (!sFailing) log::error("cannot save stored settings: {}", error);
        sFailing = true;
        // mDirty stays set, so the next save() tries again.
        return false;
    }
    if (sFailing) log::info("stored settings saved again");
    sFailing = false;
    mDirty = false;
    return true;
}

}  // namespace engine
