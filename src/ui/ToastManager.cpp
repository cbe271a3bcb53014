#include "ui/ToastManager.h"

#include <algorithm>
#include <limits>

#include "Utils/Language.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "ui/DialogManager.h"
#include "ui/Toast.h"

namespace td {

void ToastManager::awake() { m_instance = this; }

void ToastManager::onDestroy() {
    if (m_instance == this) m_instance = nullptr;
}

void ToastManager::Show(const std::string& msg, bool isID) {
    ToastManager* self = m_instance;
    if (!self) return;
    self->CreatToast(isID ? Language::GetInstance().GetText(msg) : msg);
    self->ToastMove(0.2f);
}

void ToastManager::CreatToast(const std::string& str) {
    engine::Node* parent = m_parent.get();
    if (!parent) parent = &node();
    engine::Node* obj = engine::Prefabs::instantiate(ToastTemplate, *parent);
    if (!obj) return;
    Toast* toast = obj->get<Toast>();
    if (!toast) return;
    engine::NodeHandle h = obj->handle();
    ToastList.insert(ToastList.begin(), h);
    engine::NodeHandle managerNode = nodeHandle();
    toast->InitToast(str, [managerNode, h] {
        if (!managerNode.valid() || !m_instance) return;
        auto& list = m_instance->ToastList;
        list.erase(std::remove(list.begin(), list.end(), h), list.end());
    });
}

// Each toast stands 10 units above the one below it, the newest 10 units
// plus its own height above the container (so toasts of one line take
// slots of their height and 10). An older toast pushed up over an open
// dialog would cover its buttons: it goes at once instead. The newest always
// shows.
void ToastManager::ToastMove(float speed) {
    float ceiling = std::numeric_limits<float>::infinity();
    if (DialogManager* dm = DialogManager::GetInstance())
        if (engine::Node* dialog = dm->Top()) ceiling = dialog->worldPosition().y - dialog->size().y / 2;
    engine::Node* parent = m_parent.get();
    if (!parent) parent = &node();
    const float base = parent->worldPosition().y;
    float y = 0, below = 0;  // the centre and the half height of the toast below
    bool newest = true;
    for (engine::NodeHandle h : ToastList) {
        engine::Node* n = h.get();
        Toast* t = n ? n->get<Toast>() : nullptr;
        if (!t) continue;
        const float half = t->Height() / 2;
        y = newest ? 2 * half + 10 : y + below + 10 + half;
        below = half;
        if (!newest && base + y + half > ceiling) t->FadeNow(speed);
        else t->Move(speed, y);
        newest = false;
    }
}

}  // namespace td
