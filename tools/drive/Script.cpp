/*
 * Splits a script into lines and each line into words, character by character, with one flag for
 * an open word and one for an open quote. Lines without words yield no command but still count in
 * the line numbers.
 */
#include "Script.h"

namespace drive {

ParseResult parseScript(std::string_view text) {
    ParseResult result;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;

        Command cmd;
        cmd.line = lineNo;
        std::string word;
        bool inWord = false, quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            if (quoted) {
                if (c == '"')
                    quoted = false;
                else
                    word += c;
                continue;
            }
            if (c == '#') break;
            if (c == '"') {
                // A quote starts a word even if nothing follows, so "" yields an empty word. Text
                // touching the quotes joins it: a"b c"d is the one word ab cd.
                quoted = inWord = true;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) cmd.words.push_back(word);
                word.clear();
                inWord = false;
                continue;
            }
            word += c;
            inWord = true;
        }
        if (quoted) {
            // Quotes cannot span lines. The result still holds the commands of the earlier lines,
            // so callers must look at error first.
            result.error = "line " + std::to_string(lineNo) + ": a quote is not closed";
            return result;
        }
        if (inWord) cmd.words.push_back(word);
        if (!cmd.words.empty()) result.commands.push_back(std::move(cmd));
        if (end == text.size()) break;
    }
    return result;
}

}  // namespace drive
