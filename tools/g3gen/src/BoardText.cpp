/*
 * Turns boards written as rows of characters into Board values and back, and names the place of
 * the fault in a text it refuses. Both parse functions rely on parseAt, which splits one block
 * into rows, reads the cells in order, then checks the shape and the end points. parseBoardTexts
 * first cuts its text at blank lines and passes on where each block starts, so errors count from
 * the top of the whole text. boardText goes the other way but knows only colour numbers, so a
 * board read with other symbols is written with A, B, C.
 */
#include "BoardText.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace g3gen {

namespace {

// Plain ranges instead of isalnum, which depends on the locale and is undefined for negative char
// values.
bool isSymbol(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// Characters that cannot be printed appear as hex, a tab as "byte 0x09". The cast stops a negative
// char from being widened to eight hex digits.
std::string shown(char ch) {
    if (ch >= ' ' && ch < 127) return std::string("'") + ch + "'";
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", static_cast<unsigned char>(ch));
    return buf;
}

struct Fault {
    std::string& error;
    int firstLine;  // of the text in its file, 0-based
    std::nullopt_t at(int line, int column, const std::string& why) const {
        error = "line " + std::to_string(firstLine + line) + ", column " + std::to_string(column) + ": " + why;
        return std::nullopt;
    }
};

std::optional<Board> parseAt(std::string_view text, int firstLine, std::string& error) {
    const Fault fault{error, firstLine};
    std::vector<std::string_view> rows;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(pos, end - pos);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        rows.push_back(row);
        pos = end + 1;
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (rows.empty()) return fault.at(1, 1, "no board: the text is empty");

    // The first row sets the width that the other rows, and the number of rows, are held to.
    const int size = static_cast<int>(rows.front().size());
    // colour is the 0-based index into board.ends; line and column keep the first end point for
    // the message about a missing second one.
    struct Symbol {
        int colour, ends, line, column;
    };
    std::map<char, Symbol> symbols;
    Board board;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        const int line = r + 1;
        if (row.empty()) return fault.at(line, 1, "blank line inside the board");
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const char ch = row[static_cast<std::size_t>(c)];
            if (ch == '.') continue;
            if (!isSymbol(ch)) return fault.at(line, c + 1, "unexpected " + shown(ch) + " (a cell is '.', a letter or a digit)");
            if (c >= size) break;  // reported as a row of the wrong length below
            const int cell = r * size + c;
            auto it = symbols.find(ch);
            if (it == symbols.end()) {
                if (board.colours() == kMaxColours)
                    return fault.at(line, c + 1, "'" + std::string(1, ch) + "' is colour " + std::to_string(kMaxColours + 1) +
                                                     "; a board has at most " + std::to_string(kMaxColours));
                // The colour number is taken before the push below, so it equals the index of the
                // new entry.
                symbols[ch] = {board.colours(), 1, line, c + 1};
                // The -1 marks a missing partner; the check for lone colours keeps it out of any
                // returned board.
                board.ends.push_back({cell, -1});
            } else if (++it->second.ends > 2) {
                return fault.at(line, c + 1, "a third end point of colour '" + std::string(1, ch) + "'");
            } else {
                board.ends[static_cast<std::size_t>(it->second.colour)][1] = cell;
            }
        }
        if (static_cast<int>(row.size()) != size)
            return fault.at(line, std::min(static_cast<int>(row.size()), size) + 1,
                            "row of " + std::to_string(row.size()) + " cells; the first row has " + std::to_string(size));
    }
    if (static_cast<int>(rows.size()) != size)
        return fault.at(static_cast<int>(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(size))) + 1, 1,
                        std::to_string(rows.size()) + " rows of " + std::to_string(size) + " cells; a board is square");
    if (size < 2 || size > kMaxSize)
        return fault.at(1, 1, "a " + std::to_string(size) + " x " + std::to_string(size) + " board; sizes are 2 x 2 to " +
                                  std::to_string(kMaxSize) + " x " + std::to_string(kMaxSize));
    const Symbol* lone = nullptr;  // the first in reading order
    char loneSymbol = 0;
    // The map runs in character order, so the lowest colour number picks the symbol that came
    // first on the board.
    for (const auto& [ch, s] : symbols)
        if (s.ends == 1 && (!lone || s.colour < lone->colour)) lone = &s, loneSymbol = ch;
    if (lone) return fault.at(lone->line, lone->column, "colour '" + std::string(1, loneSymbol) + "' has only one end point");
    if (symbols.empty()) return fault.at(1, 1, "no end points");
    board.size = size;
    return board;
}

bool blank(std::string_view line) { return line.empty() || line == "\r"; }

}  // namespace

std::optional<Board> parseBoardText(std::string_view text, std::string& error) { return parseAt(text, 0, error); }

std::optional<std::vector<Board>> parseBoardTexts(std::string_view text, std::string& error) {
    std::vector<Board> boards;
    std::size_t blockStart = std::string_view::npos;
    int line = 0, blockLine = 0;
    // Parses the open block, if there is one, and closes it. False means error is set; with no
    // open block it does nothing, so repeated blank lines are harmless.
    auto finish = [&](std::size_t end) {
        if (blockStart == std::string_view::npos) return true;
        auto b = parseAt(text.substr(blockStart, end - blockStart), blockLine, error);
        blockStart = std::string_view::npos;
        if (!b) return false;
        boards.push_back(std::move(*b));
        return true;
    };
    for (std::size_t pos = 0; pos < text.size(); ++line) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        if (blank(text.substr(pos, end - pos))) {
            if (!finish(pos)) return std::nullopt;
        } else if (blockStart == std::string_view::npos) {
            blockStart = pos;
            blockLine = line;
        }
        pos = end + 1;
    }
    // The last block may have no blank line after it to close it.
    if (!finish(text.size())) return std::nullopt;
    if (boards.empty()) {
        error = "line 1, column 1: no board: the text is empty";
        return std::nullopt;
    }
    return boards;
}

std::string boardText(const Board& board) {
    std::string out;
    // Colour 0 becomes 'A' and colour 25 'Z', so the board may have at most 26 colours.
    std::vector<char> cells(static_cast<std::size_t>(board.size * board.size), '.');
    for (int k = 0; k < board.colours(); ++k)
        for (int cell : board.ends[static_cast<std::size_t>(k)]) cells[static_cast<std::size_t>(cell)] = static_cast<char>('A' + k);
    for (int r = 0; r < board.size; ++r) {
        out.append(cells.begin() + r * board.size, cells.begin() + (r + 1) * board.size);
        out += '\n';
    }
    return out;
}

}  // namespace g3gen
