#pragma once
// The scripted player's language: one command a line, `#` starts a comment, double quotes keep spaces.

#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct Command {
    int line = 0;
    std::vector<std::string> words;
};

struct ParseResult {
    std::vector<Command> commands;
    std::string error;  // "line N: ..." when the text is malformed
};

ParseResult parseScript(std::string_view text);

}  // namespace drive
