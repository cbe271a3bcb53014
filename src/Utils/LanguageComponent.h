#pragma once
// Shows a keyed text in the current language on the Text of its object and
// re-renders it whenever the language changes.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace td {

class LanguageComponent final : public engine::Behaviour {
public:
    void start() override;
    void onDestroy() override;

    void SetText(std::string id);  // new key, rendered at once
    void Set();                    // render the key (plus suffix) on the Text
    void TransformLanuage() { Set(); }

    engine::Text* m_text = nullptr;  // the Text of the same object, found at start
    std::string m_id = "TXT_NO_10001";
    std::string m_suffix;
    float m_linespace_ru = 0;       // line spacing while the stored language is Russian
    float m_linespace_en = 0;       // kept for screen descriptions; not read
    // Line spacing for every other language; 0 leaves the Text's own spacing.
    float m_linespace_default = 0;

private:
    engine::EventToken m_token = 0;
};

}  // namespace td
