#pragma once
// One line of a driver script split into a command name and its arguments.
// Arguments are separated by blanks; a double-quoted argument may hold blanks
// and the escapes \" and \\. Blank lines and lines starting with '#' are empty.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DriverCommand {
    std::string name;               // empty for a blank or comment line
    std::vector<std::string> args;
};

struct DriverParse {
    DriverCommand command;
    std::string error;  // empty when the line is well formed
    bool ok() const { return error.empty(); }
};

DriverParse parseDriverLine(std::string_view line);

}  // namespace engine
