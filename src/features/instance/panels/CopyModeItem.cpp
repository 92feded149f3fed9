/*
 * Fills one mode button in two steps. SetData stores the instance row and its mode and sets the
 * picture and name; SetLock then switches between the open and the locked look. SetData has to
 * come first, because the lock line names the mode below the stored one. The lock also decides
 * whether the button can be clicked, as it turns the button's own collider on or off.
 */
#include "features/instance/panels/CopyModeItem.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_instance.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
CORV_TYPE(CopyModeItem, engine::Behaviour, Field("Icon", &CopyModeItem::Icon),
          Field("SlectSprite", &CopyModeItem::SlectSprite), Field("GrayBg", &CopyModeItem::GrayBg),
          Field("ModeLock", &CopyModeItem::ModeLock), Field("ModeName", &CopyModeItem::ModeName),
          Field("OpenLevel", &CopyModeItem::OpenLevel));

std::string CopyModeItem::ModeText(int mode) const {
    CORV_HOTFIX_HOOK(std::string, "__CopyModeItem__ModeText_Int32_String__Delegate", this, mode);
    // Without a row the test is false and the plain prefix is used; mode 2 of a normal type reads
    // mode_pt_2.
    const bool normal = _data && CopyMapData::IsPuTongType(_data->TYPE);
    return common::GameTexts::Language("copymap", (normal ? "mode_pt_" : "mode_") + std::to_string(mode));
}

void CopyModeItem::SetData(const T_base_instance* row) {
    CORV_HOTFIX_HOOK(void, "__CopyModeItem__SetData_T_base_instance_Void__Delegate", this, row);
    _data = row;
    // A null row drops the stored row but leaves the last mode, sprites and name in place.
    if (!row) return;
    _mode = row->MODE;
    for (UISprite* s : {Icon.get(), GrayBg.get()})
        if (s) {
            s->SetSpriteName(GetModeName());
            s->MakePixelPerfect();
        }
    if (ModeName)
        if (auto label = ModeName->GetComponent<UILabel>()) label->SetText(ModeText(_mode));
}

// The result is used as a sprite name by SetData, not as label text, so translating it would lose
// the picture. Modes other than 1 and 2 share the third name.
std::string CopyModeItem::GetModeName() const {
    CORV_HOTFIX_HOOK(std::string, "__CopyModeItem__GetModeName_String__Delegate", this);
    return _mode == 1 ? "普通" : _mode == 2 ? "精英" : "噩梦";
}

void CopyModeItem::SetLock(bool isLock, int level) {
    CORV_HOTFIX_HOOK(void, "__CopyModeItem__SetLock_Boolean_Int32_Void__Delegate", this, isLock, level);
    _locked = isLock;
    const int64_t playerLevel = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0;
    if (OpenLevel) {
        // The level is named before the mode: a player of level 35 facing 40 reads the level,
        // while at 45 a mode 2 button names mode 1 as the one to clear. A negative level means no
        // level is asked.
        if (level >= 0 && playerLevel < level)
            OpenLevel->SetText(std::to_string(level) + common::GameTexts::Language("common", "level"));
        else if (_mode > 0)
            OpenLevel->SetText(common::StringFormat::Format(common::GameTexts::Language("copymap", "winmode"),
                                                            ModeText(_mode - 1)));
        OpenLevel->SetEnabled(isLock);
    }
    if (Icon) Icon->gameObject()->SetActive(!isLock);
    if (GrayBg) {
        GrayBg->gameObject()->SetActive(isLock);
        ExtensionMethods::SetGray(engine::Ref<UIWidget>(GrayBg.get()), isLock);
    }
    if (ModeLock) ModeLock->SetActive(false);
    if (ModeName) ModeName->SetActive(!isLock);
    if (auto collider = gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(!isLock);
}
