/*
 * Holds the process-wide registry of type descriptions, keyed by type id and, once registered, by
 * name. typeOf creates an entry through newTypeInfo and fills it; findType and registeredTypes see
 * only types that went through registerName.
 */
#include "engine/scene/Type.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    // Owns the descriptions; byName, order and TypeInfo::bases hold plain pointers to them, so
    // entries must stay for the life of the program.
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byId;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::vector<const TypeInfo*> order;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

namespace detail {

TypeInfo* newTypeInfo(std::type_index id) {
    auto& slot = registry().byId[id];
    if (!slot) slot = std::make_unique<TypeInfo>();
    slot->id = id;
    return slot.get();
}

const TypeInfo* findTypeInfo(std::type_index id) {
    auto it = registry().byId.find(id);
    return it == registry().byId.end() ? nullptr : it->second.get();
}

void registerName(const TypeInfo& info, std::string_view name) {
    auto& r = registry();
    const_cast<TypeInfo&>(info).name = std::string(name);
    // The first type registered under a name keeps it in byName, and order grows only for a new
    // name.
    if (r.byName.emplace(std::string(name), &info).second) r.order.push_back(&info);
}

}  // namespace detail

const FieldInfo* TypeInfo::findField(std::string_view n) const {
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view n) const {
    for (auto it = methods.rbegin(); it != methods.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    if (this == &other) return true;
    // One level is enough: Type::base also adds the bases of each base.
    for (const TypeInfo* b : bases)
        if (b == &other) return true;
    return false;
}

const TypeInfo* findType(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> registeredTypes() { return registry().order; }

}  // namespace engine
