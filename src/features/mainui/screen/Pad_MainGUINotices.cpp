// The main screen's notices: the world-boss leave button and damage rank, the auction, the
// escort cart's goods and health, the fund boss, the map-change and task-change tips, the
// fashion warning and the resource-download progress.
#include <algorithm>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/BossHurtRankCalls.h"
#include "features/boss/Pad_BossData.h"
#include "features/instance/CopyMapData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/role/RoleInfo.h"
#include "features/shop/UIToolPublicSale.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "protocol/proto/red_packet.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIWidget.h"
#include "world/entity/PlayerManager.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIGrid.h"
#include "uikit/TweenAlpha.h"
#include "ui/GUIManager.h"

using namespace mainscreen;

void Pad_MainGUI::LeaveWorldBossBtnState(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__LeaveWorldBossBtnState_Boolean_Void__Delegate", this, isShow);
    if (!isShow) OpenBossHurtRank(false);
    SetAutoGame(isShow);
    if (!LeaveWorldBossMapBtn) return;
    std::vector<engine::Ref<UIWidget>> sub;
    if (LeaveWorldBossMapBtn->transform()->childCount() > 0)
        if (auto w = LeaveWorldBossMapBtn->transform()->GetChild(0)->gameObject()->GetComponent<UIWidget>()) sub.push_back(w);
    UtilityTools::MoveOutOrBack(LeaveWorldBossMapBtn, isShow, sub);
}

void Pad_MainGUI::OpenBossHurtRank(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OpenBossHurtRank_Boolean_Void__Delegate", this, isShow);
    // In an instance the guide's battle tips take the rank's place on the left.
    GUIManager* gui = GUIManager::Instance();
    const bool guide = gui && gui->_pad_CopyGuide && gui->_pad_CopyGuide->IsShow();
    MoveOutOrBack(BossHurtRankBtn, isShow);
    const bool inPlace = BossHurtRankBtn && !UtilityTools::isMoveOutOrInActive(BossHurtRankBtn);
    if (!isShow) {
        if (!inPlace && _currnTaskOrTeamIndex == 3) SetLeftGuildBackInfoShow(guide ? 2 : 0);
        BossDmgFirstPlayerName.clear();
    } else if (inPlace) {
        SetLeftGuildBackInfoShow(guide ? 2 : 3);
    }
}

void Pad_MainGUI::UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK* msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBangRankList_S_REFRESH_BOSS_DMG_RANK_Void__Delegate", this, msg);
    if (!msg) return;
    if (msg->rankmsg_size() > 0) BossDmgFirstPlayerName = msg->rankmsg(0).playername();
    if (auto* rank = dynamic_cast<BossHurtRankCalls*>(BossHurtRankObj.get())) rank->UpdateBangRankList(*msg);
}

void Pad_MainGUI::StartAuction() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StartAuction_Void__Delegate", this);
    MoveOutOrBack(AuctionBtn, true);
    BossAuctionInfoList.clear();
    for (const auto& [id, info] : Pad_BossData::Instance().BossAuctionInfo) BossAuctionInfoList.push_back(info);
    if (UIToolPublicSale* sale = PublicSale()) {
        sale->InitPublicSale(BossAuctionInfoList);
        sale->ShowPanel(true);
    }
}

void Pad_MainGUI::ShutDownAuction() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShutDownAuction_Void__Delegate", this);
    if (UIToolPublicSale* sale = PublicSale()) sale->ShowPanel(false);
    MoveOutOrBack(AuctionBtn, false);
}

void Pad_MainGUI::ShowYaBiaoInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowYaBiaoInfo_Boolean_Void__Delegate", this, isShow);
    if (YaBiaoObj) YaBiaoObj->SetActive(isShow);
    ResetDownIconTable();
    UpdateBiaoCheWuZi();
}

void Pad_MainGUI::UpdateBiaoCheWuZi() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBiaoCheWuZi_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    SetText(BiaoWuZiLab, role->biaoCheSafety == 1
                             ? common::GameTexts::Language("maingui", "jiebiaoSafety")
                             : common::GameTexts::Language("maingui", "jiebiaonum_" + std::to_string(role->biaoCheDeadNum)));
    SetText(RobbedNum, common::GameTexts::Language("maingui", "dajieNum") + std::to_string(role->biaoCheDeadNum));
}

