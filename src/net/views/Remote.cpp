/*
 * Holds one table of remote calls per component type for the whole run. Tables sit behind
 * unique_ptr, so pointers handed out stay valid as more types are added.
 */
#include "net/views/Remote.h"

#include <map>
#include <memory>

namespace net::detail {
namespace {
std::map<std::type_index, std::unique_ptr<RemoteTable>>& tables() {
    static std::map<std::type_index, std::unique_ptr<RemoteTable>> t;
    return t;
}
}  // namespace

const RemoteTable* findRemoteTable(std::type_index id) {
    auto it = tables().find(id);
    return it == tables().end() ? nullptr : it->second.get();
}

RemoteTable& newRemoteTable(std::type_index id) {
    auto& slot = tables()[id];
    if (!slot) slot = std::make_unique<RemoteTable>();
    return *slot;
}

}  // namespace net::detail
