#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Sound.h"

namespace assets {
namespace {

TEST(SoundRecipe, ReadsLayersMasterAndPeak) {
    Recipe r = parseRecipe(
        "# a shot\n"
        "layer crack synth 0.03 whitenoise gain -6 highpass 2500   # the front\n"
        "\n"
        "layer tail  synth 0.7 pinknoise pad 0.03\n"
        "master reverb 40\n"
        "peak -1.5\n",
        "shot.sox");
    ASSERT_EQ(r.layers.size(), 2u);
    EXPECT_EQ(r.layers[0].name, "crack");
    EXPECT_EQ(r.layers[0].effects,
              (std::vector<std::string>{"synth", "0.03", "whitenoise", "gain", "-6", "highpass", "2500"}));
    EXPECT_EQ(r.layers[1].effects.back(), "0.03");
    EXPECT_EQ(r.master, (std::vector<std::string>{"reverb", "40"}));
    EXPECT_DOUBLE_EQ(r.peakDb, -1.5);
    EXPECT_DOUBLE_EQ(parseRecipe("layer a synth 0.1 sine 440\n", "a.sox").peakDb, -1.0)
        << "the default level";
}

TEST(SoundRecipe, RejectsMalformedRecipesWithFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"layer a synth 0.1 sine 440\nlayer a synth 0.1 sine 220\n", "x.sox:2:"},
        {"layer ../up synth 0.1 sine 440\n", "x.sox:1:"},
        {"layer Loud synth 0.1 sine 440\n", "x.sox:1:"},
        {"layer a\n", "x.sox:1:"},
        {"layer a synth 0.1 sine 440\npeak 3\n", "x.sox:2:"},
        {"layer a synth 0.1 sine 440\npeak loud\n", "x.sox:2:"},
        {"\n\nvolume 3\n", "x.sox:3:"},
        {"# only a comment\n", "x.sox: a recipe needs"},
    };
    for (const auto& [text, where] : bad) {
        try {
            parseRecipe(text, "x.sox");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
        }
    }
}

TEST(SoundLevels, ReadsTheReportOfSoxStat) {
    const char* report =
        "Samples read:             19845\n"
        "Length (seconds):      0.450000\n"
        "Scaled by:         2147483647.0\n"
        "Maximum amplitude:     0.697723\n"
        "Minimum amplitude:    -0.812500\n"
        "Midline amplitude:    -0.057389\n"
        "RMS     amplitude:     0.070962\n"
        "Rough   frequency:         2436\n";
    Levels l = parseStat(report);
    EXPECT_DOUBLE_EQ(l.peak, 0.8125) << "the peak is the larger of both swings";
    EXPECT_DOUBLE_EQ(l.rms, 0.070962);
    EXPECT_DOUBLE_EQ(l.seconds, 0.45);
    EXPECT_THROW(parseStat("sox FAIL formats: can't open input file"), std::runtime_error);
}

TEST(SoundLevels, RefusesClipsThatClipOrAreSilent) {
    struct Case {
        Levels levels;
        std::string verdict;
    };
    const std::vector<Case> cases = {
        {{0.891, 0.12, 0.5}, ""},      // -1 dBFS
        {{0.999, 0.3, 0.5}, "clips"},  // a decoder clamps overshoot to full scale
        {{1.0, 0.3, 0.5}, "clips"},     {{0.005, 0.002, 1.0}, "silent"},  // below -40 dBFS
        {{0.5, 0.0005, 1.0}, "silent"},  // a single click in a second of nothing
        {{0.5, 0.1, 0.0}, "silent"},
    };
    for (const Case& c : cases) EXPECT_EQ(judge(c.levels), c.verdict) << c.levels.peak << " " << c.levels.rms;
}

// A format 1 file: a tempo track (120 bpm, then 240 bpm from the second beat on) closed a few ticks after
// the last bar line, as abc2midi does, and a note track using running status.
std::vector<unsigned char> twoTempoTune() {
    std::vector<unsigned char> tempo = {0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20,  // 500000 us a quarter
                                        0x83, 0x60, 0xff, 0x51, 0x03, 0x03, 0xd0, 0x90,  // at 480: 250000
                                        0x83, 0x60, 0xff, 0x2f, 0x00};
    // The tempo track ends at tick 960; the note track runs to 960 + 3 * 480 and closes 26 ticks later.
    std::vector<unsigned char> notes = {0x00, 0x90, 0x45, 0x50,  // note on
                                        0x8b, 0x20, 0x45, 0x00,  // running status, 1440 ticks later: off
                                        0x8f, 0x00, 0x45, 0x50,  // 1920 later
                                        0x00, 0x45, 0x00, 0x1a, 0xff, 0x2f, 0x00};
    std::vector<unsigned char> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xe0};
    for (const auto* track : {&tempo, &notes}) {
        file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<unsigned char>(track->size())});
        file.insert(file.end(), track->begin(), track->end());
    }
    return file;
}

TEST(SoundTune, LengthFollowsTheTempoMapToTheLastBarLine) {
    // 480 ticks at 0.5 s a quarter, then 2880 ticks at 0.25 s: 0.5 + 1.5 s.
    EXPECT_NEAR(midiSeconds(twoTempoTune()), 2.0, 1e-9);
}

TEST(SoundTune, RejectsBrokenFiles) {
    std::vector<unsigned char> tune = twoTempoTune();
    EXPECT_THROW(midiSeconds({tune.begin(), tune.begin() + 30}), std::runtime_error);
    EXPECT_THROW(midiSeconds({'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}), std::runtime_error);
}

}  // namespace
}  // namespace assets
