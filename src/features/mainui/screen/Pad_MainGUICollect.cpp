// The main screen's collect bar: the timed gathering of a task item or monster with what the
// player does meanwhile, and the free-collect button beside a gatherable monster.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/ai/AImgr.h"
#include "features/task/CServicesTask.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/player/PlayController.h"
#include "world/scene/TerrainWorldItem.h"
#include "world/scene/TerrainWorldManager.h"
#include "world/entity/CacheModelInfo.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "uikit/UISlider.h"

using namespace mainscreen;

namespace {

// The weapons held in the hands, hidden while the player gathers.
void ShowHandParts(PlayController& player, bool show) {
    if (!player.cacheModelInfo) return;
    player.cacheModelInfo->ShowPart("addon_lefthand", show);
    player.cacheModelInfo->ShowPart("addon_righthand", show);
}

// The map scene's gathering items (none outside a map scene).
TerrainTaskItems* GatherItems() {
    TerrainWorldManager* terrain = TerrainWorldManager::Instance();
    return terrain ? terrain->TaskItems.get() : nullptr;
}

// What the player does while the bar fills, by the task in hand: chop the task tree (with the
// axe, taken back after 4 s), feed (the feeding look taken back after 3 s), haul the whole fish,
// or gather (or, for item "0", teleport).
void PlayCollectAction(Pad_MainGUI& gui, PlayController& player, const std::string& itemId) {
    const ::GameConst* gc = GameServices::GameConst;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int task = role ? role->cur_mission_id : 0;
    if (gc) {
        Pad_MainGUI::FuTouBuffId = gc->FuTouBufflD();
        Pad_MainGUI::WeiShiBuffId = gc->CaiJiWeiShiMakeBuffID();
    }
    BuffMgr* buffs = player.components ? player.components->buffmgr.get() : nullptr;
    AnimatorHelp::AnimatorStateHelp* anim = player.AnimState.get();
    auto removeMakeUp = [&] {
        if (player.BodyShape == eBodyShape::MakeUp && buffs) buffs->RemoveAllMakeUpBuff();
    };
    if (gc && task != 0 && task == gc->CaiJiKanShuItemID()) {
        removeMakeUp();
        if (AImgr* ai = player.aiMgr()) ai->SetAIRun(false);
        if (anim) anim->PlayKanShu();
        // The tree takes its state for the task and the player turns to it.
        if (TerrainTaskItems* items = GatherItems()) items->SetCaiJiItem(gc->CaiJiKanShuID(), false);
        if (buffs) buffs->AddSkillBuff(Pad_MainGUI::FuTouBuffId, player.FighterID);
        player.AddSavePlotBuff(Pad_MainGUI::FuTouBuffId, -1);
        engine::Ref<Pad_MainGUI> self(&gui);
        TimerManager::Main().doOnce(4000, [self] {
            if (self) self->RemoveFuToubuff();
        });
    } else if (gc && task != 0 && task == gc->CaiJiWeiWeiShiWeiShiTaskID()) {
        if (anim) anim->PlayFeed();
        if (TerrainTaskItems* items = GatherItems()) {
            items->SetAllCaiJiItem(false);
            items->SetCaiJiPoston(gc->CaiJiWeiWeiShiXiaoJiName());
        }
        engine::Ref<Pad_MainGUI> self(&gui);
        TimerManager::Main().doOnce(3000, [self] {
            if (self) self->RemoveWeiShibuff();
        });
        // Once fed, every gathering item takes its state for the task current then.
        TimerManager::Main().doOnce(8000, [] {
            if (TerrainTaskItems* items = GatherItems()) items->SetCaiJiItem();
        });
    } else if (gc && task != 0 && task == gc->FishWholeTaskID()) {
        removeMakeUp();
        player.FishWhole();
        if (buffs) buffs->AddSkillBuff(gc->FishWholeGrodModelID(), player.FighterID);
    } else if (itemId == "0") {
        player.PlayChuansong();
    } else {
        player.PlayCaiji();
        ShowHandParts(player, false);
    }
}

}  // namespace

void Pad_MainGUI::SetCollectBar(float time, const std::string& text, std::function<void()> action,
                                const std::string& itemId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetCollectBar_Single_String_Action_String_Void__Delegate", this, time, text,
                     action, itemId);
    if (collectTime != 0) return;
    PlayController* player = PlayController::Instance();
    if (player) {
        player->ContainsCaiJi = true;
        PlayCollectAction(*this, *player, itemId);
    }
    // A bar of no time ends at the next frame, as one whose time has run out: else it would stand
    // for ever with its action never run, and the collecting flag it set would refuse every
    // free-collect press after it.
    collectTime = time > 0 ? time : std::numeric_limits<float>::min();
    tempCollectTime = time > 0 ? time : 1;
    tempTime = 0;
    colletDo = std::move(action);
    if (CollectSlider) CollectSlider->SetValue(0);
    SetText(CollectDes, text);
    if (CollectObj) CollectObj->SetActive(true);
    ShowTreatureTip(false);
    PlayPersistSound("jindutiao");
}

bool Pad_MainGUI::isInCollect() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__isInCollect_Boolean__Delegate", this);
    return collectTime != 0;
}

void Pad_MainGUI::UpDataCollectTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDataCollectTime_Void__Delegate", this);
    if (collectTime <= 0) return;
    const float dt = engine::Time().deltaTime();
    tempTime += dt;
    if (CollectSlider) CollectSlider->SetValue(std::min(1.0f, tempTime / tempCollectTime));
    collectTime -= dt;
    if (collectTime > 0) return;
    if (colletDo) {
        std::function<void()> act = colletDo;
        act();
        StopCollect();
    }
    if (PlayController* player = PlayController::Instance()) player->ContainsCaiJi = false;
    collectTime = 0;
    tempTime = 0;
}

