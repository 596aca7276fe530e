#pragma once
// Redemption codes: the request both code screens send and the reading of the server's reply, and what
// each screen grants for a reward kind. The hub's code dialog and the cover's code panel pay from
// different tables for the same reply.

#include <optional>
#include <string>
#include <string_view>

namespace zefUI::codes {

inline constexpr const char* kCodePath = "/FileServerTest/servlet/requestActiveCode";

/// The code as one query value: every byte but letters, digits and "-_.~" percent-encoded, so spaces,
/// "&" and "=" reach the server inside the value.
std::string encodeQueryValue(std::string_view text);
/// The address of the request for `code` on `server` (the configured address; empty asks this machine).
std::string requestUrl(const std::string& server, const std::string& code);

/// What a reply says.
struct Reply {
    bool rejected = false;    // "error" anywhere in it
    std::optional<int> kind;  // the reward kind, when the reply is a whole number
};
Reply readReply(std::string_view body);

/// A grant: Diamond, grenades of both kinds; `known` is false for a kind the table does not hold.
struct Grant {
    bool known = false;
    int diamonds = 0;
    int grenades = 0;
};
Grant hubGrant(int kind);
Grant coverGrant(int kind);

/// The toast of a grant; `cover` picks the cover's Chinese wording.
std::string grantToast(const Grant& grant, bool chinese, bool cover);

}  // namespace zefUI::codes
