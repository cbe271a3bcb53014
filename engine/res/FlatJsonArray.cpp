/*
 * Reads a JSON text once from front to back, one object per call of next, and copies no strings:
 * keys and values are views into the caller's text, which must outlive them. The scan methods
 * share the position p_, move it past what they accept and return false at the first doubt, which
 * next turns into Unsure. The position is not restored then, so the scanner is of no further use
 * after that answer. Escapes are checked while scanning but decoded only in assignTo, which relies
 * on that check.
 */
#include "engine/res/FlatJsonArray.h"

#include <cstring>

namespace engine {
namespace {

// One 0x01 and one 0x80 per byte: kOnes times a character repeats it in all eight bytes, and
// kHighs picks out each byte's top bit.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Whether any of the eight bytes of w ends or escapes a plain string: a quote,
// a backslash, a control character or a byte of 0x80 and above.
bool hasStringStop(std::uint64_t w) {
    // Taking 1 from a zero byte borrows and sets its top bit (0x00 becomes 0xFF), while ~x rules
    // out bytes that had the bit already. A borrow can also mark the byte above, but only when a
    // real zero lies below it, so the yes or no answer is exact.
    auto hasZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    // The same trick with 0x20: 0x1F wraps to 0xFF and is marked, 0x41 becomes 0x21 and is not.
    const std::uint64_t below20 = (w - kOnes * 0x20) & ~w & kHighs;
    // The exclusive or turns a byte equal to the sought character into zero.
    return (hasZero(w ^ (kOnes * '"')) | hasZero(w ^ (kOnes * '\\')) | below20 | (w & kHighs)) != 0;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// U+20AC takes the last branch and gives the bytes E2 82 AC.
void appendUtf8(std::string& out, unsigned code) {  // below 0x10000
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kMostDigits = 18;  // every 18-digit number fits an int64

}  // namespace

// Needs a text that scanString accepted: the index runs past each backslash without a bounds
// check, because every escape is known to be complete. Whatever out held before is replaced.
void FlatMember::assignTo(std::string& out) const {
    if (!escaped) {
        out.assign(text);
        return;
    }
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned code = 0;
                // Stops on the fourth digit; the outer loop then steps past it. hexDigit cannot
                // give -1 here, as scanEscape has checked the digits.
                for (int k = 0; k < 4; ++k) code = code * 16 + static_cast<unsigned>(hexDigit(text[++i]));
                appendUtf8(out, code);
                break;
            }
            default: out += c;  // " \ /
        }
    }
}

void FlatArrayScanner::skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

// Moves on only when the character matches, so callers can use it as a test and try something else
// after a false.
bool FlatArrayScanner::eat(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
}

// After the opening quote.
bool FlatArrayScanner::scanString(std::string_view& out, bool& escaped) {
    const char* start = p_;
    escaped = false;
    for (;;) {
        // Skips eight plain bytes at a time. When a word holds a stop, the code below takes a
        // single step and the word test runs again from the new position. memcpy allows the read
        // at any alignment.
        while (end_ - p_ >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p_, 8);
            if (hasStringStop(w)) break;
            p_ += 8;
        }
        if (p_ == end_) return false;
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') break;
        if (c == '\\') {
            escaped = true;
            if (!scanEscape()) return false;
        } else if (c >= 0x80) {
            if (!scanUtf8()) return false;
        } else if (c < 0x20) {
            return false;
        } else {
            ++p_;
        }
    }
    // The view leaves out both quotes; the position then moves past the closing one.
    out = std::string_view(start, static_cast<std::size_t>(p_ - start));
    ++p_;
    return true;
}

// At the backslash. Surrogates (\uD800 to \uDFFF) are left to the full parser.
bool FlatArrayScanner::scanEscape() {
    ++p_;
    if (p_ == end_) return false;
    const char c = *p_++;
    if (c != 'u') return std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos;
    int code = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
        if (p_ == end_) return false;
        const int digit = hexDigit(*p_);
        if (digit < 0) return false;
        code = code * 16 + digit;
    }
    return code < 0xD800 || code > 0xDFFF;
}

