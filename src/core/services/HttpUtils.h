#pragma once
// HTTP GET as a routine that the caller runs on one of its components; the outcome goes to a callback,
// exactly once, unless that component is destroyed first.
//
//   run(HttpUtils::GET(server + "/path", {{"keycode", code}}, [this](int state, std::string data) {...}));

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Routine.h"

class HttpUtils {
public:
    /// state 1: success, `data` is the reply's body; state 0: failure, `data` is the error text.
    using httpCallBack = std::function<void(int state, std::string data)>;

    /// Seconds after which a request that got no reply fails.
    static inline float mTimeoutSeconds = 10;

    /// The address is `url` followed by "?k=v&k2=v2" in the map's order, nothing escaped (callers
    /// encode what needs it), or `url` alone for an empty map.
    static engine::Routine GET(std::string url, std::map<std::string, std::string> get,
                               httpCallBack callback);
    /// The address that GET requests.
    static std::string address(const std::string& url, const std::map<std::string, std::string>& get);
};
