#pragma once
// The one modal dialog stack: every dialog is opened on top of its own mask
// copy, pops in, and is closed strictly last-in-first-out. Closing destroys
// the mask copy and the dialog with it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Node;
}

namespace td {

struct DialogData {
    engine::NodeHandle parent;  // the mask copy; owns the dialog
    engine::NodeHandle child;   // the dialog's own object
    bool isIgnoreBack = false;
};

class DialogManager : public engine::Behaviour {
public:
    static constexpr const char* kMaskPrefab = "Prefabs/dialog_mask";
    static inline DialogManager* Instance = nullptr;
    static DialogManager* GetInstance() { return Instance; }

    void awake() override;
    void onDestroy() override;

    // Builds a dialog resource where show() can pick it up (under the stack's
    // container); null when the resource or the stack does not exist.
    engine::Node* Create(std::string_view path);
    void show(engine::Node& obj, bool isIgnoreBack);
    void Close(const std::function<void()>& callfunc);
    bool IsShow() const { return !m_childs.empty(); }
    bool isIgnoreBack() const { return !m_childs.empty() && m_childs.back().isIgnoreBack; }
    // The dialog object on top, or null.
    engine::Node* Top() const;

    std::vector<DialogData> m_childs;  // back() is the top
    std::string m_template_mask = kMaskPrefab;
    engine::NodeHandle m_parent;
};

}  // namespace td
