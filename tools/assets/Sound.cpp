/*
 * Reads effect recipes, turns the report of sox stat into levels and a verdict, and works out how
 * long a MIDI tune lasts. parseStat yields the Levels that judge takes; the recipe and MIDI parts
 * stand apart from them. midiSeconds moves one MidiReader through all tracks, gathering tempo
 * changes and the last tick, and only then converts ticks to seconds. Malformed input throws,
 * while judge returns its finding as text.
 */
#include "Sound.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

constexpr double kClipPeak = 0.999;   // a -1 dBFS level leaves room for the codec's overshoot
constexpr double kSilentPeak = 0.01;  // -40 dBFS
constexpr double kSilentRms = 0.001;  // -60 dBFS

// Splits at runs of whitespace without any quoting, so one effect argument cannot contain a space.
// A blank line gives an empty list.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool isName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// from_chars does not skip leading blanks, and sox pads its columns with them. Text after the
// number is ignored; when no number is found, `ok` is false and the result 0.
double parseDouble(std::string_view text, bool& ok) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    double v = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    ok = err == std::errc() && end != text.data();
    return v;
}

// A cursor over bytes it does not own: the vector must outlive the reader. Reads and skips past
// the end throw. `pos` is open so that midiSeconds can jump to a track's end.
class MidiReader {
public:
    explicit MidiReader(const std::vector<unsigned char>& bytes) : mBytes(bytes) {}
    std::size_t pos = 0;
    bool atEnd(std::size_t limit) const { return pos >= limit; }
    unsigned byte() {
        if (pos >= mBytes.size()) throw std::runtime_error("the MIDI file ends early");
        return mBytes[pos++];
    }
    // Highest byte first, as MIDI stores numbers: 01 E0 gives 480. More than 4 bytes would not fit
    // the result.
    unsigned fixed(int count) {
        unsigned v = 0;
        for (int i = 0; i < count; ++i) v = (v << 8) | byte();
        return v;
    }
    // Seven bits a byte, with the high bit set on all but the last: 81 48 gives 1 * 128 + 72 =
    // 200.
    unsigned variable() {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            unsigned b = byte();
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        throw std::runtime_error("a MIDI length is longer than four bytes");
    }
    void skip(std::size_t n) {
        // Compares with what is left rather than adding to `pos`, so a huge `n` cannot wrap
        // around.
        if (n > mBytes.size() - pos) throw std::runtime_error("the MIDI file ends early");
        pos += n;
    }
    std::size_t size() const { return mBytes.size(); }

private:
    const std::vector<unsigned char>& mBytes;
};

}  // namespace

Recipe parseRecipe(std::string_view text, const std::string& file) {
    Recipe recipe;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Comments go before the line is split, so an effect argument cannot contain "#". Lines
        // left blank still count towards the number in error messages.
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            throw std::runtime_error(file + ":" + std::to_string(number) + ": " + what);
        };
        if (w[0] == "layer") {
            if (w.size() < 3 || !isName(w[1]))
                fail("expected \"layer NAME EFFECT...\" with a name of a-z, 0-9, _");
            for (const Layer& l : recipe.layers) {
                if (l.name == w[1]) fail("layer \"" + w[1] + "\" is given twice");
            }
            // "layer hit synth 1" gives the name "hit" and the effects "synth", "1".
            recipe.layers.push_back({w[1], {w.begin() + 2, w.end()}});
        } else if (w[0] == "master") {
            if (w.size() < 2) fail("expected \"master EFFECT...\"");
            // Replaces the chain, so the last "master" line wins; "peak" behaves the same way.
            recipe.master.assign(w.begin() + 1, w.end());
        } else if (w[0] == "peak") {
            bool ok = false;
            // `ok` stays false when the word count is wrong, so that case ends in the same error
            // as a bad number.
            recipe.peakDb = w.size() == 2 ? parseDouble(w[1], ok) : 0;
            if (!ok || recipe.peakDb > 0 || recipe.peakDb < -30)
                fail("expected \"peak DB\" between -30 and 0");
        } else {
            fail("expected \"layer\", \"master\" or \"peak\", not \"" + w[0] + "\"");
        }
    }
    if (recipe.layers.empty()) throw std::runtime_error(file + ": a recipe needs at least one layer");
    return recipe;
}

