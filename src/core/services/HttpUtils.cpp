#include "core/services/HttpUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Http.h"

std::string HttpUtils::address(const std::string& url, const std::map<std::string, std::string>& get) {
    std::string out = url;
    char sep = '?';
    for (const auto& [key, value] : get) {
        out += sep;
        out += key;
        out += '=';
        out += value;
        sep = '&';
    }
    return out;
}

engine::Routine HttpUtils::GET(std::string url, std::map<std::string, std::string> get, httpCallBack callback) {
    engine::Http* http = engine::World::current().service<engine::Http>();
    if (!http) {
        engine::log::error("httpError :no HTTP service");
        if (callback) callback(0, "no HTTP service");
        co_return;
    }
    engine::HttpRequest request = http->get(address(url, get), {}, nullptr, mTimeoutSeconds);
    co_await engine::until([request] { return request.done(); });
    const engine::HttpResult& result = request.result();
    if (!result.error.empty()) {
        // A failed request is an ordinary event for a phone (no network); it is not an error of the game.
        engine::log::warn("httpError :{}", result.error);
        if (callback) callback(0, result.error);
    } else if (callback) {
        callback(1, result.body);
    }
}
