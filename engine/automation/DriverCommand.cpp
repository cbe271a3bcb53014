/*
 * Splits a script line in one left-to-right pass: each round skips blanks, then reads one quoted
 * or bare word, and the first word becomes the command name. A malformed line returns early with
 * only the error set, leaving name and arguments empty.
 */
#include "engine/automation/DriverCommand.h"

namespace engine {

DriverParse parseDriverLine(std::string_view line) {
    DriverParse r;
    std::vector<std::string> words;
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (true) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i >= line.size()) break;
        if (words.empty() && line[i] == '#') break;  // a comment line
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word += c;
            }
            if (!closed) {
                r.error = "unterminated quoted argument";
                return r;
            }
            if (i < line.size() && !blank(line[i])) {
                r.error = "a quoted argument must be followed by a blank";
                return r;
            }
        } else {
            while (i < line.size() && !blank(line[i])) {
                if (line[i] == '"') {
                    r.error = "a quote inside an unquoted argument";
                    return r;
                }
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    if (words.empty()) return r;
    // Only a quoted "" can put an empty word first; let through, it would look like a blank line.
    // Later empty words are kept as arguments.
    if (words.front().empty()) {
        r.error = "a command name cannot be empty";
        return r;
    }
    r.command.name = std::move(words.front());
    r.command.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return r;
}

}  // namespace engine
