/*
 * Answers date and code requests without a network. get() works out the reply at once through
 * answer(), then leaves it in the mailbox, which hands it over after the delay. answer() splits
 * the path from the query, compares the path exactly and picks the date, the code lookup or a 404.
 * The code comes out of the query percent-decoded before it is looked up in the configuration.
 */
#include "host/LocalDateCodeServer.h"

#include <cctype>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "core/config/WallClock.h"
#include "core/services/ConfigKeys.h"
#include "engine/storage/Config.h"
#include "host/Mailbox.h"

namespace host {
namespace {

engine::HttpResult reply(std::string body) { return {true, 200, std::move(body), {}}; }

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

/// Undoes percent-encoding and "+" for a space, as a server reads a query.
std::string decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Must be tested on the raw text: an encoded plus, "%2B", has to come out as "+", not as a
        // space.
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            // "%41" gives 4 * 16 + 1 = 65, which is "A". A "%" without two hex digits after it
            // stays as it is.
            auto hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
            if (hi && lo) {
                out += static_cast<char>(*hi * 16 + *lo);
                i += 2;
            } else {
                out += '%';
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

// The first pair with the name wins, and names are compared undecoded. In "a=1&keycode=B%2B1" the
// value of "keycode" is "B+1"; a missing name, or one without "=", gives an empty text.
std::string queryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        size_t eq = pair.find('=');
        if (pair.substr(0, eq) == name)
            return eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return {};
}

std::string today() {
    const std::time_t t = static_cast<std::time_t>(zefCommon::WallClock::now());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections. Nothing is padded, so
    // January is "1", not "01".
    return fmt::format("{},{},{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string redeem(const std::string& code) {
    const std::string key = std::string(zefCommon::configkey::kCodesSection) + "." + code;
    const auto& config = engine::Config::current();
    // An empty code is refused before the lookup, so it can never match an entry.
    return code.empty() || !config.has(key) ? std::string("error") : config.get(key);
}

}  // namespace

engine::HttpResult LocalDateCodeServer::answer(std::string_view pathAndQuery) {
    const size_t q = pathAndQuery.find('?');
    const std::string_view path = pathAndQuery.substr(0, q);
    // Without "?" q is npos, and q + 1 would wrap to 0 and take the whole path as the query.
    const std::string_view query = q == std::string_view::npos ? "" : pathAndQuery.substr(q + 1);
    if (path == kDatePath) return reply(today());
    if (path == kCodePath) return reply(redeem(queryValue(query, "keycode")));
    // The first field is true here as in a 200 reply; the status and the message tell the two
    // apart.
    return {true, 404, "", "HTTP 404"};
}

void LocalDateCodeServer::get(std::string_view pathAndQuery,
                              std::function<void(const engine::HttpResult&)> done,
                              const engine::Lifetime* owner) {
    // The reply is fixed now, so the view need not outlive this call, and a date is that of the
    // request, not of the delivery.
    auto result = answer(pathAndQuery);
    mMailbox.later(
        kDelay,
        [done = std::move(done), result = std::move(result)] {
            if (done) done(result);
        },
        owner);
}

}  // namespace host