void Pad_MainGUI::UpdateBiaoCheHp(int hp, int maxHp) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBiaoCheHp_Int32_Int32_Void__Delegate", this, hp, maxHp);
    // A cart without a maximum is a fault of the data: an empty bar and 0%.
    if (maxHp <= 0) {
        engine::LogError("main screen: the cart's maximum health is " + std::to_string(maxHp));
        if (BiaoHpBar) BiaoHpBar->SetValue(0);
        SetText(BiaoHpLab, "0%");
        return;
    }
    if (BiaoHpBar) BiaoHpBar->SetValue(std::clamp(float(hp) / float(maxHp), 0.0f, 1.0f));
    SetText(BiaoHpLab, std::to_string(int64_t(hp) * 100 / maxHp) + "%");
}

void Pad_MainGUI::ShowFundBossTip(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowFundBossTip_Boolean_Void__Delegate", this, isShow);
    MoveOutOrBack(FundBossTipObj, isShow);
}

void Pad_MainGUI::ShowChangeMapTip(int mapid) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowChangeMapTip_Int32_Void__Delegate", this, mapid);
    // No banner inside the instances of type 20.
    if (const auto* instances = LoadConfigManager::InstanceContainer) {
        const CopyMapData* copy = CopyMapData::Get();
        const T_base_instance* row = copy ? instances->dict.Get(std::to_string(copy->CurrentInstanceID)) : nullptr;
        if (row && row->TYPE == 20) return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // The key has no separator between the role and the map, as stored settings already use it.
    const std::string key = "ChangeMapTip" + std::to_string(role ? role->cid : 0) + std::to_string(mapid);
    if (engine::Settings::HasKey(key)) return;
    engine::Settings::SetInt(key, 1);
    if (ChangeMapObj) ChangeMapObj->SetActive(true);
    if (ChangeMapTweena) {
        ChangeMapTweena->ResetToBeginning();
        ChangeMapTweena->PlayForward();
        engine::Ref<engine::GameObject> banner = ChangeMapObj;
        ChangeMapTweena->AddOnFinished(EventDelegate([banner] {
            if (banner) banner->SetActive(false);
        }));
    }
    SetText(MapNameLab, common::GameTexts::Language("MapName", std::to_string(mapid)));
    Sound("changemap");
}

void Pad_MainGUI::ShowChangeTips(bool bl, int taskid) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowChangeTips_Boolean_Int32_Void__Delegate", this, bl, taskid);
    if (bl != isChanageTipShow) {
        if (changeTips) changeTips->SetActive(bl);
        if (bl) SetText(changeTipValue, common::GameTexts::Language("maingui", "changetip_" + std::to_string(taskid)));
    }
    if (!isChanageTipShow && changeTips) changeTips->SetActive(bl);
    isChanageTipShow = bl;
    ResetDownIconTable();
}

void Pad_MainGUI::ShowChangeTips(bool show, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowChangeTips_Boolean_String_Void__Delegate", this, show, text);
    changeTipShown = show;
    changeTip = show ? text : std::string();
    if (changeTips) changeTips->SetActive(show);
    if (show) SetText(changeTipValue, text);
    ResetDownIconTable();
}

void Pad_MainGUI::SetFashionAvoidTip(int fashionId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetFashionAvoidTip_Int32_Void__Delegate", this, fashionId);
    if (fashionId <= 0 || !FashionBtn) return;
    // The offer is a button: its tap opens the fashion shop (added once however often it is offered).
    if (engine::Ref<UIButton> b = FashionBtn->GetComponent<UIButton>())
        EventDelegate::Add(b->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickBuyFahison"));
    FashionBtn->SetActive(true);
    if (SkillTipGrid) SkillTipGrid->Reposition();
}

void Pad_MainGUI::ShowDownloading(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowDownloading_Boolean_Void__Delegate", this, isShow);
    if (!downloadingRes || downloadingRes->activeSelf() == isShow) return;
    downloadingRes->SetActive(isShow);
    if (isShow) InitDownloadResClick();
}

void Pad_MainGUI::InitDownloadResClick() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitDownloadResClick_Void__Delegate", this);
    if (!downloadingRes) return;
    UIEventListener::Get(downloadingRes)->onClick = [](engine::Ref<engine::GameObject> go) {
        BackGroundDownLoad::OnDownloadButtonClick(go.get());
    };
}

void Pad_MainGUI::SetDownLoadingProgress(const std::string& progress) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetDownLoadingProgress_String_Void__Delegate", this, progress);
    SetText(downloadingProgress, progress);
}

void Pad_MainGUI::HideMarketNotice() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideMarketNotice_Void__Delegate", this);
    if (MarketNotice) MarketNotice->SetActive(false);
}
