/*
 * Shows the result of an arena battle and takes the player off the battle map. Show is the entry
 * point: it wires the page on first use, starts the countdown and fills in rank, outcome and
 * rewards from the message. Update then counts down and calls OnClickExit at the end, the same
 * method the exit button runs, while ExitMap is a shorter way out. remainTime starts at 0, which
 * Update reads as time to leave, so the page should become active only through Show.
 */
#include "features/arena/Gs_SimplePvp.h"

#include <cmath>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/arena.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/scene/CServicesMap.h"

using engine::Field;

CORV_TYPE(Gs_SimplePvp, PageBase, Field("RankArrow", &Gs_SimplePvp::RankArrow), Field("GetAwdLab", &Gs_SimplePvp::GetAwdLab),
          Field("IndexLab", &Gs_SimplePvp::IndexLab), Field("LevelBtn", &Gs_SimplePvp::LevelBtn),
          Field("WinBg", &Gs_SimplePvp::WinBg), Field("WinTitle", &Gs_SimplePvp::WinTitle),
          Field("TweenPos", &Gs_SimplePvp::TweenPos), Field("expValue", &Gs_SimplePvp::expValue),
          Field("goldValue", &Gs_SimplePvp::goldValue), Field("expTexture", &Gs_SimplePvp::expTexture),
          Field("selfIndex", &Gs_SimplePvp::selfIndex), Field("time", &Gs_SimplePvp::time));

namespace {

constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
constexpr auto kHideAllexceptBase = MainGuiEvents::HideAllexceptBase;
constexpr auto kSetPlayerCamera = MainGuiEvents::SetPlayerCamera;
constexpr auto kHideRightControl = MainGuiEvents::HideRightControl;

void StopMainAI() {
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
}

}  // namespace

void Gs_SimplePvp::Init() {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__Init_Void__Delegate", this);
    // Show calls this for every result, but the handler is appended, so without the flag a second
    // battle would make one tap run OnClickExit twice.
    if (!_firstSet) return;
    if (LevelBtn) {
        engine::Ref<Gs_SimplePvp> self(this);
        LevelBtn->onClick.push_back(EventDelegate(
            [self] {
                if (self) self->OnClickExit();
            },
            this));
    }
    if (GetAwdLab) GetAwdLab->SetText(common::GameTexts::Language("Pvp", "GetAwdTip"));
    if (IndexLab) IndexLab->SetText(common::GameTexts::Language("Pvp", "MyRankTip"));
    _firstSet = false;
}

void Gs_SimplePvp::Show(const Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE& msg, engine::Ref<PadBase> copyEndObj) {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__Show_S_PLAYER_ARENA_WIN_OR_LOSE_GameObject_Void__Delegate", this, &msg,
                     copyEndObj);
    Init();
    PostUi<bool>(kHideRightControl, true);
    // Kept so that both ways out can hide the owning panel along with this page.
    copyEndPanle = copyEndObj;
    gameObject()->SetActive(true);
    remainTime = kCountdown;
    // Type 1 is a win and brings the new rank in the message. Any other type shows the rank cached
    // in PvpData, or 0 when no arena data is held.
    if (msg.type() == 1) {
        SetSelfIndex(msg.selfidx(), true);
    } else {
        const PvpData& pvp = PvpData::Instance();
        SetSelfIndex(pvp.PlayerAllPvpData ? pvp.PlayerAllPvpData->SelfIdx : 0, false);
    }
    SetWinLoss(msg.type() == 1);
    SetAwd(msg.awdmap());
    // Narrower than the test for a loss above: every type except 1 is displayed as lost, but only
    // type 2 stops automatic play and the main AI.
    if (msg.type() == 2) {
        PostUi(kStopAutoGame);
        StopMainAI();
    }
}

void Gs_SimplePvp::SetSelfIndex(int32_t index, bool up) {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__SetSelfIndex_Int32_Boolean_Void__Delegate", this, index, up);
    if (RankArrow) RankArrow->SetSpriteName(up ? "C" : "");
    if (selfIndex)
        selfIndex->SetText(DebugTrace::Printf(common::GameTexts::Language("Pvp", "PvpRankStr"), {std::to_string(index)}));
}

void Gs_SimplePvp::SetWinLoss(bool isWin) {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__SetWinLoss_Boolean_Void__Delegate", this, isWin);
    if (WinBg) WinBg->SetSpriteName(isWin ? "胜利底" : "失败底");
    if (WinTitle) DynamicUIManager::LoadTexture(isWin ? "copyend_winlable" : "copyend_loselable", WinTitle, nullptr, true, nullptr);
    if (TweenPos) {
        // The page is reused between battles, so the tween is rewound first; one left at its end
        // would have no movement to play.
        TweenPos->ResetToBeginning();
        TweenPos->PlayForward();
    }
}

void Gs_SimplePvp::SetAwd(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& awdMap) {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__SetAwd_List_Void__Delegate", this, &awdMap);
    // Both start at 0, so a reward missing from the map is shown as 0 instead of the previous
    // battle's figure.
    int32_t exp = 0, gold = 0;
    // Other keys are ignored, and for a repeated key the last value wins: entries 1:500, 14:1200
    // and 14:300 give 500 gold and 300 experience.
    for (const Com::Message::IntIntMapMsg& rec : awdMap) {
        if (rec.key() == kExpKey) exp = rec.value();
        if (rec.key() == kGoldKey) gold = rec.value();
    }
    if (expValue) expValue->SetText(std::to_string(exp));
    if (goldValue) goldValue->SetText(std::to_string(gold));
}

void Gs_SimplePvp::Update() {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__Update_Void__Delegate", this);
    if (remainTime > 0) {
        // Scaled game time: a paused game holds the count.
        remainTime -= engine::Time().deltaTime();
        // Fractions are cut off, so 19.98 shows as 19 and the last second reads 0. A step that
        // takes the count below zero still draws 0, and the exit follows on the next update.
        if (time)
            time->SetText("[68ff54]" + std::to_string(int(std::trunc(remainTime))) + "[-]" +
                          common::GameTexts::Language("copyend", "timeextdes"));
        return;
    }
    remainTime = 0;
    OnClickExit();
}

// Reached by the button and by the countdown. It sends the quit request, then restores the main
// screen and the character's model, and hides the panel and this page last.
void Gs_SimplePvp::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__OnClickExit_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    // The record point is sent only at exactly level 19 and with the config value spelled "True";
    // a missing config row or role skips it without holding up the exit.
    if (post && post->VALUE == "True" && role && role->level == 19)
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance())
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level19", "9");
    CServicesMap::SendQuitMap();
    PostUi<bool>(kHideAllexceptBase, true);
    PostUi<bool>(kSetPlayerCamera, false);
    // The pets of the finished challenge are dropped, so they do not carry over into the next one.
    PvpData::Instance().ChallengingPets.clear();
    if (BaseController* major = BaseController::MainCharacter)
        if (major->components && major->components->equipModelMgr) {
            // The pet models are cleared before the equipment is refreshed, and both are skipped
            // if the character or its model manager is absent.
            major->components->equipModelMgr->ClearPet();
            major->components->equipModelMgr->RefreshEquips();
        }
    // Reverses the hiding that Show posted.
    PostUi<bool>(kHideRightControl, false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    gameObject()->SetActive(false);
}

// Leaves without the record point or the model refresh. It stops the main AI whatever the result
// was, while Show does that only for type 2.
void Gs_SimplePvp::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__Gs_SimplePvp__ExitMap_Void__Delegate", this);
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    StopMainAI();
    CServicesMap::SendQuitMap();
}
