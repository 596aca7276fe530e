/*
 * Runs HTTP GETs on one libcurl multi handle, driven by the frame loop and not by a thread of its
 * own. get() sets up a transfer and puts it on the multi handle and in mTransfers; the system
 * added by install() calls poll(), which moves the transfers on, takes out the finished ones and
 * then runs their callbacks. A transfer is shared by that list and the caller's HttpRequest, so
 * its result can still be read once the list has let go of it.
 */
#include "engine/storage/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {
// libcurl holds raw pointers to this object and to errorText, so it must keep its address and
// outlive the easy handle. The share in mTransfers sees to that when the caller drops the
// HttpRequest.
struct HttpTransfer {
    CURL* easy = nullptr;
    HttpResult result;
    Http::Callback onDone;
    std::shared_ptr<Life> owner;  // empty: no owner
    char errorText[CURL_ERROR_SIZE] = {};
};
}  // namespace detail

namespace {

// Called once for each piece of the body as it arrives, hence the append. Returning anything but
// the full byte count would make libcurl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<detail::HttpTransfer*>(user);
    t->result.body.append(data, size * count);
    return size * count;
}

void globalInit() {
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

}  // namespace

bool HttpRequest::done() const { return mTransfer && mTransfer->result.done; }

const HttpResult& HttpRequest::result() const {
    // A default-made HttpRequest has no transfer and reads as a result that is never done.
    static const HttpResult none;
    return mTransfer ? mTransfer->result : none;
}

Http& Http::install(World& world) {
    // A second install must not add a second system, which would poll twice a frame.
    if (Http* existing = world.service<Http>()) return *existing;
    Http& http = world.provide(std::make_unique<Http>());
    world.addSystem(Phase::Input, "http", [](World& w) {
        if (Http* h = w.service<Http>()) h->poll();
    });
    return http;
}

// The transfer library is set up by the first request: setting it up reads the TLS library's settings,
// which the game's start need not wait for.
Http::Http() = default;

Http::~Http() {
    // Each easy handle leaves the multi handle before either is freed. Callbacks of unfinished
    // requests do not run.
    for (auto& t : mTransfers) {
        curl_multi_remove_handle(static_cast<CURLM*>(mMulti), t->easy);
        curl_easy_cleanup(t->easy);
    }
    if (mMulti) curl_multi_cleanup(static_cast<CURLM*>(mMulti));
}

HttpRequest Http::get(std::string_view url, Callback onDone, const Lifetime* owner, float timeoutSeconds) {
    if (!mMulti) {
        globalInit();
        mMulti = curl_multi_init();
    }
    auto t = std::make_shared<detail::HttpTransfer>();
    t->onDone = std::move(onDone);
    // The owner's Life is shared, not the owner's address, so poll() can still ask whether it is
    // alive after the owner has gone.
    if (owner) t->owner = owner->life();
    t->easy = curl_easy_init();
    const std::string address(url);
    // 10 seconds become 10000 ms. Zero or less is raised to 1 ms, since libcurl takes 0 as no
    // limit at all.
    const long timeoutMs = static_cast<long>(std::lround(std::max(timeoutSeconds, 0.001f) * 1000));
    CURL* e = t->easy;
    // libcurl copies the string, so `address` may end with this call.
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Kestrova");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(mMulti), e);
    mTransfers.push_back(t);
    return HttpRequest(t);
}

void Http::poll() {
    // Also covers the time before the first get(), when mMulti is still null.
    if (mTransfers.empty()) return;
    auto* multi = static_cast<CURLM*>(mMulti);
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<std::shared_ptr<detail::HttpTransfer>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(mTransfers.begin(), mTransfers.end(),
                               [msg](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == mTransfers.end()) continue;
        // This share keeps the transfer alive through the erase and until its callback has run.
        auto t = *it;
        mTransfers.erase(it);
        HttpResult& r = t->result;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        if (msg->data.result != CURLE_OK)
            r.error = t->errorText[0] ? t->errorText : curl_easy_strerror(msg->data.result);
        else if (status >= 400)
            r.error = "HTTP " + std::to_string(status);
        // A transfer can break off after its headers, with status 200 already in hand. It is
        // reported as 0, though the part of the body that came stays in the result.
        if (msg->data.result != CURLE_OK) r.status = 0;
        r.done = true;
        // Removing the handle invalidates `msg`, so everything needed from it is read above.
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        t->easy = nullptr;
        finished.push_back(std::move(t));
    }
    // Callbacks run after the bookkeeping, so that they may start new requests.
    for (auto& t : finished) {
        if (!t->onDone) continue;
        // Checked right before each call, because an earlier callback in this loop may have
        // destroyed the owner.
        if (t->owner && !t->owner->alive) continue;
        try {
            t->onDone(t->result);
        } catch (const std::exception& ex) {
            log::error("HTTP callback: {}", ex.what());
        }
    }
}

std::string Http::escape(std::string_view text) {
    globalInit();
    // "a b" becomes "a%20b". If libcurl returns null the result is empty, and curl_free accepts
    // the null.
    char* out = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string s = out ? out : "";
    curl_free(out);
    return s;
}

}  // namespace engine
