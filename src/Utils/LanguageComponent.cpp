/*
 * Binds a language key to a Text: start finds the Text, renders it and subscribes to language
 * changes, and onDestroy ends the subscription.
 */
#include "Utils/LanguageComponent.h"

#include "Utils/Language.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace td {

void LanguageComponent::start() {
    m_text = node().get<engine::Text>();
    Set();
    m_token = Language::GetInstance().AddEvent([this] { TransformLanuage(); });
}

void LanguageComponent::onDestroy() {
    if (m_token) Language::GetInstance().RemoveEvent(m_token);
    m_token = 0;
}

void LanguageComponent::SetText(std::string id) {
    m_id = std::move(id);
    Set();
}

void LanguageComponent::Set() {
    // Before start there is no Text; SetText then only keeps the key, which start renders.
    if (!m_text) return;
    const Language& lang = Language::GetInstance();
    m_text->setText(lang.GetText(m_id) + m_suffix);
    lang.ApplyFont(*m_text);
    const float spacing = Language::StoredId() == Language::RU ? m_linespace_ru : m_linespace_default;
    if (spacing != 0) m_text->setLineSpacing(spacing);
}

}  // namespace td
