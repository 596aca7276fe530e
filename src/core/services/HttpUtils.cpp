#include "core/services/HttpUtils.h"

#include <memory>

#include "core/services/HostServices.h"
#include "core/services/LocalServer.h"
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

engine::Routine HttpUtils::GET(std::string url, std::map<std::string, std::string> get,
                               httpCallBack callback) {
    // The waits below capture plain pointers: objects captured by value in an awaited expression are
    // not safe with every compiler's coroutines, and both outlive the waits anyway.
    auto result = std::make_shared<engine::HttpResult>();
    engine::HttpRequest request;
    if (!url.empty() && url.front() == '/') {
        // No server address: the machine's own date and code server answers the path.
        if (zefCommon::LocalServer* local = zefCommon::HostServices::current().server) {
            local->get(
                address(url, get), [result](const engine::HttpResult& r) { *result = r; }, nullptr);
        } else {
            result->done = true;
            result->error = "no date and code server";
        }
    } else if (engine::Http* http = engine::World::current().service<engine::Http>()) {
        request = http->get(address(url, get), {}, nullptr, mTimeoutSeconds);
        const engine::HttpRequest* pending = &request;
        co_await engine::until([pending] { return pending->done(); });
        *result = request.result();
    } else {
        result->done = true;
        result->error = "no HTTP service";
    }
    const engine::HttpResult* answer = result.get();
    co_await engine::until([answer] { return answer->done; });
    if (!result->error.empty()) {
        // A failed request is an ordinary event for a phone (no network); it is not an error of the game.
        engine::log::warn("httpError :{}", result->error);
        if (callback) callback(0, result->error);
    } else if (callback) {
        callback(1, result->body);
    }
}
