#pragma once
// HTTP GET without blocking a frame: requests run inside libcurl and are looked at once a frame, in
// the input phase; a finished one hands its result to a callback or to whoever polls its handle.
//
//   auto& http = Http::install(world);  // once, by the app
//   http.get(url, [](const HttpResult& r) { if (r.ok()) use(r.body); }, this);  // `this`: the owner

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class World;

struct HttpResult {
    bool done = false;
    int status = 0;     // the HTTP status, 0 when no reply came
    std::string body;   // the reply's body, also for an error status
    std::string error;  // empty on success: the transfer's error, or "HTTP 404" for an error status
    bool ok() const { return done && error.empty(); }
};

namespace detail {
struct HttpTransfer;
}

/// A request in flight; polling it is an alternative to the callback.
class HttpRequest {
public:
    HttpRequest() = default;
    bool done() const;
    const HttpResult& result() const;

private:
    friend class Http;
    explicit HttpRequest(std::shared_ptr<detail::HttpTransfer> t) : mTransfer(std::move(t)) {}
    std::shared_ptr<detail::HttpTransfer> mTransfer;
};

class Http {
public:
    /// Hangs the service on `world` and looks at its requests in every frame's input phase.
    static Http& install(World& world);
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    using Callback = std::function<void(const HttpResult&)>;
    static constexpr float kDefaultTimeout = 10;

    /// Starts a GET of `url` (http or https only). The callback runs once, in a later frame, unless
    /// `owner` (a component or object) is destroyed first; then it is dropped.
    HttpRequest get(std::string_view url, Callback onDone = {}, const Lifetime* owner = nullptr,
                    float timeoutSeconds = kDefaultTimeout);
    /// Moves the transfers on and delivers what finished; never waits.
    void poll();
    int pending() const { return static_cast<int>(mTransfers.size()); }

    /// Percent-encodes a text for use inside a URL's query.
    static std::string escape(std::string_view text);

private:
    void* mMulti = nullptr;
    std::vector<std::shared_ptr<detail::HttpTransfer>> mTransfers;
};

}  // namespace engine
