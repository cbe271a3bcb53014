#include "engine/render/TextLayout.h"

#include <algorithm>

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
        // The lead byte's high bits give the number of bytes that follow: 0xE2 >> 4 is 14, so two.
        // A stray continuation byte, or 0xF8 and above, gives 0 and is invalid.
        std::size_t extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
        bool ok = extra > 0 && i + extra < s.size();
        // Keeps the lead byte's payload, 5, 4 or 3 bits. E2 82 AC starts as 2, becomes 0x82 and
        // ends as 0x20AC.
        char32_t cp = c & (0x3F >> extra);
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still read.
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

bool TextLayout::noLineStart(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"!),.:;?]}%\u00BB\u2013\u2014\u2019\u201D\u2025\u2026\u203C\u2047\u2048\u2049"
        U"、。〃々〉》」』】〕〗〙〛〜〞〟゛゜ゝゞ・ーヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"！％），．：；？］｝～｠｡｣､";
    return kSet.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF);  // small katakana
}

bool TextLayout::noLineEnd(char32_t c) {
    static constexpr std::u32string_view kSet = U"([{\u00AB\u2018\u201C〈《「『【〔〖〘〚〝（［｛｟｢";
    return kSet.find(c) != std::u32string_view::npos;
}

bool TextLayout::closesPhrase(char32_t c) {
    static constexpr std::u32string_view kSet = U"、。，．！？：；）」』】〕〗〙〛〉》〟…‥！），．：；？］｝｠｡｣､";
    return kSet.find(c) != std::u32string_view::npos;
}

namespace {

// Pieces: a word with its trailing spaces, or one wide character;
// punctuation that may not start a line joins the piece before it, and a
// piece ending in an opening bracket takes the piece after it. Phrases: the
// pieces between the places a line should break, which are after spaces, at
// phrase marks, after Chinese and Japanese closing punctuation and before
// their opening brackets. A phrase wider than a line is broken between its
// pieces.
using Phrase = std::vector<std::u32string>;

std::vector<Phrase> phrases(const std::u32string& para) {
    struct Raw {
        std::u32string piece;
        bool marked = false;  // a phrase mark stands before it
    };
    std::vector<Raw> raw;
    std::u32string cur;
    bool marked = false;
    auto flush = [&] {
        if (cur.empty()) return;
        raw.push_back({std::move(cur), marked});
        cur.clear();
        marked = false;
    };
    for (char32_t c : para) {
        if (c == TextLayout::kPhraseMark) {
            flush();
            marked = true;
            continue;
        }
        if (TextLayout::breaksAnywhere(c)) {
            flush();
            cur.push_back(c);
            flush();
            continue;
        }
        if (c != U' ' && !cur.empty() && cur.back() == U' ') flush();
        cur.push_back(c);
    }
    flush();

    std::vector<Raw> pieces;
    for (Raw& r : raw) {
        if (!pieces.empty() && (TextLayout::noLineStart(r.piece.front()) || TextLayout::noLineEnd(pieces.back().piece.back())))
            pieces.back().piece += r.piece;
        else
            pieces.push_back(std::move(r));
    }

    std::vector<Phrase> out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::u32string& p = pieces[i].piece;
        const bool opens = TextLayout::noLineEnd(p.front()) && TextLayout::breaksAnywhere(p.front());
        if (i == 0 || pieces[i].marked || opens) {
            out.emplace_back();
        } else {
            const char32_t last = pieces[i - 1].piece.back();
            if (last == U' ' || TextLayout::closesPhrase(last)) out.emplace_back();
        }
        out.back().push_back(p);
    }
    return out;
}

std::u32string trimEnd(std::u32string s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return s;
}

std::u32string withoutMarks(std::u32string s) {
    std::erase(s, TextLayout::kPhraseMark);
    return s;
}

}  // namespace

std::vector<std::u32string> TextLayout::lines(const std::u32string& text, bool wrap, float maxWidth, const Measure& measure,
                                              bool* cut) {
    std::vector<std::u32string> out;
    if (cut) *cut = false;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find(U'\n', start);
        std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        if (!wrap || maxWidth <= 0) {
            out.push_back(withoutMarks(std::move(para)));
        } else {
            std::u32string line;
            auto fits = [&](const std::u32string& s) { return measure(trimEnd(s)) <= maxWidth; };
            // Adds a unit to the line, or starts the next line with it; a
            // unit too wide on its own is cut between characters.
            auto place = [&](const std::u32string& unit) {
                if (line.empty() || fits(line + unit)) {
                    line += unit;
                } else {
                    out.push_back(trimEnd(line));
                    line = unit;
                }
                while (line.size() > 1 && !fits(line)) {
                    if (cut) *cut = true;
                    std::size_t fit = 1;
                    while (fit < line.size() && measure(line.substr(0, fit + 1)) <= maxWidth) ++fit;
                    out.push_back(line.substr(0, fit));
                    line.erase(0, fit);
                }
            };
            for (const Phrase& phrase : phrases(para)) {
                std::u32string whole;
                for (const auto& p : phrase) whole += p;
                if (phrase.size() == 1 || fits(whole)) {
                    place(whole);
                } else {
                    // Too wide for a line of its own: broken between its pieces, from where the line stands.
                    if (cut) *cut = true;
                    for (const auto& p : phrase) place(p);
                }
            }
            out.push_back(trimEnd(line));
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return out;
}

TextLayout::Fitted TextLayout::fit(const std::u32string& text, float boxWidth, float boxHeight, int size, int minSize,
                                   bool wrap, const Metrics& metrics) {
    // The minimum is brought into 1 to size: a minimum of 30 for size 20 becomes 20.
    minSize = std::clamp(minSize, 1, std::max(1, size));
    auto at = [&](int s, bool wrapLines) {
        Fitted f;
        f.size = s;
        auto width = [&](const std::u32string& l) { return metrics.width(l, s); };
        f.lines = lines(text, wrapLines, boxWidth, width, &f.cut);
        float widest = 0;
        for (const auto& l : f.lines) widest = std::max(widest, width(l));
        // A cut word counts as not fitting, so a smaller size is preferred to splitting it.
        f.fits = !f.cut && widest <= boxWidth && height(f.lines.size(), s, metrics.lineSkip(s)) <= boxHeight;
        return f;
    };
    if (boxWidth <= 0 || boxHeight <= 0) {  // no box to fit
        Fitted f = at(size, false);
        f.fits = true;
        return f;
    }
    // One-line texts shrink first and wrap only when the minimum size is still too wide.
    for (bool wrapLines : {wrap, true}) {
        if (Fitted f = at(size, wrapLines); f.fits) return f;
        Fitted best = at(minSize, wrapLines);
        if (best.fits) {
            // The largest fitting size; a text that fits at a size fits at every smaller one.
            int lo = minSize, hi = size;
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                Fitted f = at(mid, wrapLines);
                if (f.fits) {
                    lo = mid;
                    best = std::move(f);
                } else {
                    hi = mid;
                }
            }
            return best;
        }
        // With wrapping asked for, the second round would only repeat the first.
        if (wrap) break;
    }
    // Reached only after the wrapped layout failed at the minimum size, so fits is false in this
    // result.
    return at(minSize, true);
}

}  // namespace engine
