#pragma once
// The one modal dialog stack: every dialog is opened on top of its own mask
// copy and pops in. The back key closes the topmost; a dialog's own buttons
// close that dialog, wherever it stands, never one opened over it meanwhile.
// Closing destroys the mask copy and the dialog with it.
#include <cstddef>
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
    // Closes the topmost dialog, then runs callfunc; nothing at all on an empty stack.
    void Close(const std::function<void()>& callfunc);
    // Closes the open dialog that holds `dialog` (a dialog closing itself),
    // then runs callfunc; nothing at all when no open dialog holds it.
    void Close(const engine::Node& dialog, const std::function<void()>& callfunc = nullptr);
    bool IsShow() const { return !m_childs.empty(); }
    bool isIgnoreBack() const { return !m_childs.empty() && m_childs.back().isIgnoreBack; }
    // The dialog object on top, or null.
    engine::Node* Top() const;

    std::vector<DialogData> m_childs;  // back() is the top
    std::string m_template_mask = kMaskPrefab;
    engine::NodeHandle m_parent;

private:
    void CloseAt(std::size_t index, const std::function<void()>& callfunc);
};

}  // namespace td
