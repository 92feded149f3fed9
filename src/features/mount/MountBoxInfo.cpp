/*
 * Draws one mount's box in the mount pad and turns a click on it into the pad's selection.
 * SetBoxInfo wires the button on its first call, then copies the record's state into the widgets
 * without keeping the record. A click therefore finds its mount again by position: the game
 * object's name is read as an index into the pad data's shown list. Boxes must be named in that
 * list's order, or a click selects a different mount from the one drawn.
 */
#include "features/mount/MountBoxInfo.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/MountConst.h"
#include "features/mount/MountInfo.h"
#include "features/mount/Pad_Mount.h"
#include "features/mount/Pad_MountData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// OnClickSelect is registered by name because Init binds the button through that string; the two
// names must change together.
CORV_TYPE(MountBoxInfo, engine::Behaviour, Field("Father", &MountBoxInfo::Father),
          Field("MountSp", &MountBoxInfo::MountSp), Field("Bg", &MountBoxInfo::Bg),
          Field("SelectSp", &MountBoxInfo::SelectSp), Field("MountName", &MountBoxInfo::MountName),
          Field("MountLevel", &MountBoxInfo::MountLevel), Field("MountStar", &MountBoxInfo::MountStar),
          Field("MountStarLevel", &MountBoxInfo::MountStarLevel), Field("MountLock", &MountBoxInfo::MountLock),
          Field("SelfBtn", &MountBoxInfo::SelfBtn), Field("EqpTexture", &MountBoxInfo::EqpTexture),
          Field("EqpLabel", &MountBoxInfo::EqpLabel), Field("Red", &MountBoxInfo::Red),
          Method("OnClickSelect", &MountBoxInfo::OnClickSelect));

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void MountBoxInfo::Init() {
    CORV_HOTFIX_HOOK(void, "__MountBoxInfo__Init_Void__Delegate", this);
    // SetBoxInfo calls this each time a box is filled, so the flag keeps the wiring and the fixed
    // label text to the first call.
    if (!_first) return;
    if (SelfBtn) EventDelegate::Set(SelfBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickSelect"));
    if (EqpLabel) EqpLabel->SetText(common::GameTexts::Language("Trans", "IsEquip"));
    _first = false;
}

void MountBoxInfo::SetBoxInfo(const std::shared_ptr<MountInfo>& info) {
    CORV_HOTFIX_HOOK(void, "__MountBoxInfo__SetBoxInfo_MountInfo_Void__Delegate", this, info.get());
    Init();
    if (!info) return;
    // This one flag picks background, font, star, lock, level text and greying. Each is set in
    // both cases, so a reused box can go from unowned to owned and back.
    const bool owned = info->IsActive();
    if (Bg) Bg->SetSpriteName(owned ? MountConst::LIGHT_BG_NAME : MountConst::GREY_BG_NAME);
    if (MountName) {
        MountName->SetText(info->GetMountName());
        UIUtility::TransfromFont(MountName.get(), owned ? &UIConst::Font_A11() : &UIConst::Font_A3());
    }
    if (MountSp) MountSp->SetSpriteName(info->GetIcon());
    Show(MountStar, owned);
    Show(MountLock, !owned);
    // The level shown is the wash level: 3 gives "LV.3", while an unowned mount gets an empty
    // text.
    if (MountLevel) MountLevel->SetText(owned ? "LV." + std::to_string(info->GetWashLevel()) : std::string());
    if (MountStarLevel) MountStarLevel->SetText(owned ? std::to_string(info->GetStarLevel()) : std::string("0"));
    // The mark compares mount ids, not the server's record ids, and is hidden while there is no
    // role.
    const RoleInfo* role = PlayerManager::characterInfo;
    Show(EqpTexture, role && role->UseMountId == info->GetMountId());
    SetGrey(!owned);
    Pad_MountData* data = Pad_MountData::Get();
    // The red mark comes from the pad's shared data, looked up by mount id, not from the record
    // passed in.
    if (data && data->Red) {
        if (const MountInfoRed* red = data->Red->RightMountReds.Find(info->GetMountId())) Show(Red, red->CanRed());
    }
}

void MountBoxInfo::SetGrey(bool show) {
    CORV_HOTFIX_HOOK(void, "__MountBoxInfo__SetGrey_Boolean_Void__Delegate", this, show);
    if (Bg) ExtensionMethods::SetGray(Bg.as<UIWidget>(), show);
    if (MountSp) ExtensionMethods::SetGray(MountSp.as<UIWidget>(), show);
}

// Changes only the mark; which box is selected is held in the pad's SelectIndex.
void MountBoxInfo::ShowSelect(bool show) {
    CORV_HOTFIX_HOOK(void, "__MountBoxInfo__ShowSelect_Boolean_Void__Delegate", this, show);
    if (SelectSp) SelectSp->gameObject()->SetActive(show);
}

void MountBoxInfo::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__MountBoxInfo__OnClickSelect_Void__Delegate", this);
    // An object named "4" gives index 4. A name that is no number is logged and the click dropped
    // before the pad is touched.
    const std::optional<int32_t> index = common::NumberFormat::ParseInt32(gameObject()->name());
    if (!index) {
        engine::LogErrorF("MountBoxInfo: slot '{}' is not named by its position, ignored", gameObject()->name());
        return;
    }
    Pad_Mount* pad = Father.get();
    if (!pad) return;
    // Set first, so the pad already holds the new index when CloseOtherSelect and SelectMount run.
    pad->SelectIndex = *index;
    pad->CloseOtherSelect(this);
    Pad_MountData* data = Pad_MountData::Get();
    if (data) {
        auto& shown = data->GetShowData();
        // With 5 mounts shown, 0 to 4 select one; -1 or 5 selects none. The sign is tested before
        // the cast to an unsigned size.
        if (*index >= 0 && size_t(*index) < shown.size()) pad->SelectMount(shown[size_t(*index)]);
    }
    Pad_Mount::PlayClick();
}
