/*
 * Opens and closes modal windows as pairs of mask and dialog kept in m_childs. Create only builds
 * the dialog; show then moves it under a fresh mask, starts the pop-in and pushes the pair. Both
 * forms of Close find an index and leave the rest to CloseAt, which removes the pair before it
 * destroys the mask.
 */
#include "ui/DialogManager.h"

#include "GameManager/AudioManager.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/Utils.h"

namespace td {

void DialogManager::awake() {
    Instance = this;
    // The day change asks for the sign-in window, which opens on this stack.
    GlobalEventHandle::DoShowLoginRewards.add(this, 0, [] { Utils::ShowLoginRewards(); });
}

void DialogManager::onDestroy() {
    GlobalEventHandle::DoShowLoginRewards.removeAll(this);
    // Another manager may have woken since and taken Instance; that one must stay.
    if (Instance == this) Instance = nullptr;
}

engine::Node* DialogManager::Create(std::string_view path) {
    engine::Node* parent = m_parent.get();
    if (!parent) parent = &node();
    return engine::Prefabs::instantiate(path, *parent);
}

void DialogManager::show(engine::Node& obj, bool ignoreBack) {
    engine::Node* parent = m_parent.get();
    if (!parent) parent = &node();
    engine::Node* mask = engine::Prefabs::instantiate(m_template_mask, *parent);
    // Without the mask resource a bare node stands in, so the dialog still has an owner for
    // CloseAt to destroy.
    if (!mask) mask = &parent->addChild("dialog_mask");
    mask->setPosition({0, 0});
    obj.setParent(*mask, false);
    obj.setScale(0.5f);
    auto s = engine::tween::sequence();
    s.append(engine::tween::scaleTo(obj, 1.1f, 0.2f));
    s.append(engine::tween::scaleTo(obj, 1.0f, 0.1f).ease(engine::Ease::InOutBack));
    // Tied to the mask, not to the dialog it scales; CloseAt kills the tweens of both.
    s.setTarget(*mask);
    m_childs.push_back({mask->handle(), obj.handle(), ignoreBack});
    AudioManager::Play("sound_eff_popup");
}

void DialogManager::Close(const std::function<void()>& callfunc) {
    if (!m_childs.empty()) CloseAt(m_childs.size() - 1, callfunc);
}

void DialogManager::Close(const engine::Node& dialog, const std::function<void()>& callfunc) {
    for (std::size_t i = m_childs.size(); i-- > 0;) {
        const engine::Node* mask = m_childs[i].parent.get();
        if (mask && (&dialog == mask || dialog.isDescendantOf(*mask))) {
            CloseAt(i, callfunc);
            return;
        }
    }
}

void DialogManager::CloseAt(std::size_t index, const std::function<void()>& callfunc) {
    std::function<void()> then = callfunc;  // the caller may live in the dialog being closed
    // A copy, since the erase below ends the entry. Erasing first means callfunc finds the stack
    // without this dialog and can open another.
    const DialogData closing = m_childs[index];
    m_childs.erase(m_childs.begin() + static_cast<std::ptrdiff_t>(index));
    if (engine::Node* child = closing.child.get()) engine::tween::kill(*child, false);
    if (engine::Node* mask = closing.parent.get()) {
        engine::tween::kill(*mask, false);
        mask->destroy();
    }
    if (then) then();
}

engine::Node* DialogManager::Top() const { return m_childs.empty() ? nullptr : m_childs.back().child.get(); }

}  // namespace td