Levels parseStat(std::string_view report) {
    std::map<std::string, double> values;
    std::istringstream in{std::string(report)};
    std::string line;
    while (std::getline(in, line)) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, colon);
        // Squeezes runs of spaces inside the label, since sox pads some of them: "RMS
        // amplitude" becomes "RMS amplitude".
        key.erase(std::unique(key.begin(), key.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                  key.end());
        bool ok = false;
        double v = parseDouble(std::string_view(line).substr(colon + 1), ok);
        if (ok) values[key] = v;
    }
    // Checked before the lookups below, because operator[] would turn a missing value into 0.
    for (const char* key : {"Maximum amplitude", "Minimum amplitude", "RMS amplitude", "Length (seconds)"}) {
        if (!values.count(key)) throw std::runtime_error(std::string("sox stat gave no \"") + key + "\"");
    }
    // The peak may lie on either side of zero: a maximum of 0.3 and a minimum of -0.8 give 0.8.
    return {std::max(values["Maximum amplitude"], -values["Minimum amplitude"]), values["RMS amplitude"],
            values["Length (seconds)"]};
}

std::string judge(const Levels& levels) {
    if (levels.peak >= kClipPeak) return "clips";
    if (levels.seconds <= 0 || levels.peak < kSilentPeak || levels.rms < kSilentRms) return "silent";
    return {};
}

double midiSeconds(const std::vector<unsigned char>& bytes) {
    MidiReader r(bytes);
    // The four letters "MThd", then the header's length. Each read moves the cursor, so their
    // order matters.
    if (r.fixed(4) != 0x4d546864 || r.fixed(4) != 6) throw std::runtime_error("not a standard MIDI file");
    r.fixed(2);  // format
    unsigned tracks = r.fixed(2);
    unsigned division = r.fixed(2);
    // With the high bit set, the division counts ticks in time-code frames instead of quarter
    // notes; zero would be divided by below.
    if (division == 0 || (division & 0x8000))
        throw std::runtime_error("only ticks per quarter note are read");

    // One map for all tracks, since a tempo change in one applies to the others. The entry at tick
    // 0 is MIDI's default of 120 quarters a minute, and holds until a change replaces it.
    std::map<unsigned long, unsigned> tempo{{0, 500000}};  // tick -> microseconds a quarter
    unsigned long lastTick = 0;
    for (unsigned t = 0; t < tracks; ++t) {
        if (r.fixed(4) != 0x4d54726b) throw std::runtime_error("a MIDI track is missing");
        std::size_t length = r.fixed(4);
        std::size_t end = r.pos + length;
        if (end > r.size()) throw std::runtime_error("the MIDI file ends early");
        unsigned long tick = 0;
        unsigned status = 0;
        while (!r.atEnd(end)) {
            tick += r.variable();
            unsigned first = r.byte();
            if (first == 0xff) {
                unsigned type = r.byte();
                unsigned length = r.variable();
                // Tempo events carry three bytes; other meta events are passed over by their
                // length.
                if (type == 0x51 && length == 3) {
                    tempo[tick] = r.fixed(3);
                } else {
                    r.skip(length);
                }
                if (type == 0x2f) break;  // end of track
            } else if (first == 0xf0 || first == 0xf7) {
                r.skip(r.variable());
            } else {
                // Under running status the event starts with a data byte and reuses the last
                // status. That byte has already been read, so one less is skipped below.
                bool running = !(first & 0x80);
                if (!running) status = first;
                if (!(status & 0x80)) throw std::runtime_error("a MIDI event has no status");
                unsigned kind = status & 0xf0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                int data = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                r.skip(static_cast<std::size_t>(running ? data - 1 : data));
            }
        }
        // The next track starts where the declared length says, even if end of track came earlier.
        r.pos = end;
        lastTick = std::max(lastTick, tick);
    }

    // abc2midi closes its tracks a few ticks after the last bar line; a loop ends on a sixteenth note.
    unsigned long sixteenth = std::max(1u, division / 4);
    // With 480 ticks a quarter a sixteenth is 120, so 1925 becomes 1920.
    lastTick -= lastTick % sixteenth;

    double seconds = 0;
    // Each tempo lasts until the next change or the end: 1920 ticks at 480 a quarter and 500000
    // microseconds add 4 * 0.5 = 2 seconds.
    for (auto it = tempo.begin(); it != tempo.end() && it->first < lastTick; ++it) {
        auto next = std::next(it);
        unsigned long until = next == tempo.end() ? lastTick : std::min(next->first, lastTick);
        seconds += static_cast<double>(until - it->first) / division * it->second / 1e6;
    }
    return seconds;
}

}  // namespace assets
