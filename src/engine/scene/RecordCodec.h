#pragma once
// Records: plain structs that describe their fields like components do but live inside a component
// (waves of a spawner, stops of a route). A list of records is written in a prefab as a child element
// named like the field, holding one <item .../> a record:
//
//   <Spawner>
//     <mWaves><item mCount="3" mPrefab="Prefabs/grunt"/><item mCount="1" mPrefab="Prefabs/boss"/></mWaves>
//   </Spawner>
//
// Fields of a record are read, printed and copied through its description, so references inside a
// record are remapped in clones like those of the component that holds it.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Type.h"
#include "engine/storage/Xml.h"

namespace engine {

namespace detail {
template <class R>
concept Record = Describable<R> && !std::is_base_of_v<Component, R> && std::is_default_constructible_v<R>;
}

template <detail::Record R>
struct FieldCodec<R> {
    static bool fromText(R&, std::string_view, LoadContext&, std::string& err) {
        err = "a record is written as an <item> element";
        return false;
    }
    /// Reads one <item> element: attributes are fields, child elements are lists of records.
    static bool fromItem(R& r, const XmlElement& item, LoadContext& ctx, std::string& err) {
        const TypeInfo& type = typeOf<R>();
        for (const auto& a : item.attributes()) {
            const FieldInfo* f = type.findField(a.name);
            if (!f) {
                err = "unknown field " + std::string(a.name) + " (expected " + fieldNames(type) + ")";
                return false;
            }
            if (!f->fromText(&r, a.value, ctx, err)) {
                err = std::string(a.name) + ": " + err + ", got '" + std::string(a.value) + "'";
                return false;
            }
        }
        for (const XmlElement& e : item.children()) {
            const FieldInfo* f = type.findField(e.name());
            if (!f || !f->fromElement) {
                err = "unknown list " + std::string(e.name()) + " (expected " + fieldNames(type) + ")";
                return false;
            }
            if (!f->fromElement(&r, e, ctx, err)) return false;
        }
        return true;
    }
    /// A single record field is written like a list of one: <info><item mAllHp="800"/></info>.
    static bool fromElement(R& r, const XmlElement& element, LoadContext& ctx, std::string& err) {
        const auto items = element.children();
        if (items.size() != 1 || items.front().name() != "item") {
            err = element.where() + ": " + std::string(element.name()) + " holds one <item>";
            return false;
        }
        return fromItem(r, items.front(), ctx, err);
    }
    /// Errors start with the item's own "file:line".
    static bool readItems(std::vector<R>& list, const XmlElement& element, LoadContext& ctx,
                          std::string& err) {
        const auto items = element.children();
        list.clear();
        list.reserve(items.size());  // references into the items are filled in later, by address
        for (const XmlElement& item : items) {
            if (item.name() != "item") {
                err = item.where() + ": expected <item> in " + std::string(element.name()) + ", got <" +
                      std::string(item.name()) + ">";
                return false;
            }
            list.emplace_back();
            std::string why;
            if (!fromItem(list.back(), item, ctx, why)) {
                const std::string file = item.where().substr(0, item.where().rfind(':') + 1);
                if (why.rfind(file, 0) != 0)  // not already placed by a list inside the item
                    why = item.where() + ": " + std::string(element.name()) + " item " +
                          std::to_string(list.size()) + ": " + why;
                err = why;
                return false;
            }
        }
        return true;
    }
    static std::string toText(const R& r) {
        std::string out = "{";
        const TypeInfo& type = typeOf<R>();
        for (size_t i = 0; i < type.fields.size(); ++i) {
            if (i) out += ' ';
            out += type.fields[i].name + "=" + type.fields[i].toText(&r);
        }
        return out + "}";
    }
    static void copy(const R& from, R& to, const Remap& remap) {
        for (const FieldInfo& f : typeOf<R>().fields) f.copy(&from, &to, remap);
    }
    static bool assign(R&, const Value&) { return false; }

private:
    static std::string fieldNames(const TypeInfo& type) {
        std::string out;
        for (const FieldInfo& f : type.fields) out += (out.empty() ? "" : ", ") + f.name;
        return out.empty() ? "no fields" : out;
    }
};

}  // namespace engine
