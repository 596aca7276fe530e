// Typed text: revealing a rich text character by character without breaking its tags.

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// Length of a tag starting at `i` ("<b>", "<color=#ff0>", "</color>"), or 0 when the '<' is text.
size_t tagLength(std::string_view s, size_t i) {
    size_t j = i + 1;
    if (j < s.size() && s[j] == '/') ++j;
    size_t nameStart = j;
    while (j < s.size() && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z'))) ++j;
    // At least one ASCII letter must follow the bracket and its optional slash, so "a < b" and
    // "<3" stay text.
    if (j == nameStart) return 0;
    while (j < s.size() && s[j] != '>' && s[j] != '<') ++j;
    // A second '<' or the end of the string before the closing bracket makes the first '<' plain
    // text, to be counted and shown like any character.
    if (j >= s.size() || s[j] != '>') return 0;
    return j - i + 1;
}

std::string tagName(std::string_view tag) {
    // Relies on tagLength having accepted the tag, so index 1 exists. The slash is skipped to give
    // an opening and a closing tag the same name.
    size_t j = tag[1] == '/' ? 2 : 1;
    size_t k = j;
    while (k < tag.size() && tag[k] != '=' && tag[k] != '>' && tag[k] != ' ') ++k;
    return std::string(tag.substr(j, k - j));
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx. Counting only the other bytes
// makes a two-byte letter one character.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int richTextLength(const std::string& text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (size_t len = tagLength(text, i)) {
                i += len;
                continue;
            }
        }
        if (!isContinuation(text[i])) ++n;
        ++i;
    }
    return n;
}

std::string revealRichText(const std::string& text, int characters) {
    std::string out;
    std::vector<std::string> open;
    int shown = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (size_t len = tagLength(text, i)) {
                std::string_view tag(text.data() + i, len);
                if (shown >= characters && tag[1] != '/') break;  // nothing of it would show
                std::string name = tagName(tag);
                if (tag[1] == '/') {
                    // Searches from the innermost open tag outwards, so of two nested tags with
                    // one name the inner is closed first. A closing tag without a partner leaves
                    // the list as it is.
                    for (size_t k = open.size(); k-- > 0;)
                        if (open[k] == name) {
                            open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                            break;
                        }
                } else {
                    open.push_back(name);
                }
                out.append(tag);
                i += len;
                continue;
            }
        }
        if (!isContinuation(text[i])) {
            // Tested only at the first byte of a character, so the remaining bytes of the last one
            // shown are still copied and no character is cut in half.
            if (shown >= characters) break;
            ++shown;
        }
        out.push_back(text[i]);
        ++i;
    }
    // Innermost first, to keep the nesting valid.
    for (size_t k = open.size(); k-- > 0;) out += "</" + open[k] + ">";
    return out;
}

std::string revealRichTextInPlace(const std::string& text, int characters) {
    std::string out = revealRichText(text, characters);
    std::string rest;
    int seen = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (size_t len = tagLength(text, i)) {
                // Colour tags of the rest would undo its transparency; the others keep their size.
                if (seen >= characters && tagName(std::string_view(text.data() + i, len)) != "color")
                    rest.append(text, i, len);
                i += len;
                continue;
            }
        }
        if (!isContinuation(text[i])) ++seen;
        // The count rises before this test: with characters = 2 the third character is the first
        // to land here, and its further bytes follow because the count stays at 3.
        if (seen > characters) rest.push_back(text[i]);
        ++i;
    }
    if (rest.empty()) return out;
    return out + "<color=#00000000>" + rest + "</color>";
}

}  // namespace engine
