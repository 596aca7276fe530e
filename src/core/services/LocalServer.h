#pragma once
// The date and code server when no address is configured: it answers the game's two requests from the
// machine, within a second. HttpUtils asks it in place of a real GET.

#include <functional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/storage/Http.h"

namespace zefCommon {

class LocalServer {
public:
    virtual ~LocalServer() = default;
    /// Answers `pathAndQuery` ("/FileServerTest/servlet/getServerTime") in a later frame, unless `owner`
    /// is gone by then; an unknown path answers with an error status.
    virtual void get(std::string_view pathAndQuery, std::function<void(const engine::HttpResult&)> done,
                     const engine::Lifetime* owner) = 0;
};

}  // namespace zefCommon
