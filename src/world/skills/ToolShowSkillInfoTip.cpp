#include "world/skills/ToolShowSkillInfoTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolShowSkillInfoTip, engine::Behaviour);

void ToolShowSkillInfoTip::Show(bool isShow, int skillID, std::function<void()> DoneAct, engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__ToolShowSkillInfoTip__Show_Boolean_Int32_Action_Vector3_Void__Delegate", this, isShow,
                     skillID, DoneAct, pos);
    if (DoneAct) this->DoneAct = std::move(DoneAct);
    transform()->SetLocalPosition(pos);
    if (isShow) this->skillID = skillID;
    shown = isShow;
    gameObject()->SetActive(isShow);
}
