#include "features/social/UIToolCheckInfoTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolCheckInfoTip, engine::Behaviour);

void UIToolCheckInfoTip::Show(const std::vector<int>* BtnName, const std::string& name, uint32_t cid, bool IsShow,
                       std::function<void()> OnClose, uint32_t lvl, uint32_t carr, uint32_t sex) {
    shown = IsShow;
    if (IsShow) {
        buttons = BtnName ? *BtnName : std::vector<int>{};
        playerName = name;
        playerId = cid;
        level = lvl;
        career = carr;
        this->sex = sex;
        onClose = std::move(OnClose);
    }
    gameObject()->SetActive(IsShow);
}
