// The main screen's red dots (head, upper right, entries) and the offers they come with: the
// advert line, the lucky bag, the treasure-hunt tip, the red packets and the head emoticons.
#include <algorithm>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/lottery/PadRedPacketEvents.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/task/MissionData.h"
#include "features/welfare/template_main_redPacket.h"
#include "hotfix/Hook.h"
#include "protocol/proto/red_packet.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "ui/RedConst.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UIEventListener.h"
#include "world/entity/PlayerManager.h"
#include "features/social/Pad_Emoticon.h"

using namespace mainscreen;

void Pad_MainGUI::CheckAllRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckAllRed_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    if (now < lastTm) return;
    _redInfos.clear();
    CheckHeadRed();
    CheckUpRightRed();
    GameEvents::TriggerCheckEvent<AppType>(eGameEventTypes::PushCheckRedCommand, AppType::SetHeadRed);
    lastTm = now + 1.5f;
}

void Pad_MainGUI::CheckHeadRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckHeadRed_Void__Delegate", this);
    _headRedRed = false;
    using A = AppType;
    for (A a : {A::Boss, A::Skill, A::Prestige, A::Forege, A::Mount, A::Transform, A::SystemSet, A::Pet, A::Achievement,
                A::Clan, A::Pvp, A::FasionShow, A::Card, A::Glove, A::Compose, A::Marry, A::Wing, A::Shenqi,
                A::ShengZhuang, A::HolyEquip, A::FirstCharge, A::Market})
        GameEvents::TriggerCheckEvent<AppType>(eGameEventTypes::PushCheckRedCommand, a);
}

void Pad_MainGUI::CheckUpRightRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckUpRightRed_Void__Delegate", this);
    _upRightRed = false;
    using A = AppType;
    for (A a : {A::Mail, A::NewServer, A::NewWellfare, A::CopyMap, A::Gift, A::Challange, A::Treasure, A::WarLetter,
                A::Activity, A::Divine, A::Bag, A::Stronger, A::LoginGift, A::BackStage, A::HeroTest, A::Shop,
                A::DailyCharge, A::Zhuanzhi, A::LotteryNormal})
        GameEvents::TriggerCheckEvent<AppType>(eGameEventTypes::PushCheckRedCommand, a);
}

void Pad_MainGUI::SetRedIcon(AppType type, const std::function<bool()>& showRed) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetRedIcon_AppType_Func_Void__Delegate", this, type, showRed);
    const size_t slot = size_t(type);
    if (slot >= AppReds.size() || slot >= APPIcon.size() || !APPIcon[slot] || !APPIcon[slot]->activeInHierarchy()) return;
    const bool a = showRed && showRed();
    _redInfos[type] = a;
    if (!a) return;
    const auto listed = [type](const auto& list) {
        return std::find(list.begin(), list.end(), int(type)) != list.end();
    };
    if (listed(RedConst::HEAD_RED_POINTS)) _headRedRed = true;
    if (listed(RedConst::UPRIGHT_RED_POINTS)) _upRightRed = true;
}

void Pad_MainGUI::SetHeadAndUpRightRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetHeadAndUpRightRed_Void__Delegate", this);
    for (const auto& [type, value] : _redInfos) {
        const size_t slot = size_t(type);
        if (slot < AppReds.size() && AppReds[slot]) UtilityTools::ShowOrHideRedIcon(AppReds[slot], value);
    }
    if (HeadRed) UtilityTools::ShowOrHideRedIcon(HeadRed, _headRedRed);
    if (UpRightRed && AppExpandBtn && !UtilityTools::isMoveOutOrInActive(AppExpandBtn))
        UtilityTools::ShowOrHideRedIcon(UpRightRed, _upRightRed);
    SetStrongIcon();
}

void Pad_MainGUI::AdShow(const std::string& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AdShow_String_Void__Delegate", this, msg);
    std::string text = msg;
    std::erase(text, '\n');
    std::erase(text, '\r');
    if (std::find(strList.begin(), strList.end(), text) == strList.end()) strList.push_back(text);
}

void Pad_MainGUI::SetCurentTm() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetCurentTm_Void__Delegate", this);
    _currentTime = engine::Time().time();
}

void Pad_MainGUI::ShowLuckyBag(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowLuckyBag_Boolean_Void__Delegate", this, isshow);
    if (LuckyBag) LuckyBag->SetActive(isshow);
    const Pad_LuckyBagData* bag = isshow ? Pad_LuckyBagData::Get() : nullptr;
    _luckyendtime = bag ? bag->CurEndTime : 0;
}

void Pad_MainGUI::ShowTreatureTip(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowTreatureTip_Boolean_Void__Delegate", this, isshow);
    if (!TreatureTipLab) return;
    if (engine::Ref<engine::Transform> parent = TreatureTipLab->gameObject()->transform()->parent())
        UtilityTools::MoveOutOrBack(parent->gameObject(), isshow);
    if (isshow) TreatureTipLab->SetText("");
}

