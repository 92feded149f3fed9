#include "features/marry/ToolMarryTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolMarryTip, engine::Behaviour);

void ToolMarryTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolMarryTip__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}

void ToolMarryTip::Show(const std::string& desc, const std::string& second, const std::string& btn_ok,
                 const std::string& btn_cancel, std::function<void()> sure, std::function<void()> cancel, bool oneBtn,
                 int alignment) {
    this->desc = desc;
    this->second = second;
    okText = btn_ok;
    cancelText = btn_cancel;
    sure_ = std::move(sure);
    cancel_ = std::move(cancel);
    this->oneBtn = oneBtn;
    this->alignment = alignment;
    shown = true;
    gameObject()->SetActive(true);
}
