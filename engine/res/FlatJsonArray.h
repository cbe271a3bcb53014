#pragma once
// A quick reader for the one shape every config table has: a JSON array of
// flat objects whose members are integers or strings. It takes only what it
// is sure of and answers Unsure on anything else (a \u escape of a surrogate,
// an escape in a key, a control character or malformed UTF-8 in a string,
// nested values, fractions, exponents, integers of 19 digits or more, a
// syntax error, trailing text), so that the caller can
// hand such a text to the full JSON parser, which then gives its own result
// and error messages.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One member of an object as the scanner found it.
struct FlatMember {
    enum class Kind : std::uint8_t { Integer, String, Literal };  // Literal: true, false or null
    std::string_view key;
    Kind kind = Kind::Literal;
    std::int64_t integer = 0;  // Kind::Integer
    std::string_view text;     // Kind::String: the characters between the quotes
    bool escaped = false;      // whether text holds escapes

    // The string's value: text with its escapes decoded.
    void assignTo(std::string& out) const;
};

class FlatArrayScanner {
public:
    enum class Step { Object, End, Unsure };

    explicit FlatArrayScanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Reads the next object of the array into `members` (in text order).
    // End: the array closed and only whitespace follows it.
    Step next(std::vector<FlatMember>& members);

private:
    void skipSpace();
    bool eat(char c);
    bool scanString(std::string_view& out, bool& escaped);
    bool scanEscape();
    bool scanUtf8();
    bool scanInteger(std::int64_t& out);
    bool scanLiteral();
    bool scanValue(FlatMember& m);
    Step finish();

    const char* p_;
    const char* end_;
    bool started_ = false;
};

}  // namespace engine
