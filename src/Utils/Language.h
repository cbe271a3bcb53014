#pragma once
// The current language, its font and the look-up of keyed texts. Language ids
// are the platform's system-language codes (6/40 Chinese simplified, 41 Chinese
// traditional, 10 English, 20 Indonesian, 22 Japanese, 28 Portuguese,
// 30 Russian); any other code reads English.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace td {

struct TLanguage;

class Language {
public:
    static constexpr int ZH = 6;
    static constexpr int EN = 10;
    static constexpr int ID = 20;
    static constexpr int JP = 22;
    static constexpr int PT = 28;
    static constexpr int RU = 30;
    static constexpr int ZH_CN = 40;
    static constexpr int ZH_TW = 41;

    // Created on first use with English, then Init().
    static Language& GetInstance();

    void Init();  // start language from the stored choice or the device, and its font
    // The text of `id` in the current language; "ERROR NO " + id when the key is unknown.
    std::string GetText(std::string_view id) const;
    // format with "{0}", "{1}", ... replaced by values (the placeholders a
    // text of the table carries, in whatever order its language puts them).
    static std::string Fill(std::string format, const std::vector<std::string>& values);
    const std::string& GetFont() const { return m_fonts; }  // font resource path
    // Switches language, stores the choice and re-renders every registered text.
    void Set(int id);
    engine::EventToken AddEvent(std::function<void()> handler) { return m_transformHandle.add(std::move(handler)); }
    void RemoveEvent(engine::EventToken token) { m_transformHandle.remove(token); }
    std::string LoadFont() const;
    // The current language as a BCP 47 tag ("zh-Hans", "ja", ...): texts are
    // drawn in the face of the font made for it.
    const char* Tag() const;
    // Gives a text the current language's font and tag.
    void ApplyFont(engine::Text& text) const;

    int Id() const { return m_id; }
    void Id(int id) { m_id = id; }

    // The stored choice, or the device language when none is stored.
    static int StoredId();

    static void ResetForTests();

private:
    static const std::string& column(const TLanguage& row, int id);

    int m_id = EN;
    std::string m_fonts;
    engine::Event<> m_transformHandle;
    static inline std::unique_ptr<Language> m_instance;
};

}  // namespace td
