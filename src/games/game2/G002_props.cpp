// The props of the game-2 screen: the bomb (one tile, for a video), the
// hammer (the tapped row and the two above it) and the star (every tile of the
// tapped number), at game 1's prices; the board closes up after them.
#include "games/game2/G002.h"

#include <string>

#include "GameManager/AchiveData.h"
#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/game2/G00201.h"
#include "games/game2/M002.h"
#include "platform/AdsManager.h"
#include "ui/ToastManager.h"

namespace td {

using engine::Node;
using engine::NodeHandle;
namespace tween = engine::tween;

namespace {

int priceOf(int prop) { return Constant::COMMON_CONFIG_PROP[prop - 1]; }

}  // namespace

void G002::OnClickProp(int type) {
    M002& m = *m_model;
    if (type < 1 || type > 3 || m.isPlaying || !m.m_isStart || !m.m_isFinishGuide || m.m_isGameOver) return;
    if (!GM::GetInstance().isFullGEM(priceOf(type))) {
        ToastManager::Show("TXT_NO_50001", true);
        return;
    }
    if (m.m_curPropId != 0) {
        m.m_curPropId = 0;
        m.m_isPuase = false;
        ControlPropsPannel(true);
    } else {
        m.m_curPropId = type;
        m.m_isPuase = true;
        ControlPropsPannel(false);
    }
}

void G002::ControlPropsPannel(bool isDel) {
    Node* props = m_pannel_props.get();
    Node* map = m_map.get();
    if (!isDel) {
        m_tranformObjs.clear();
        for (const NodeHandle& h : blocks) {
            if (auto* tile = h.get<G00201>()) {
                tile->AddClickListener();
                m_tranformObjs.push_back(h);
            }
        }
        if (Node* button = props ? props->find("item" + std::to_string(m_model->m_curPropId)) : nullptr) {
            if (Node* hl = button->find("img01")) hl->setActive(true);
            m_tranformObjs.push_back(button->handle());
        }
        GlobalEventHandle::EmitDoUseProps(false, m_tranformObjs);
        return;
    }
    for (const NodeHandle& h : m_tranformObjs) {
        Node* n = h.get();
        if (!n) continue;
        if (auto* tile = n->get<G00201>()) {
            tile->RemoveClick();
            if (map && n->parent() != map) n->setParent(*map, true);
        } else {
            if (Node* hl = n->find("img01")) hl->setActive(false);
            if (props && n->parent() != props) n->setParent(*props, true);
        }
    }
    m_tranformObjs.clear();
    GlobalEventHandle::EmitDoUseProps(true, m_tranformObjs);
}

void G002::OnClickBlock(IG00201* block) {
    auto* tile = dynamic_cast<G00201*>(block);
    M002& m = *m_model;
    if (!tile || m.isPlaying || m.m_curPropId == 0) return;
    const int index = tile->Index();
    if (BlockAt(index) != tile) return;  // only the board's own tiles
    m_dobleTotal = 0;
    if (m.m_curPropId == 1) {
        if (!AdsManager::instance) return;
        // The bomb goes off only if it is still armed and the tile still there
        // when the video has been watched.
        const NodeHandle target = tile->nodeHandle();
        AdsManager::instance->ShowVideo(guard([this, target, index] {
            if (blocks[index] != target || m_model->m_curPropId != 1 || m_model->isPlaying) return;
            UseProp(index);
        }));
        return;
    }
    if (!GM::GetInstance().isFullGEM(priceOf(m.m_curPropId))) {  // spent elsewhere since it was armed
        ToastManager::Show("TXT_NO_50001", true);
        return;
    }
    UseProp(index);
}

void G002::UseProp(int index) {
    M002& m = *m_model;
    const int id = m.m_curPropId;
    m.isPlaying = true;
    ControlPropsPannel(true);
    std::vector<int> cleared;
    {
        auto batch = StoreText::Batch();  // the price, the prop count and the cleared board
        if (priceOf(id) > 0) GM::GetInstance().ConsumeGEM(priceOf(id));
        AchiveData::GetInstance().Add(Constant::CONSATNT_ACHIVE_TYPE_4, 1, true);
        cleared = m.Use(index, id);
    }
    static constexpr const char* kSounds[] = {"sound_eff_item_bomb", "sound_eff_item_hammer", "sound_eff_item_star"};
    AudioManager::Play(kSounds[id - 1]);
    ClearTiles(cleared);
    m.m_curPropId = 0;
    tween::delayedCall(0.5f, guard([this] { m_model->AfterClearShown(); })).setTarget(node());
}

}  // namespace td
