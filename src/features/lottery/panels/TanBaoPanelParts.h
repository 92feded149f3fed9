#pragma once
// What the treasure-hunt panel and its shop share: their language group, the middle pop tip,
// the one action that does nothing for a cancel, and the rows topped up from a template row
// (rows are never destroyed; the caller hides the surplus).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"

namespace tanbaopanel {

inline std::string Text(std::string_view key) { return common::GameTexts::Language("tanbao", key); }
inline std::string ItemNameText(int32_t id) { return common::GameTexts::Language("ItemName", std::to_string(id)); }

inline void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

inline const std::function<void()> Nothing = [] {};

// Copies of the row template under the grid until the list holds count rows of component T.
template <class T>
void TopUp(std::vector<engine::Ref<T>>& list, size_t count, const engine::Ref<engine::GameObject>& row,
           const engine::Ref<UIGrid>& grid) {
    if (!row || !grid) return;
    while (list.size() < count) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(row, grid->transform());
        go->SetName(std::to_string(list.size()));
        go->SetActive(true);
        list.push_back(go->GetComponent<T>());
    }
}

// A selection frame moved under its new owner and shown.
inline void MoveUnder(const engine::Ref<engine::GameObject>& frame, const engine::Ref<engine::GameObject>& owner) {
    if (!frame || !owner) return;
    frame->transform()->SetParent(owner->transform(), false);
    frame->transform()->SetLocalPosition(engine::Vector3::zero());
    frame->SetActive(true);
}

}  // namespace tanbaopanel
