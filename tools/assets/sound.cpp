// kestrova-sound: renders one effect recipe or one tune into an Ogg Vorbis clip and refuses to leave
// behind a clip that is silent or clips.
//
//   kestrova-sound effect RECIPE.sox OUT.ogg
//   kestrova-sound music TUNE.abc OUT.ogg --soundfont FILE.sf2
//
// Effects are mono, tunes stereo, both at 44.1 kHz; sox runs repeatably (-R), so the same recipe
// gives the same clip. A tune is rendered with its release and reverb tail, which is then folded
// onto its start so that the clip loops without a gap or a cut.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sound.h"
#include "Spawn.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRate = "44100";
constexpr const char* kQuality = "5";  // Vorbis quality, about 160 kbit/s for stereo
// Intermediate files are 32-bit float WAV, so no stage loses resolution before the final levelling.
const std::vector<std::string> kFloatWav = {"-e", "floating-point", "-b", "32"};

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Scratch files next to the output, removed on the way out.
class Parts {
public:
    explicit Parts(const fs::path& out) : mDir(out.parent_path() / ("." + out.stem().string() + ".parts")) {
        fs::create_directories(mDir);
    }
    ~Parts() {
        std::error_code ignored;
        fs::remove_all(mDir, ignored);
    }
    std::string operator()(const std::string& name) const { return (mDir / name).string(); }

private:
    fs::path mDir;
};

/// Throws when sox reported clipping in a stage; its samples are whole numbers inside, so anything
/// above full scale between stages is lost rather than kept for the final levelling.
void refuseClipping(const std::string& log, const std::string& what) {
    if (log.find("clipped") != std::string::npos)
        throw std::runtime_error(what + ": sox clipped samples:\n" + log);
}

/// Applies the master chain with headroom, levels the result to the peak and encodes it. Lossy
/// coding can overshoot the level a little on sharp sounds, so the level steps down until the
/// decoded clip stays under full scale. The clip is written only if it passes the check.
void finish(const std::string& mixed, const Parts& parts, const fs::path& out, double peakDb,
            const std::vector<std::string>& master) {
    std::string mastered = parts("mastered.wav");
    refuseClipping(assets::runOrThrow(concat(concat({"sox", "-R", "-V2", mixed}, kFloatWav),
                                             concat({mastered, "gain", "-n", "-12"}, master))),
                   out.string());
    fs::path temp = out;
    temp += ".tmp.ogg";
    assets::Levels levels;
    for (double db = peakDb; db >= peakDb - 3; db -= 0.5) {
        assets::runOrThrow(
            {"sox", "-R", "-V2", mastered, "-C", kQuality, temp.string(), "gain", "-n", std::to_string(db)});
        levels = assets::parseStat(assets::runOrThrow({"sox", "-R", temp.string(), "-n", "stat"}));
        if (assets::judge(levels) != "clips") break;
    }
    if (std::string why = assets::judge(levels); !why.empty()) {
        fs::remove(temp);
        throw std::runtime_error(out.string() + " " + why + ": peak " + std::to_string(levels.peak) +
                                 ", RMS " + std::to_string(levels.rms) + ", " +
                                 std::to_string(levels.seconds) + " s");
    }
    fs::rename(temp, out);
    std::printf("%s: %.2f s, peak %.3f, RMS %.3f\n", out.filename().c_str(), levels.seconds, levels.peak,
                levels.rms);
}

void effect(const fs::path& recipeFile, const fs::path& out) {
    assets::Recipe recipe = assets::parseRecipe(readText(recipeFile), recipeFile.string());
    Parts parts(out);
    std::vector<std::vector<std::string>> renders;
    // sox -m scales each input by 1/n, so the sum can't clip; the levelling afterwards restores it.
    std::vector<std::string> mix = {"sox", "-R", "-V2", "-m"};
    for (const assets::Layer& layer : recipe.layers) {
        std::string wav = parts(layer.name + ".wav");
        renders.push_back(concat(concat({"sox", "-R", "-V2", "-n", "-r", kRate, "-c", "1"}, kFloatWav),
                                 concat({wav}, layer.effects)));
        mix.push_back(wav);
    }
    std::vector<assets::RunResult> results = assets::runAll(renders, 2);
    for (std::size_t i = 0; i < results.size(); ++i) {
        std::string what = recipeFile.string() + ": layer \"" + recipe.layers[i].name + "\"";
        if (results[i].exitCode != 0) throw std::runtime_error(what + " failed:\n" + results[i].output);
        refuseClipping(results[i].output, what);
    }
    std::string mixed = parts("mixed.wav");
    if (recipe.layers.size() == 1) mix.erase(mix.begin() + 2);  // sox -m wants two inputs or more
    mix = concat(mix, kFloatWav);
    mix.push_back(mixed);
    refuseClipping(assets::runOrThrow(mix), recipeFile.string());
    finish(mixed, parts, out, recipe.peakDb, recipe.master);
}

void music(const fs::path& tune, const fs::path& out, const fs::path& soundfont) {
    Parts parts(out);
    std::string midi = parts("tune.mid");
    std::string log = assets::runOrThrow({"abc2midi", tune.string(), "-o", midi});
    if (log.find("Error") != std::string::npos || log.find("Warning") != std::string::npos)
        throw std::runtime_error(tune.string() + ":\n" + log);
    std::ifstream in(midi, std::ios::binary);
    double loop = assets::midiSeconds({std::istreambuf_iterator<char>(in), {}});
    if (loop <= 0) throw std::runtime_error(tune.string() + ": the tune is empty");

    std::string rendered = parts("rendered.wav");
    assets::runOrThrow(
        {"fluidsynth", "-ni", "-q", "-g", "0.5", "-r", kRate, "-F", rendered, soundfont.string(), midi});
    std::string body = parts("body.wav"), tail = parts("tail.wav"), looped = parts("looped.wav");
    std::string at = std::to_string(loop);
    assets::runOrThrow(concat(concat({"sox", "-R", rendered}, kFloatWav), {body, "trim", "0", at}));
    double renderedSeconds =
        assets::parseStat(assets::runOrThrow({"sox", "-R", rendered, "-n", "stat"})).seconds;
    if (renderedSeconds <= loop + 0.01) {
        finish(body, parts, out, -1.0, {});
        return;
    }
    assets::runOrThrow(concat(concat({"sox", "-R", rendered}, kFloatWav), {tail, "trim", at}));
    // The tail that rings past the loop's end plays again over its start, as it would on the next pass.
    refuseClipping(
        assets::runOrThrow(concat(concat({"sox", "-R", "-V2", "-m", body, tail}, kFloatWav), {looped})),
        tune.string());
    finish(looped, parts, out, -1.0, {});
}

int usage() {
    std::fprintf(stderr,
                 "usage: kestrova-sound effect RECIPE.sox OUT.ogg\n"
                 "       kestrova-sound music TUNE.abc OUT.ogg --soundfont FILE.sf2\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "effect") {
            effect(args[1], args[2]);
        } else if (args.size() == 5 && args[0] == "music" && args[3] == "--soundfont") {
            music(args[1], args[2], args[4]);
        } else {
            return usage();
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova-sound: %s\n", e.what());
        return 1;
    }
}
