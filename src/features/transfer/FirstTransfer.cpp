/*
 * Lets the player choose a career branch and ask for the first transfer. InitShow writes a
 * branch's career id into its button's object name, OnCareerSelect reads the id back from that
 * name into SelectTransferCareer, and OnTransferBtnClick sends it. MissionData's IsCanTransfer
 * decides both the button's caption and whether a tap sends the request or enters the trial
 * instance.
 */
#include "features/transfer/FirstTransfer.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transfer_pro.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

// Fields and tap methods are registered by string, apart from the member pointers, so renaming a
// member in C++ leaves its registered name unchanged.
CORV_TYPE(FirstTransfer, TransferBase, engine::Field("TransferSelect", &FirstTransfer::TransferSelect),
          engine::Field("SelectSprite", &FirstTransfer::SelectSprite),
          engine::Field("TransferBtnLabel", &FirstTransfer::TransferBtnLabel),
          engine::Method("OnTransferBtnClick", &FirstTransfer::OnTransferBtnClick),
          engine::Method("OnCareerSelect", &FirstTransfer::OnCareerSelect));

void FirstTransfer::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__InitUiEvents_Void__Delegate", this);
    TransferBase::InitUiEvents();
}

void FirstTransfer::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__InitLanguage_Void__Delegate", this);
    TransferBase::InitLanguage();
}

void FirstTransfer::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__InitGameObject_Void__Delegate", this);
    TransferBase::InitGameObject();
}

void FirstTransfer::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__ShowPage_Boolean_Void__Delegate", this, isShow);
    TransferBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    InitShow();
}

void FirstTransfer::InitPage() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__InitPage_Void__Delegate", this);
    // Showing the page again skips the base's setup but still refills the branch cards through
    // InitShow.
    if (first) TransferBase::InitPage();
    first = false;
}

void FirstTransfer::InitShow() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__InitShow_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_transfer_proContainer* table = LoadConfigManager::TransferProContainer;
    // The table is keyed by base career first, then by transfer career, then by level.
    const auto* branches = role && table ? table->Dic.Find(role->CAREER) : nullptr;
    if (!branches) return;
    size_t i = 0;
    for (const auto& [career, levels] : *branches) {
        // Branches take buttons in map order. With two buttons and three branches the third is not
        // shown; with fewer branches the remaining buttons are left untouched.
        if (i >= TransferSelect.size()) break;
        // The index moves on before the checks below, so a branch without a row still uses up its
        // button and later branches keep their places.
        engine::Ref<engine::GameObject> button = TransferSelect[i++];
        const T_base_transfer_pro* const* row = levels.Find(TransferLevel);
        if (!button) continue;
        if (!row || !*row) {
            engine::LogWarningF("FirstTransfer: transfer career {} has no row at level {}; its button keeps its name", career,
                                TransferLevel);
            continue;
        }
        // The name is the only link between button and career: TRANSFER_CARR 11 gives "11", which
        // OnCareerSelect turns back into 11. Renaming these buttons elsewhere would change what a
        // tap picks.
        button->SetName(std::to_string((*row)->TRANSFER_CARR));
        ShowCard(button, **row);
    }
}

void FirstTransfer::ShowCard(const engine::Ref<engine::GameObject>& button, const T_base_transfer_pro& row) {
    // ShowCard is static, so the hook gets nullptr in place of an object.
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__ShowCard_GameObject_Object_Void__Delegate", nullptr, button, &row);
    // The card shows what it picks: the branch's name and picture from its row. Renaming the
    // button alone left two blank cards to choose between.
    if (auto sprite = button->GetComponent<UISprite>()) sprite->SetSpriteName(row.ICON);
    if (auto label = button->GetComponentInChildren<UILabel>(true)) label->SetText(row.NAME);
}

void FirstTransfer::CheckTransfer() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__CheckTransfer_Void__Delegate", this);
    if (TransferBtnLabel) TransferBtnLabel->SetText(MissionData::Instance().IsCanTransfer ? "转职" : "接受试炼");
}

void FirstTransfer::OnTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__OnTransferLevelMsgReturn_Void__Delegate", this);
    TransferBase::OnTransferLevelMsgReturn();
}

void FirstTransfer::OnCareerSelect(engine::Ref<engine::GameObject> button) {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__OnCareerSelect_GameObject_Void__Delegate", this, button);
    // A tap delivers no object: the button being clicked is the one picked.
    if (!button && UIButton::current) button = UIButton::current->gameObject();
    if (!button) return;
    // The pick is stored before the marker is handled, so it counts even when SelectSprite is not
    // bound.
    SelectTransferCareer = ExtensionMethods::ToInt(button->name());
    if (!SelectSprite) return;
    engine::Ref<engine::Transform> t = SelectSprite->transform();
    // One marker serves all the buttons. It moves under the picked one, and resetting its local
    // position and scale places it at that button's origin at normal size.
    t->SetParent(button->transform(), false);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    SelectSprite->SetActive(true);
}

void FirstTransfer::OnTransferBtnClick() {
    CORV_HOTFIX_HOOK(void, "__FirstTransfer__OnTransferBtnClick_Void__Delegate", this);
    if (!MissionData::Instance().IsCanTransfer) {
        // The trial instance at once, also while its map is not downloaded yet. The button waits
        // for the answer (the project's own guard, as on the copy map).
        const RoleLinks& links = RoleLinks::links();
        // transferInstanceID is a replaceable link, so it is tested before it is called. enterWait
        // is a member because the wait has to outlast this tap.
        if (links.transferInstanceID) RoleLinks::SendEnterInstanceWaited(enterWait, {}, links.transferInstanceID(), 0);
        return;
    }
    // 0 means that no branch has been picked yet, and the tap then sends nothing.
    if (SelectTransferCareer != 0) CServicesPlayer::SendTransferFirst(SelectTransferCareer);
}
