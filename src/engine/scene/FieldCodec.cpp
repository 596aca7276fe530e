/*
 * Turns attribute text into typed field values and back. Each fromText parses into locals and
 * writes the field only on success; on failure it fills err, returns false and leaves the field as
 * it was. Vectors and numeric colours share floats(), which splits the text with words() and
 * checks how many numbers there are. Colours may be read as hex but are printed as four numbers, a
 * form that fromText also reads.
 */
#include "engine/scene/FieldCodec.h"

#include <cstdio>

namespace engine {

std::vector<std::string_view> splitList(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The <= lets a closing separator yield a last empty part: "a;" gives "a" and "", and empty
    // text gives one empty part. The views point into text, so they must not outlive it.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

namespace {

// Unlike splitList, a run of separators counts as one and empty parts are dropped: "1, 2" gives
// "1" and "2".
std::vector<std::string_view> words(std::string_view t) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ' ' || t[i] == ',' || t[i] == '\t')) ++i;
        size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != ',' && t[j] != '\t') ++j;
        if (j > i) out.push_back(t.substr(i, j - i));
        i = j;
    }
    return out;
}

// Writes only as many entries of out as there are numbers, so callers preset defaults for the
// optional ones. The count is checked before any write, which keeps out within max entries; a bad
// number can leave earlier entries written.
bool floats(std::string_view t, float* out, size_t min, size_t max, std::string& err) {
    auto w = words(t);
    if (w.size() < min || w.size() > max) {
        err = "expected " + std::to_string(min) + " to " + std::to_string(max) + " numbers";
        return false;
    }
    for (size_t i = 0; i < w.size(); ++i) {
        auto v = parseFloat(w[i]);
        if (!v) {
            err = "expected a number, got '" + std::string(w[i]) + "'";
            return false;
        }
        out[i] = *v;
    }
    return true;
}

}  // namespace

bool FieldCodec<bool>::fromText(bool& f, std::string_view t, LoadContext&, std::string& err) {
    if (t == "true" || t == "True" || t == "1")
        f = true;
    else if (t == "false" || t == "False" || t == "0")
        f = false;
    else {
        err = "expected true or false";
        return false;
    }
    return true;
}

bool FieldCodec<int>::fromText(int& f, std::string_view t, LoadContext&, std::string& err) {
    auto v = parseInt(t);
    if (!v) {
        err = "expected a whole number";
        return false;
    }
    f = *v;
    return true;
}

bool FieldCodec<long long>::fromText(long long& f, std::string_view t, LoadContext&, std::string& err) {
    auto v = parseInt64(t);
    if (!v) {
        err = "expected a whole number";
        return false;
    }
    f = *v;
    return true;
}

bool FieldCodec<float>::fromText(float& f, std::string_view t, LoadContext&, std::string& err) {
    auto v = parseFloat(t);
    if (!v) {
        err = "expected a number";
        return false;
    }
    f = *v;
    return true;
}

bool FieldCodec<double>::fromText(double& f, std::string_view t, LoadContext&, std::string& err) {
    auto v = parseDouble(t);
    if (!v) {
        err = "expected a number";
        return false;
    }
    f = *v;
    return true;
}

bool FieldCodec<Vec2>::fromText(Vec2& f, std::string_view t, LoadContext&, std::string& err) {
    float v[2] = {0, 0};
    if (!floats(t, v, 2, 2, err)) return false;
    f = {v[0], v[1]};
    return true;
}
std::string FieldCodec<Vec2>::toText(Vec2 f) { return formatFloat(f.x) + " " + formatFloat(f.y); }

bool FieldCodec<Vec3>::fromText(Vec3& f, std::string_view t, LoadContext&, std::string& err) {
    float v[3] = {0, 0, 0};
    // Two numbers are enough: "3 4" leaves the preset z and gives (3, 4, 0).
    if (!floats(t, v, 2, 3, err)) return false;
    f = {v[0], v[1], v[2]};
    return true;
}
std::string FieldCodec<Vec3>::toText(Vec3 f) {
    return formatFloat(f.x) + " " + formatFloat(f.y) + " " + formatFloat(f.z);
}

bool FieldCodec<Color>::fromText(Color& f, std::string_view t, LoadContext&, std::string& err) {
    if (!t.empty() && t.front() == '#') {
        std::string hex(t.substr(1));
        if (hex.size() != 6 && hex.size() != 8) {
            err = "expected #rrggbb or #rrggbbaa";
            return false;
        }
        // Alpha starts at 255, so the six-digit form is opaque.
        unsigned v[4] = {0, 0, 0, 255};
        // Each pass reads two digits into one channel: "#ff8000" gives 255, 128 and 0, which
        // become about 1, 0.502 and 0 after the division by 255.
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            if (std::sscanf(hex.c_str() + 2 * i, "%2x", &v[i]) != 1) {
                err = "bad hex colour";
                return false;
            }
        }
        f = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    // With three numbers the alpha keeps its preset 1. Values are not clamped to 0..1.
    if (!floats(t, v, 3, 4, err)) return false;
    f = {v[0], v[1], v[2], v[3]};
    return true;
}
std::string FieldCodec<Color>::toText(Color f) {
    return formatFloat(f.r) + " " + formatFloat(f.g) + " " + formatFloat(f.b) + " " + formatFloat(f.a);
}

}  // namespace engine
