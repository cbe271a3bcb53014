#pragma once
// Short messages that need no answer. Each new toast enters at slot 1 and
// pushes the older ones up one slot; each fades out on its own.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class ToastManager : public engine::Behaviour {
public:
    static constexpr const char* kToastPrefab = "Prefabs/toast";
    static inline ToastManager* m_instance = nullptr;
    static ToastManager* GetInstance() { return m_instance; }

    void awake() override;
    void onDestroy() override;

    // isID: msg is a localisation key.
    static void Show(const std::string& msg, bool isID);
    void CreatToast(const std::string& str);
    void ToastMove(float speed);

    std::string ToastTemplate = kToastPrefab;
    std::vector<engine::NodeHandle> ToastList;  // index 0 = newest
    engine::NodeHandle m_parent;
};

}  // namespace td
