#include "features/bag/UIToolTipsItemShow.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolTipsItemShow, engine::Behaviour);

void UIToolTipsItemShow::Show(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act, const std::string& title,
                       const std::string& desc, const std::string& button, bool gray) {
    shown = show;
    if (show) {
        this->items = items ? *items : std::vector<BagItemPtr>{};
        action = std::move(act);
        this->title = title;
        this->desc = desc;
        this->button = button;
        this->gray = gray;
    }
    gameObject()->SetActive(show);
}
