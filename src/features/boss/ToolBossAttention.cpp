#include "features/boss/ToolBossAttention.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolBossAttention, engine::Behaviour, engine::Field("Bg", &ToolBossAttention::Bg));

void ToolBossAttention::Update() {
    if (_leftTime >= 1) return;
    if (Bg && Bg->activeSelf()) Bg->SetActive(false);
    _curAttendBoss = 0;
}

void ToolBossAttention::OnCLickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__OnCLickCloseBtn_Void__Delegate", this);
    _leftTime = 0;
}
