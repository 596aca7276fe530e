#pragma once
// Sound building blocks: the recipe format of assets/audios/NAME.sox, the levels that sox reports of
// a finished clip, and the length of a tune, which is where its loop wraps.

#include <string>
#include <string_view>
#include <vector>

namespace assets {

/// One layer of an effect: a sox effect chain that starts from silence ("synth ..." makes the sound).
struct Layer {
    std::string name;
    std::vector<std::string> effects;
};

/// An effect: layers mixed at the levels their chains give them, then the master chain, then the
/// whole levelled to `peakDb` dBFS.
struct Recipe {
    std::vector<Layer> layers;
    std::vector<std::string> master;
    double peakDb = -1.0;
};

/// Reads a recipe; a malformed one throws with `file:line` and what was expected.
Recipe parseRecipe(std::string_view text, const std::string& file);

struct Levels {
    double peak = 0;  // largest absolute sample, 1 is full scale
    double rms = 0;
    double seconds = 0;
};

/// The levels in the report of `sox FILE -n stat`; throws when the report lacks them.
Levels parseStat(std::string_view report);

/// Why a finished clip must not ship ("silent", "clips"), or empty when it is fine.
std::string judge(const Levels& levels);

/// The length in seconds of a standard MIDI file: the latest end of track, down to a whole sixteenth
/// note, through the tempo map.
double midiSeconds(const std::vector<unsigned char>& bytes);

}  // namespace assets
