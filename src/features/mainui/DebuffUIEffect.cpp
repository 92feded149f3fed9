/*
 * Puts up and takes down a warning overlay, with an optional countdown. Show sets the timer fields
 * and, when the overlay is hidden, its text and picture before Play activates AtkObj; Update
 * counts down and ends in Stop, as does a Show with false. AtkObj's own active flag is the record
 * of whether the overlay is up, read through ActiveSelf.
 */
#include "features/mainui/DebuffUIEffect.h"

#include <vector>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"

CORV_TYPE(DebuffUIEffect, engine::Behaviour, engine::Field("AtkObj", &DebuffUIEffect::AtkObj),
          engine::Field("DebuffTexture", &DebuffUIEffect::DebuffTexture),
          engine::Field("AlphaTwe", &DebuffUIEffect::AlphaTwe), engine::Field("asemFrom", &DebuffUIEffect::asemFrom),
          engine::Field("bg", &DebuffUIEffect::bg));

DebuffUIEffect::DebuffUIEffect() { s_instacne = this; }

DebuffUIEffect::~DebuffUIEffect() {
    // A newer instance may have taken the pointer already, so an older one clears it only while it
    // still points to itself.
    if (s_instacne == this) s_instacne = nullptr;
}

const char* DebuffUIEffect::TextureOf(int type) {
    CORV_HOTFIX_HOOK(const char*, "__DebuffUIEffect__TextureOf_Int32_String__Delegate", nullptr, type);
    switch (type) {
    case 1: return "debuff_canxie";
    case 2: return "debuff_zhongdu";
    case 3: return "debuff_bingdong";
    default: return nullptr;
    }
}

void DebuffUIEffect::Start() {
    CORV_HOTFIX_HOOK(void, "__DebuffUIEffect__Start_Void__Delegate", this);
    if (!DebuffTexture) return;
    const std::vector<engine::Ref<UIWidget>> widgets{engine::Ref<UIWidget>(DebuffTexture)};
    UIUtility::AdjustBg(UIRoot::list().empty() ? engine::Ref<UIRoot>{} : UIRoot::list().front(), &widgets);
}

void DebuffUIEffect::Show(bool isShow, int type, const std::string& des, int time) {
    CORV_HOTFIX_HOOK(void, "__DebuffUIEffect__Show_Boolean_Int32_String_Int32_Void__Delegate", this, isShow, type, des,
                     time);
    if (!isShow) {
        Stop();
        return;
    }
    skillTime = time;
    // A time of 0 means no countdown: the overlay then stays until something calls Stop.
    isCounting = time != 0;
    // An overlay already up only gets the new time; its text, picture and pulse carry on, so a
    // repeated call does not restart them.
    if (ActiveSelf()) return;
    if (bg) bg->SetActive(true);
    if (asemFrom) asemFrom->SetText(des);
    _texturName.clear();
    if (type != 0) {
        if (const char* name = TextureOf(type)) _texturName = name;
        if (type == 1 && bg) bg->SetActive(false);
        if (!_texturName.empty() && DebuffTexture) DynamicUIManager::LoadTexture(_texturName, DebuffTexture, {}, false, {});
    }
    Play();
}

void DebuffUIEffect::Play() {
    CORV_HOTFIX_HOOK(void, "__DebuffUIEffect__Play_Void__Delegate", this);
    if (AtkObj && !AtkObj->activeSelf()) AtkObj->SetActive(true);
    if (AlphaTwe) {
        // The rewind makes a repeated show begin the pulse from its start.
        AlphaTwe->PlayForward();
        AlphaTwe->ResetToBeginning();
    }
}

void DebuffUIEffect::Stop() {
    CORV_HOTFIX_HOOK(void, "__DebuffUIEffect__Stop_Void__Delegate", this);
    skillTime = 0;
    isCounting = false;
    if (AtkObj && AtkObj->activeSelf()) AtkObj->SetActive(false);
}

bool DebuffUIEffect::ActiveSelf() const {
    CORV_HOTFIX_HOOK(bool, "__DebuffUIEffect__ActiveSelf_Boolean__Delegate", this);
    return AtkObj && AtkObj->activeSelf();
}

void DebuffUIEffect::Update() {
    CORV_HOTFIX_HOOK(void, "__DebuffUIEffect__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    if (now - cacheTime >= 1.0f && isCounting) {
        // At most one second is taken off per pass. With a time of 3 the ticks leave 2, 1 and 0,
        // and the third calls Stop, which also clears isCounting.
        if (--skillTime <= 0) Stop();
        cacheTime = now;
    }
}

void DebuffUIEffect::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__DebuffUIEffect__OnDestroy_Void__Delegate", this);
    if (!_texturName.empty()) DynamicUIManager::UnLoadDynamicUI(_texturName, eUnLoadSource::ReleaseResource);
}
