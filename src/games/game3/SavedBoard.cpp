/*
 * Turns a board of game 3 into one text and back, in two layers. Text and Parse handle the outer
 * record of seven fields, while LinesOf and Apply translate between the cells' links and the
 * letters. Parse checks only the form of the record, so letters it accepts can still be refused by
 * Apply, which judges them against a real board. Apply therefore needs cells whose end points are
 * already in place.
 */
#include "games/game3/SavedBoard.h"

#include "GameManager/StoreText.h"

namespace td {
namespace {

constexpr char kFieldSep = ';';
constexpr char kListSep = ',';

// The cell before `i` named by its letter, -1 for none, -2 for a letter that
// names no cell of the board.
int before(char letter, int i, int rows, int cols) {
    const int r = i / cols, c = i % cols;
    switch (letter) {
        case '.': return -1;
        case 'u': return r > 0 ? i - cols : -2;
        case 'd': return r + 1 < rows ? i + cols : -2;
        // The column check stops a link from wrapping round the edge: with 5 columns, 'l' at cell
        // 5 gives -2, not cell 4 at the end of the row above.
        case 'l': return c > 0 ? i - 1 : -2;
        case 'r': return c + 1 < cols ? i + 1 : -2;
        default: return -2;
    }
}

}  // namespace

std::string SavedBoard::Text() const {
    std::string undoText;
    for (std::size_t i = 0; i < undo.size(); ++i) undoText += (i ? "," : "") + undo[i];
    // The order of the fields must match the indexes in Parse. Nothing is escaped, so no field may
    // contain a semicolon.
    return board + kFieldSep + std::to_string(guide) + kFieldSep + (won ? "1" : "0") + kFieldSep + std::to_string(paid) +
           kFieldSep + StoreText::JoinInts(hinted) + kFieldSep + lines + kFieldSep + undoText;
}

std::optional<SavedBoard> SavedBoard::Parse(std::string_view text) {
    const std::vector<std::string> f = StoreText::Split(text, kFieldSep);
    if (f.size() != 7 || f[0].empty()) return std::nullopt;
    SavedBoard s;
    s.board = f[0];
    const auto guide = StoreText::ParseInt(f[1]);
    const auto won = StoreText::ParseInt(f[2]);
    const auto paid = StoreText::ParseInt(f[3]);
    if (!guide || !won || (*won != 0 && *won != 1) || !paid || *paid < 0) return std::nullopt;
    s.guide = *guide;
    s.won = *won == 1;
    s.paid = *paid;
    if (!f[4].empty()) {
        const auto hinted = StoreText::ParseIntList(f[4]);
        if (!hinted) return std::nullopt;
        s.hinted = *hinted;
    }
    s.lines = f[5];
    if (!f[6].empty()) s.undo = StoreText::Split(f[6], kListSep);
    if (s.undo.size() > MAX_UNDO) return std::nullopt;
    // Undo entries describe the same board as the current lines, so a different length means a
    // damaged text.
    for (const std::string& u : s.undo)
        if (u.size() != s.lines.size()) return std::nullopt;
    return s;
}

std::string SavedBoard::LinesOf(const Cells& cells) {
    std::string out;
    const int rows = static_cast<int>(cells.size());
    for (int r = 0; r < rows; ++r) {
        const int cols = static_cast<int>(cells[r].size());
        for (int c = 0; c < cols; ++c) {
            const Color_Node& n = cells[r][c];
            const int i = n.index;
            char letter = '.';
            // With 5 columns, cell 7 whose per is 2 gets 'u', since 7 - 5 = 2. A cell whose per is
            // its own index matches no side and keeps the dot.
            if (n.per == i - cols && r > 0) letter = 'u';
            else if (n.per == i + cols && r + 1 < rows) letter = 'd';
            else if (n.per == i - 1 && c > 0) letter = 'l';
            else if (n.per == i + 1 && c + 1 < cols) letter = 'r';
            out += letter;
        }
    }
    return out;
}

bool SavedBoard::Apply(std::string_view lines, Cells& cells) {
    const int rows = static_cast<int>(cells.size());
    const int cols = rows ? static_cast<int>(cells[0].size()) : 0;
    const int n = rows * cols;
    if (n == 0 || static_cast<int>(lines.size()) != n) return false;
    const auto cell = [&](int i) -> const Color_Node& { return cells[i / cols][i % cols]; };
    // Links are gathered here first, with -1 for none, so that a refusal further down leaves the
    // cells untouched.
    std::vector<int> per(n, -1), next(n, -1);
    // On a board of one row and three cells, ".ll" gives next[0] = 1 and next[1] = 2, so the walk
    // below starts at cell 0.
    for (int i = 0; i < n; ++i) {
        const int b = before(lines[i], i, rows, cols);
        if (b == -2) return false;
        if (b == -1) continue;
        if (next[b] != -1) return false;  // two cells after the same one
        per[i] = b;
        next[b] = i;
    }
    // Each line runs from an end point (its head) through free cells and ends
    // on a free cell or on the other end point of its colour; one line a colour.
    std::vector<int> colour(n, 0);
    std::vector<bool> lined(n, false);
    std::vector<bool> colourHasLine;
    for (int head = 0; head < n; ++head) {
        // A head has a cell after it but none before it; a cell with neither is on no line and is
        // skipped.
        if (per[head] != -1 || next[head] == -1) continue;
        const Color_Node& h = cell(head);
        if (h.type != Node_type::TARGET || h.color <= 0) return false;
        if (static_cast<int>(colourHasLine.size()) <= h.color) colourHasLine.resize(h.color + 1, false);
        if (colourHasLine[h.color]) return false;
        colourHasLine[h.color] = true;
        lined[head] = true;
        int steps = 0;
        for (int i = next[head]; i != -1; i = next[i]) {
            if (++steps > n || lined[i]) return false;
            const Color_Node& c = cell(i);
            // An end point met on the way must share the head's colour and be the last cell, so no
            // line runs through one.
            if (c.type == Node_type::TARGET && (c.color != h.color || next[i] != -1)) return false;
            lined[i] = true;
            colour[i] = h.color;
        }
    }
    for (int i = 0; i < n; ++i)
        if (per[i] != -1 && !lined[i]) return false;  // a loop, reached from no end point

    for (int i = 0; i < n; ++i) {
        Color_Node& c = cells[i / cols][i % cols];
        c.per = per[i] == -1 ? i : per[i];
        c.next = next[i] == -1 ? i : next[i];
        // End points take the new links but keep their own type and colour; the other cells get
        // both from the line, or are emptied.
        if (c.type == Node_type::TARGET) continue;
        c.type = lined[i] ? Node_type::SEGMENT : Node_type::NONE;
        c.color = lined[i] ? colour[i] : 0;
    }
    return true;
}

}  // namespace td