void Pad_MainGUI::StopCollect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StopCollect_Void__Delegate", this);
    if (!CollectObj || !CollectObj->activeSelf()) return;
    if (PlayController* player = PlayController::Instance()) ShowHandParts(*player, true);
    CollectObj->SetActive(false);
    const RoleInfo* role = PlayerManager::characterInfo;
    ShowTreatureTip(role && role->AutoUseTreasureMap());
    if (CollectSlider) CollectSlider->SetValue(0);
    collectTime = 0;
    colletDo = {};
}

namespace {
// The collect type of a monster's map: 3 on a map whose zldt row is of type 12, else 2; and
// whether that map is one (its monsters offer the free collect only with buff 2100).
bool ZldtType12(const MonsterController* mc) {
    if (!mc) return false;
    const auto* sceneMonsters = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* sm = sceneMonsters ? sceneMonsters->dict.Get(std::to_string(mc->SceneMonsterId)) : nullptr;
    const auto* zldt = LoadConfigManager::ZldtContainer;
    const T_base_zldt* z = sm && zldt ? zldt->dict.Get(std::to_string(sm->SCENE_ID)) : nullptr;
    return z && z->TYPE == 12;
}
MonsterController* FindMonster(const std::string& fighterId) {
    MonsterManager* mm = MonsterManager::Instance();
    return mm && !fighterId.empty() ? mm->GetMonsterBcByFighterID(fighterId) : nullptr;
}
}  // namespace

void Pad_MainGUI::SetFreeCollectData(float time, const std::string& monsterID) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetFreeCollectData_Single_String_Void__Delegate", this, time, monsterID);
    if (time > 0 && FreeGo && FreeGo->activeSelf()) return;
    freeTime = time;
    if (freeCollectUISprite) freeCollectUISprite->SetFillAmount(0);
    FreeMonster = monsterID;
    SetText(freeUILabel, common::GameTexts::Language("common", "freeColectTips"));
    bool show = true;
    collectPos_.reset();
    if (MonsterController* mc = FindMonster(monsterID)) {
        collectPos_ = mc->gameObject()->transform();
        // The button stands on the monster's head information.
        if (HeadsDisplay* heads = HeadsDisplay::Instance(); heads && mc->mHeadInfoIndex_HeadDisplay() >= 0)
            if (HeadTexInfo* info = heads->GetGeneralHeadinfo(int32_t(GeneralHeadInfoGroup::GroupType::collectedMonster),
                                                              mc->mHeadInfoIndex_HeadDisplay()))
                _namePos = info->transform();
        if (ZldtType12(mc)) {
            SetText(freeUILabel, common::GameTexts::Language("common", "freeColectTips2"));
            const MonsterInfo* info = mc->Moninfo();
            show = !info || std::find(info->BuffList.begin(), info->BuffList.end(), 2100) != info->BuffList.end();
        }
    }
    if (FreeGo) FreeGo->SetActive(show);
}

// Each frame while the button shows: it goes when the player leaves the 2-unit square round
// the monster.
void Pad_MainGUI::UndateCollectPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UndateCollectPos_Void__Delegate", this);
    if (!FreeGo || !FreeGo->activeSelf()) return;
    if (_namePos) FreeGo->transform()->SetLocalPosition(_namePos->localPosition());
    PlayController* player = PlayController::Instance();
    if (!collectPos_ || !player || !player->gameObject()) {
        StopFreeCollect();
        return;
    }
    const engine::Vector3 a = player->gameObject()->transform()->position(), b = collectPos_->position();
    if (std::abs(a.x - b.x) >= 2.0f || std::abs(a.z - b.z) >= 2.0f) StopFreeCollect();
}

void Pad_MainGUI::StopFreeCollect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StopFreeCollect_Void__Delegate", this);
    if (!FreeGo || !FreeGo->activeSelf()) return;
    if (PlayController* player = PlayController::Instance()) ShowHandParts(*player, true);
    FreeGo->SetActive(false);
    collectPos_.reset();
    _namePos.reset();
}

void Pad_MainGUI::OnClickStartFreeCollect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickStartFreeCollect_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!player || player->ContainsCaiJi) return;
    player->ContainsCaiJi = true;
    // A transformed body has no gathering animation; the hand weapons go either way.
    const BuffMgr* buffs = player->components ? player->components->buffmgr.get() : nullptr;
    if (!(buffs && buffs->transformBuff)) player->PlayCaiji();
    ShowHandParts(*player, false);
    if (MonsterController* mc = FindMonster(FreeMonster); mc && mc->gameObject())
        player->LookAtTargePos(mc->gameObject()->transform()->position());
    if (AImgr* ai = player->aiMgr()) ai->stop();
    // The gauge fills in its own routine: walking off hides the button but the gather goes on.
    StartCoroutine(FreeCollect());
}

void Pad_MainGUI::FinishFreeCollect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__FinishFreeCollect_Void__Delegate", this);
    freeCollecting_ = false;
    StopFreeCollect();
    if (!FreeMonster.empty()) {
        const int type = ZldtType12(FindMonster(FreeMonster)) ? 3 : 2;
        CServicesTask::SendGetGatherReward(0, type, FreeMonster);
        FreeMonster.clear();
    }
    if (PlayController* player = PlayController::Instance()) player->ContainsCaiJi = false;
    if (freeCollectUISprite) freeCollectUISprite->SetFillAmount(0);
}
