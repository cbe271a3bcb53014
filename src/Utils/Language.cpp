/*
 * Holds the current language id and derives from it the text column, the font path and the
 * language tag. GetInstance starts it from the stored choice or the device language; Set changes
 * it later and then wakes the listeners, which can fetch their texts and call ApplyFont again. Ids
 * without a case of their own fall back to English texts and tag.
 */
#include "Utils/Language.h"

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "engine/core/Platform.h"
#include "engine/core/Services.h"
#include "engine/scene/Text.h"
#include "engine/store/KeyValueStore.h"

namespace td {

Language& Language::GetInstance() {
    if (!m_instance) {
        m_instance = std::make_unique<Language>();
        m_instance->Init();
    }
    return *m_instance;
}

void Language::ResetForTests() { m_instance.reset(); }

int Language::StoredId() {
    const engine::Platform* platform = engine::services().platform;
    const int device = platform ? platform->systemLanguage() : EN;
    const engine::KeyValueStore* store = engine::services().store;
    // The device language serves only as the default here and is not written, so without a stored
    // choice a changed device language takes effect at the next Init.
    return store ? store->getInt(Constant::LOCAL_DATA_LANGUAGE_ID, device) : device;
}

void Language::Init() {
    // Every language the game offers starts as itself; Chinese (6) reads as
    // simplified Chinese and anything else as English. The stored value stays.
    switch (int v = StoredId()) {
        case ZH:
        case ZH_CN: m_id = ZH_CN; break;
        case ZH_TW:
        case ID:
        case JP:
        case PT:
        case RU: m_id = v; break;
        default: m_id = EN; break;
    }
    m_fonts = LoadFont();
}

const std::string& Language::column(const TLanguage& row, int id) {
    switch (id) {
        case ZH:
        case ZH_CN: return row.L_ZH_CN;
        case ZH_TW: return row.L_ZH_TW;
        case ID: return row.L_ID;
        case JP: return row.L_JP;
        case PT: return row.L_PT;
        case RU: return row.L_RU;
        default: return row.L_EN;
    }
}

std::string Language::Fill(std::string format, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted value, so a value that holds its own mark, such
        // as "{0}" for {0}, cannot loop for ever. With values 3 and 10, "{0} of {1}" becomes "3 of
        // 10".
        for (auto at = format.find(mark); at != std::string::npos; at = format.find(mark, at + values[i].size()))
            format.replace(at, mark.size(), values[i]);
    }
    return format;
}

std::string Language::GetText(std::string_view id) const {
    const TLanguage* row = Configs::TLanguages.find(id);
    if (!row) return "ERROR NO " + std::string(id);
    return column(*row, m_id);
}

void Language::Set(int id) {
    m_id = id;
    m_fonts = LoadFont();
    if (engine::KeyValueStore* store = engine::services().store) store->setInt(Constant::LOCAL_DATA_LANGUAGE_ID, id);
    // Emitted last, so that listeners calling GetText or ApplyFont already see the new id and
    // font.
    m_transformHandle.emit();
}

std::string Language::LoadFont() const { return m_id == RU ? "font/font_ru" : "font/font_common"; }

const char* Language::Tag() const {
    switch (m_id) {
        case ZH:
        case ZH_CN: return "zh-Hans";
        case ZH_TW: return "zh-Hant";
        case ID: return "id";
        case JP: return "ja";
        case PT: return "pt-BR";
        case RU: return "ru";
        default: return "en";
    }
}

void Language::ApplyFont(engine::Text& text) const {
    text.setFont(m_fonts);
    text.setLanguage(Tag());
}

}  // namespace td