// At a byte of 0x80 or above: one well-formed UTF-8 sequence.
bool FlatArrayScanner::scanUtf8() {
    const auto lead = static_cast<unsigned char>(*p_);
    int more = 0;
    // The narrower ranges keep out overlong forms (after E0 and F0), surrogates (after ED) and
    // code points above U+10FFFF (after F4). Leads C0 and C1 could only start overlong forms and
    // are refused below.
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return false;
    }
    // The lead and all following bytes must be there: with two bytes left, a sequence of three
    // (more is 2) fails.
    if (end_ - p_ <= more) return false;
    for (int i = 1; i <= more; ++i) {
        const auto c = static_cast<unsigned char>(p_[i]);
        if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF)) return false;
    }
    p_ += more + 1;
    return true;
}

bool FlatArrayScanner::scanInteger(std::int64_t& out) {
    const bool negative = eat('-');
    if (p_ == end_ || !isDigit(*p_)) return false;
    std::int64_t value = 0;
    // A zero must stand alone: in "01" the 1 remains and is refused by the check after the digits.
    if (*p_ == '0') {
        ++p_;
    } else {
        for (int digits = 0; p_ != end_ && isDigit(*p_); ++p_) {
            // Tested before the digit is added, so value cannot overflow and its negation is in
            // range too.
            if (++digits > kMostDigits) return false;
            value = value * 10 + (*p_ - '0');
        }
    }
    // A fraction, an exponent or a digit after a leading zero.
    if (p_ != end_ && (isDigit(*p_) || *p_ == '.' || *p_ == 'e' || *p_ == 'E')) return false;
    out = negative ? -value : value;
    return true;
}

// Which word it was is not recorded; the member only gets the kind Literal. In "nullx" the word is
// accepted here, but next then finds neither a comma nor a brace and answers Unsure.
bool FlatArrayScanner::scanLiteral() {
    for (std::string_view word : {"true", "false", "null"}) {
        if (static_cast<std::size_t>(end_ - p_) >= word.size() && std::memcmp(p_, word.data(), word.size()) == 0) {
            p_ += word.size();
            return true;
        }
    }
    return false;
}

bool FlatArrayScanner::scanValue(FlatMember& m) {
    if (p_ == end_) return false;
    if (eat('"')) {
        m.kind = FlatMember::Kind::String;
        return scanString(m.text, m.escaped);
    }
    if (*p_ == '-' || isDigit(*p_)) {
        m.kind = FlatMember::Kind::Integer;
        return scanInteger(m.integer);
    }
    // Whatever starts neither a string nor a number comes here, so a nested object or array fails
    // in scanLiteral.
    m.kind = FlatMember::Kind::Literal;
    return scanLiteral();
}

FlatArrayScanner::Step FlatArrayScanner::finish() {
    skipSpace();
    return p_ == end_ ? Step::End : Step::Unsure;
}

// On Unsure, members may hold the first part of an object and should not be used. A repeated key
// is kept as two members. Calling again after End gives Unsure.
FlatArrayScanner::Step FlatArrayScanner::next(std::vector<FlatMember>& members) {
    members.clear();
    skipSpace();
    // Only the first call expects the opening bracket; later calls start right behind an object,
    // where a comma or the closing bracket must follow.
    if (!started_) {
        if (!eat('[')) return Step::Unsure;
        started_ = true;
        skipSpace();
        if (eat(']')) return finish();
    } else {
        if (eat(']')) return finish();
        if (!eat(',')) return Step::Unsure;
        skipSpace();
    }
    // Also refuses a trailing comma: in "[{},]" a bracket stands where an object must begin.
    if (!eat('{')) return Step::Unsure;
    skipSpace();
    if (eat('}')) return Step::Object;
    for (;;) {
        FlatMember m;
        bool keyEscaped = false;
        // A key is handed out as a raw view with no flag for escapes, so an escaped key could not
        // be told from a plain one.
        if (!eat('"') || !scanString(m.key, keyEscaped) || keyEscaped) return Step::Unsure;
        skipSpace();
        if (!eat(':')) return Step::Unsure;
        skipSpace();
        if (!scanValue(m)) return Step::Unsure;
        members.push_back(m);
        skipSpace();
        if (eat('}')) return Step::Object;
        if (!eat(',')) return Step::Unsure;
        skipSpace();
    }
}

}  // namespace engine
