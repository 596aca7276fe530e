/*
 * Builds the code request, turns the reply into a reward kind and looks that kind up in one table
 * with a column for each screen. Kinds outside the table give a default Grant, whose `known` is
 * false.
 */
#include "frontend/RedemptionCodes.h"

#include <array>
#include <cctype>
#include <charconv>

namespace zefUI::codes {
namespace {

struct Row {
    int kind;
    Grant hub;
    Grant cover;
};

// Kind 3 is the grenade pack; the cover has no grenade reward and answers it as a wrong code.
constexpr std::array<Row, 5> kTable = {{
    {3, {true, 0, 3}, {false, 0, 0}},
    {4, {true, 10, 0}, {true, 10, 0}},
    {5, {true, 50, 0}, {true, 100, 0}},
    {6, {true, 100, 0}, {true, 250, 0}},
    {7, {true, 250, 0}, {true, 700, 0}},
}};

const Row* row(int kind) {
    for (const Row& r : kTable)
        if (r.kind == kind) return &r;
    return nullptr;
}

bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

}  // namespace

std::string encodeQueryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Unsigned, so that bytes above 127 give valid kHex indexes. "&" is 0x26: 2 and 6 make
        // "%26".
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string requestUrl(const std::string& server, const std::string& code) {
    return server + kCodePath + "?keycode=" + encodeQueryValue(code);
}

Reply readReply(std::string_view body) {
    Reply reply;
    // Tested first, so a number beside "error" is never read.
    if (body.find("error") != std::string_view::npos) {
        reply.rejected = true;
        return reply;
    }
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!body.empty() && space(body.front())) body.remove_prefix(1);
    while (!body.empty() && space(body.back())) body.remove_suffix(1);
    int value = 0;
    // The number must fill the trimmed text: " 5\n" gives 5, while "5x", an empty body or a number
    // too big for int leaves `kind` unset.
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (!body.empty() && ec == std::errc() && end == body.data() + body.size()) reply.kind = value;
    return reply;
}

Grant hubGrant(int kind) {
    const Row* r = row(kind);
    return r ? r->hub : Grant{};
}

Grant coverGrant(int kind) {
    const Row* r = row(kind);
    return r ? r->cover : Grant{};
}

std::string grantToast(const Grant& grant, bool chinese, bool cover) {
    // Grenades win over diamonds, and `known` is not looked at: a default Grant would read "Gold
    // X0".
    if (grant.grenades > 0) return chinese ? "手榴彈 X3,減速彈 X3" : "Grenade X3,Cryo Grenade X3";
    const std::string amount = std::to_string(grant.diamonds);
    if (!chinese) return "Gold X" + amount;
    return (cover ? "金币 X" : "金幣 X") + amount;
}

}  // namespace zefUI::codes
