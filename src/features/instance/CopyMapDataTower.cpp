// The challenge tower's part of the instance data: the tower replies applied to the tower's
// record (through the trial feature's TowerLinks) and the panel told, and the tower's red dot.
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// The tower gifts of the floors are reward type 1; the claim succeeded when IsSucc is 1.
constexpr int32_t kMonsterGiftType = 1, kGiftTaken = 2;
// The daily sweeps of the tower (common constant).
constexpr const char* kTowerSweepsConstant = "1409";
constexpr int32_t kChallengeRedLevel = 15;
}  // namespace

void CopyMapData::OnReqJctData(const Com::Message::S_REQ_JCT_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__OnReqJctData_S_REQ_JCT_DATA_Void__Delegate", this, &msg);
    if (!towerLinks) {
        engine::LogError("challenge tower: no tower record kept; the tower data of floor " +
                         std::to_string(msg.jctid()) + " is dropped");
        return;
    }
    _towerInfo = towerLinks->CreateTowerInfos(msg);
}

void CopyMapData::OnReqSdJct(const Com::Message::S_SD_JCT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__OnReqSdJct_S_SD_JCT_Void__Delegate", this, &msg);
    if (_towerInfo) towerLinks->SetSweepCounts(*_towerInfo, msg.sdjctnum(), msg.buyjctnum());
    PostUi(PadChallengeEvents::SetSaoDangCount);
}

void CopyMapData::OnReqBuyJct(const Com::Message::S_BUY_JCT_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__OnReqBuyJct_S_BUY_JCT_NUM_Void__Delegate", this, &msg);
    if (_towerInfo)
        towerLinks->SetSweepCounts(*_towerInfo, towerLinks->GetSweepCounts(*_towerInfo).first, msg.buyjctnum());
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text7"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
    PostUi(PadChallengeEvents::SetSaoDangCount);
}

void CopyMapData::OnReqStopJct(const Com::Message::S_STOP_JCT_SD& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__OnReqStopJct_S_STOP_JCT_SD_Void__Delegate", this, &msg);
    // Without a tower record yet there is nothing to hold the state: the start-up's own request
    // brings the record.
    if (!towerLinks || !_towerInfo) return;
    towerLinks->SetSweepState(*_towerInfo, msg.sdstate());
    towerLinks->SendReqJctData();
}

void CopyMapData::OnAwardResult(const Com::Message::S_GET_HOLD_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__OnAwardResult_S_GET_HOLD_REWARD_Void__Delegate", this, &msg);
    if (msg.issucc() != 1 || msg.type() != kMonsterGiftType) return;
    PostUi(PadCopyMapEvents::PlaySucc);
    if (!_towerInfo) return;
    towerLinks->SetMonsterGift(*_towerInfo, msg.jctid(), kGiftTaken);
    PostUi(PadCopyMapEvents::TowerTemplateCheckBtn);
    towerLinks->SetNeedRewadData(*_towerInfo);
    PostUi<int32_t>(uint16_t(PadCopyMapEvents::SetIndexPosition), towerLinks->GetRewadIndex(*_towerInfo));
}

bool CopyMapData::CheckMonsterGift() {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CheckMonsterGift_Boolean__Delegate", this);
    const bool waiting = _towerInfo && towerLinks->HasMonsterGift(*_towerInfo);
    PostUi<bool>(uint16_t(PadCopyMapEvents::CheckGift), waiting);
    return waiting;
}

void CopyMapData::SetPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyMapData__SetPlayerInfo_S_SHOW_PLAYER_INFO_Void__Delegate", this, &msg);
    _playerInfoData = std::make_shared<Com::Message::S_SHOW_PLAYER_INFO>(msg);
    PostUi(PadChallengeEvents::SetPlayerMsg);
}

bool CopyMapData::CheckChallengeRedCanShow() const {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CheckChallengeRedCanShow_Boolean__Delegate", this);
    // No menu gate yet counts as open, as for every feature's red dot.
    const PadHost::OpenCondition c =
        PadHost::CheckOpenCondition ? PadHost::CheckOpenCondition("challenge") : PadHost::OpenCondition{};
    return c.level < 1 && c.transferLevel < 1;
}

bool CopyMapData::CheckChallengeRed() {
    CORV_HOTFIX_HOOK(bool, "__CopyMapData__CheckChallengeRed_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!CheckChallengeRedCanShow() || !role || role->level < kChallengeRedLevel || !_towerInfo) return false;
    if (towerLinks->GetNowIndex(*_towerInfo) < 1) return false;
    const auto [used, bought] = towerLinks->GetSweepCounts(*_towerInfo);
    const int32_t sweeps = LoadConfigManager::GetCommonConstant(kTowerSweepsConstant);
    const int32_t left = role->isVip() ? sweeps + bought - used : sweeps - used;
    return left > 0;
}
