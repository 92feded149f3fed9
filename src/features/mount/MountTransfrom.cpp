#include "features/mount/MountTransfrom.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/MountInfo.h"
#include "features/mount/MountTransfromInfo.h"
#include "features/mount/MountTrasnformChild.h"
#include "features/mount/Pad_Mount.h"
#include "ui/GuiModelBag.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(MountTransfrom, PageBase, Field("Father", &MountTransfrom::Father), Field("GreyBtn", &MountTransfrom::GreyBtn),
          Field("CloseTip", &MountTransfrom::CloseTip), Field("Childs", &MountTransfrom::Childs),
          Method("OnClickClose", &MountTransfrom::OnClickClose));

MountTransfrom::MountTransfrom() = default;
MountTransfrom::~MountTransfrom() {
    // The entries may outlive the page by a frame: they must not point into the freed record.
    for (const engine::Ref<MountTrasnformChild>& child : Childs)
        if (child) child->_data = nullptr;
}

void MountTransfrom::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MountTransfrom__InitLanguage_Void__Delegate", this);
    if (CloseTip) CloseTip->SetText(common::GameTexts::Language("MountPanel", "CloseTranfrom"));
}

void MountTransfrom::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MountTransfrom__InitUiEvents_Void__Delegate", this);
    if (GreyBtn) EventDelegate::Set(GreyBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickClose"));
}

// Every fill is for the panel's selected mount, so the last filled one is the selection.
int32_t MountTransfrom::MountId() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountTransfrom__MountId_Int32__Delegate", this);
    return _mountId;
}

void MountTransfrom::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MountTransfrom__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow || _filling || !Father) return;
    if (const std::shared_ptr<MountInfo>& info = Father->LastMountInfo()) SetTransfromInfo(*info);
}

void MountTransfrom::SetTransfromInfo(const MountInfo& info) {
    CORV_HOTFIX_HOOK(void, "__MountTransfrom__SetTransfromInfo_MountInfo_Void__Delegate", this, info);
    _filling = true;
    ShowPage(true);
    _filling = false;
    _mountId = info.GetMountId();
    std::unique_ptr<MountTransfromInfo> next = info.GetTransfromInfo(MountInfo::EN_InitBagItem);
    // A mount without transformations shows none: the previous mount's entries would send
    // requests that name this mount with the other's transformation.
    if (!next || !next->TransInfos || next->TransInfos->empty()) {
        for (const engine::Ref<MountTrasnformChild>& child : Childs)
            if (child) {
                child->gameObject()->SetActive(false);
                child->_data = nullptr;
            }
        _info.reset();
        return;
    }
    const auto& list = *next->TransInfos;
    for (size_t i = 0; i < kShownEntries && i < Childs.size(); ++i) {
        if (!Childs[i]) continue;
        const bool shown = i < list.size();
        Childs[i]->gameObject()->SetActive(shown);
        if (shown) Childs[i]->SetTranfrom(list[i].get(), info.GetStarLevel());
    }
    // Hidden entries keep their pointer into the old record: drop it with the record.
    for (const engine::Ref<MountTrasnformChild>& child : Childs)
        if (child && _info && child->_data && !child->gameObject()->activeSelf()) child->_data = nullptr;
    _info = std::move(next);
}

void MountTransfrom::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MountTransfrom__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (!Father) return;
    if (Father->SecondPanelObj) Father->SecondPanelObj->SetActive(false);
    // The panel hid its own model view while this page was open.
    if (Father->ModelBag) Father->ModelBag->gameObject()->SetActive(true);
}
