#include "engine/render/TextLayout.h"

namespace engine {

std::u32string TextLayout::decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
        bool ok = extra > 0 && i + extra < s.size();
        char32_t cp = c & (0x3F >> extra);
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string TextLayout::encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool TextLayout::breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)      // CJK radicals, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)   // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)   // full-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

// Break units: a word with its trailing spaces, or one wide character.
std::vector<std::u32string> units(const std::u32string& para) {
    std::vector<std::u32string> out;
    std::u32string cur;
    for (char32_t c : para) {
        if (TextLayout::breaksAnywhere(c)) {
            if (!cur.empty()) out.push_back(std::move(cur));
            cur.clear();
            out.push_back(std::u32string(1, c));
            continue;
        }
        if (c != U' ' && !cur.empty() && cur.back() == U' ') {
            out.push_back(std::move(cur));
            cur.clear();
        }
        cur.push_back(c);
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

std::u32string trimEnd(std::u32string s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return s;
}

}  // namespace

std::vector<std::u32string> TextLayout::lines(const std::u32string& text, bool wrap, float maxWidth, const Measure& measure) {
    std::vector<std::u32string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find(U'\n', start);
        std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        if (!wrap || maxWidth <= 0) {
            out.push_back(para);
        } else {
            std::u32string line;
            for (std::u32string& unit : units(para)) {
                std::u32string candidate = line + unit;
                if (line.empty() || measure(trimEnd(candidate)) <= maxWidth) {
                    line = std::move(candidate);
                } else {
                    out.push_back(trimEnd(line));
                    line = std::move(unit);
                }
                // A unit too wide on its own is cut between characters.
                while (line.size() > 1 && measure(trimEnd(line)) > maxWidth) {
                    std::size_t fit = 1;
                    while (fit < line.size() && measure(line.substr(0, fit + 1)) <= maxWidth) ++fit;
                    out.push_back(line.substr(0, fit));
                    line.erase(0, fit);
                }
            }
            out.push_back(trimEnd(line));
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace engine