void Pad_MainGUI::UpdateTanBaoTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateTanBaoTip_Void__Delegate", this);
    const std::optional<PlayerTaskData>& task = MissionData::Instance().mTanBaoTask;
    if (task) {
        if (TanBaoTip) TanBaoTip->SetActive(true);
        const auto* daily = LoadConfigManager::DailyTaskContainer;
        if (const T_base_daily_task* row = daily ? daily->dict.Get(task->TaskID) : nullptr) {
            SetText(TanBaoTitle, common::GameTexts::Language("TaskName", std::to_string(row->DAILY_TASK_ID)));
            // An empty goal text keeps the one shown before.
            if (std::string des = GetTanBaoDes(*row, *task); !des.empty()) SetText(TanBaoDes, std::move(des));
        } else {
            engine::LogError("main screen: the treasure hunt's task " + std::to_string(task->TaskID) +
                             " has no daily-task row");
        }
    } else if (TanBaoTip) {
        TanBaoTip->SetActive(false);
    }
    ResetDownIconTable();
}

void Pad_MainGUI::ReceiveRedPacketTips(const Com::Message::S_SEND_REDPACKET* msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ReceiveRedPacketTips_S_SEND_REDPACKET_Void__Delegate", this, msg);
    if (!msg) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const Pad_RedPacketData* data = Pad_RedPacketData::Get();
    if (!role || role->level <= 14 || !data || !data->ShowMainRedPacket) return;
    const Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance();
    const int left = LoadConfigManager::GetCommonConstant("1623") +
                     (shop ? shop->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_RED) : 0) - data->hongbaoNum;
    if (left < 1) return;
    if (redPacketAllTips.empty() || !redPacketAllTips[0]) {
        engine::LogError("main screen: no red-packet offer to show");
        return;
    }
    engine::Ref<engine::GameObject> offer = redPacketAllTips[0];
    MoveOutOrBack(offer, true);
    // The tap grabs the packet the offer shows now; a later offer replaces the action.
    auto sender = std::make_shared<const Com::Message::BasePlayerMsg>(msg->playermsg());
    const int32_t packetId = msg->packetid(), id = msg->id();
    UIEventListener::Get(offer)->onClick = [offer, sender, packetId, id](engine::Ref<engine::GameObject>) {
        MoveOutOrBack(offer, false);
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (auto* rob = tips ? dynamic_cast<RobPacketCalls*>(tips->ToolRobPacket.get()) : nullptr) {
            rob->SetPlayerMsg(*sender, packetId, id);
            rob->Show(true, 0);
        } else {
            engine::LogError("main screen: no red-packet grab tip to open");
        }
        Sound("onbuttonclick");
    };
    if (auto* tip = offer->GetComponent<template_main_redPacket>().get()) {
        tip->ShowWaitTime(5000);
        tip->SetRedPacketInfo(packetId, id, *sender);
    }
}

void Pad_MainGUI::UpdateRedPackeShow(int redPacketID) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateRedPackeShow_Int32_Void__Delegate", this, redPacketID);
    if (redPacketAllTips.empty() || !redPacketAllTips[0]) return;
    if (auto* tip = redPacketAllTips[0]->GetComponent<template_main_redPacket>().get(); tip && tip->isSelf(redPacketID))
        MoveOutOrBack(redPacketAllTips[0], false);
}

void Pad_MainGUI::CheckRedPacket() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckRedPacket_Void__Delegate", this);
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    const bool unsent = data && data->IsHaveNoSendRedPacket();
    if (redPacketAllTips.size() < 2 || !redPacketAllTips[1]) {
        if (unsent) engine::LogError("main screen: no own red-packet tip to show");
        return;
    }
    if (unsent) {
        OnClickOpenRedPacketPanel();
        MoveOutOrBack(redPacketAllTips[1], true);
    } else {
        MoveOutOrBack(redPacketAllTips[1], false);
    }
}

void Pad_MainGUI::OnClickOpenRedPacketPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickOpenRedPacketPanel_Void__Delegate", this);
    if (redPacketAllTips.size() < 2 || !redPacketAllTips[1]) return;
    UIEventListener::Get(redPacketAllTips[1])->onClick = [](engine::Ref<engine::GameObject>) {
        constexpr uint16_t kShowPadRedPacket = 39021;  // the UI manager's red packet panel
        PostUi<MsgThreeParam<bool, bool, std::function<void()>>>(kShowPadRedPacket, true, false, [] {
            PostUi(uint16_t(PadRedPacketEvents::ShowRolePacketPanel), true);
        });
    };
}

void Pad_MainGUI::ShowEmoticon(const Com::Message::S_SEND_BIAOQING* msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowEmoticon_S_SEND_BIAOQING_Void__Delegate", this, msg);
    if (!msg || !emoticon) return;
    emoticon->LoadCommonBiaoqingData();
    emoticon->ShowEmoticon(*msg);
}
