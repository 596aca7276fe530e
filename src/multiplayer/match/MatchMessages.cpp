/*
 * Turns damage and sound events into wire values and back, and decides which peers may report
 * damage or create which objects. Readers return nothing unless the whole content fits, so callers
 * get either a complete event or none. The pick-up list and the template constants serve both the
 * creation check and the path lookup, which keeps the two in agreement.
 */
#include "multiplayer/match/MatchMessages.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/config/Global.h"

namespace match {
namespace {

constexpr std::array<const char*, 5> kPickupTemplates = {
    "net_prop_box2", "net_prop_money", "net_prop_bloodbox", "net_prop_gun", "net_prop_equip"};

bool isPickupTemplate(std::string_view name) {
    for (const char* p : kPickupTemplates)
        if (name == p) return true;
    return false;
}

// The number must fill the whole text: "1.5" passes, while "1.5x", an empty piece, infinity and
// NaN are refused.
std::optional<float> parseFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Empty pieces are kept, so "a,,b" gives three parts and an empty text gives one; readSoundEvent
// relies on this for its exact count.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// std::to_chars ignores the locale and writes a decimal point, so a number never brings in a comma
// that would split the message.
std::string decimal(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

// The order on the wire is killer, victim, damage, the same as writeDamageEvent produces.
std::optional<DamageEvent> readDamageEvent(const net::NetValue& content) {
    auto ints = net::WireArg<std::vector<int>>::from(content);
    if (!ints || ints->size() != 3 || (*ints)[2] < 0) return std::nullopt;
    return DamageEvent{(*ints)[0], (*ints)[1], (*ints)[2]};
}

net::NetValue writeDamageEvent(const DamageEvent& e) {
    return net::WireArg<std::vector<int>>::to({e.killer, e.victim, e.damage});
}

bool damageSenderAllowed(const DamageEvent& e, int sender, int master) {
    return sender == e.killer || sender == e.victim || sender == master;
}

bool isMatchSound(std::string_view clip) {
    if (clip.empty()) return false;
    for (const char* s : kDeathSounds)
        if (clip == s) return true;
    for (const auto& [id, w] : zefCommon::Global::mWeapons)
        if (w.mShootSound == clip) return true;
    return false;
}

std::optional<SoundEvent> readSoundEvent(const net::NetValue& content) {
    if (!content.isText()) return std::nullopt;
    const auto parts = split(content.asText(), ',');
    if (parts.size() != 3) return std::nullopt;
    auto x = parseFloat(parts[1]), y = parseFloat(parts[2]);
    if (!x || !y || !isMatchSound(parts[0])) return std::nullopt;
    return SoundEvent{std::string(parts[0]), *x, *y};
}

// A clip name must not contain a comma, or the reader would count more than three parts and drop
// the event.
std::string writeSoundEvent(const SoundEvent& e) { return e.clip + "," + decimal(e.x) + "," + decimal(e.y); }

bool creationAllowed(const std::string& prefab, int creator, int master) {
    if (prefab == kSoldierTemplate || prefab == kBulletTemplate) return true;
    if (prefab == kMonsterBulletTemplate || isPickupTemplate(prefab)) return creator == master;
    return false;
}

std::string networkTemplatePath(const std::string& prefab) {
    if (prefab == kSoldierTemplate || prefab == kBulletTemplate || prefab == kMonsterBulletTemplate ||
        isPickupTemplate(prefab))
        return "Prefabs/" + prefab;
    return {};
}

}  // namespace match
