/*
 * Three effects share one game object, which each Show method activates and FinishEvent
 * deactivates again. Effects 1 and 3 are tweens that end by timers computed from their duration
 * plus a hold time. Effect 2 sets no timer and stays until FinishEvent(0), which the button
 * handler calls. It also builds the reward grid from the succeeded tasks, merging equal items and
 * holding them in _tmp and _tmp2 until the next result replaces them.
 */
#include "features/tutorial/ToolPredictEffect.h"

#include <optional>
#include <string>

#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenScale.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;

CORV_TYPE(ToolPredictEffect, engine::Behaviour, Field("tex1", &ToolPredictEffect::tex1),
          Field("tex2", &ToolPredictEffect::tex2), Field("Effect1", &ToolPredictEffect::Effect1),
          Field("_holdEffect1", &ToolPredictEffect::_holdEffect1), Field("Effect2", &ToolPredictEffect::Effect2),
          Field("Des", &ToolPredictEffect::Des), Field("Tips", &ToolPredictEffect::Tips),
          Field("FunBtnLab", &ToolPredictEffect::FunBtnLab), Field("Grid", &ToolPredictEffect::Grid),
          Field("tempBagitem", &ToolPredictEffect::tempBagitem), Field("Effect3", &ToolPredictEffect::Effect3),
          Field("_holdEffect3", &ToolPredictEffect::_holdEffect3),
          engine::Method("FinishEvent", &ToolPredictEffect::FinishEvent),
          engine::Method("OnClickFunBtn", &ToolPredictEffect::OnClickFunBtn));

namespace {

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Switches the whole game object that carries the component, not just the component.
template <class W>
void ShowOf(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}

// Plays a tween from its beginning.
template <class Tw>
void Restart(const engine::Ref<Tw>& tw) {
    if (!tw) return;
    // The rewind is needed because a tween that has already played stands at its end, where
    // playing forward would show nothing.
    tw->ResetToBeginning();
    tw->SetEnabled(true);
    tw->PlayForward();
}

// The factor turns seconds into milliseconds and can count several passes: for 0.5 s, 1000 gives
// 500 and 2000 gives 1000, a forward and a reverse pass. Fractions of a millisecond are cut off.
int DurationMs(float seconds, int factor) { return int(seconds * float(factor)); }

}  // namespace

void ToolPredictEffect::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__Awake_Void__Delegate", this);
    if (Tips) Tips->SetText(T("elf", "rwdtip"));
    if (FunBtnLab) FunBtnLab->SetText(T("common", "ikonw"));
}

void ToolPredictEffect::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__OnEnable_Void__Delegate", this);
    // Paired with the unload in OnDisable, so effect 1's picture is held only while the object is
    // enabled.
    DynamicUIManager::LoadTexture(kEffect1Texture, tex1, {}, true, {});
}

void ToolPredictEffect::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__OnDisable_Void__Delegate", this);
    DynamicUIManager::UnLoadDynamicUI(kEffect1Texture, eUnLoadSource::PanelClose);
}

void ToolPredictEffect::ShowEffect1() {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__ShowEffect1_Void__Delegate", this);
    gameObject()->SetActive(true);
    ShowOf(Effect1, true);
    Restart(Effect1);
    // The hold starts when the tween ends: a 0.5 s tween with the default hold finishes after 1000
    // + 500 = 1500 ms. Without a tween only the hold counts.
    const int after = _holdEffect1 + (Effect1 ? DurationMs(Effect1->duration, 1000) : 0);
    engine::Ref<ToolPredictEffect> self(this);
    // The timer does not belong to this object and may fire after it is gone, hence the test of
    // self.
    TimerManager::Main().doOnce(after, common::Action([self] {
        if (self) self->FinishEvent(1);
    }));
}

// May run while effect 1 or 3 is still waiting for its timer; FinishEvent checks for a visible
// result so that those timers don't close it.
void ToolPredictEffect::ShowEffect2(bool issuc) {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__ShowEffect2_Boolean_Void__Delegate", this, issuc);
    gameObject()->SetActive(true);
    if (Effect2) Effect2->SetActive(true);
    if (tex2) {
        // The success picture sits 22 units further left than the failure picture; the height is
        // the same.
        tex2->transform()->SetLocalPosition(issuc ? engine::Vector3(-22, 14, 0) : engine::Vector3(0, 14, 0));
        DynamicUIManager::LoadTexture(issuc ? "yuyanchenggong" : "yuyanshibai", tex2, {}, true, {});
    }
    if (Des) Des->SetText(T("elf", issuc ? "succtip" : "failtip"));

    // The rewards of every succeeded task, joined.
    std::string rewards;
    const auto* elf = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
    const auto* rewardTable = LoadConfigManager::DailyTaskRewardContainer;
    if (elf && rewardTable)
        for (int32_t id : elf->SucTask) {
            const T_base_daily_task* row = Pad_ElfPredictData::DailyRow(id);
            // A task id without a daily row is skipped even if the reward table has an entry for
            // it.
            if (!row) continue;
            // Reward rows are keyed by task id plus "_0", so task 12 reads "12_0".
            const T_base_daily_task_reward* reward = rewardTable->dict.Get(std::to_string(id) + "_0");
            if (!reward || reward->REWARD_INFO.empty()) continue;
            // The separator goes only between entries, so no empty piece arises at the front when
            // the text is split again below.
            if (!rewards.empty()) rewards += ';';
            rewards += reward->REWARD_INFO;
        }

    // One cell per item id, counts added, in the order the ids first appear.
    ReleaseMerged();
    // The previous result's items are already released here, so with no rewards, or no item
    // factory set, the grid is given an empty list rather than old items.
    if (!rewards.empty() && UIUtilityHost::GetBagItem)
        for (const std::string& piece : config::SplitKeep(rewards, ';')) {
            BagItemPtr item = UIUtilityHost::GetBagItem(config::SplitKeep(piece, ','), false);
            if (!item) continue;
            // For a repeated id the first item absorbs the count and the new one is released at
            // once, as nothing else will hold it. Items of one id with counts 10 and 3 end as a
            // single item with 13.
            if (auto it = _tmp.find(item->ItemId); it != _tmp.end()) {
                it->second->Num += item->Num;
                BagItemEntity::Release(item);
            } else {
                _tmp.emplace(item->ItemId, item);
                // Both containers refer to the same item: _tmp finds it by id, while _tmp2 keeps
                // the order of appearance, which the id-sorted map would lose.
                _tmp2.push_back(item);
            }
        }
    std::vector<std::optional<RewardItem>> cells;
    // Each cell shows the merged item itself, its bound mark and title time with it.
    for (const BagItemPtr& item : _tmp2) cells.push_back(RewardItem{item->ItemId, item->Num, false, false, item});
    UtilityTools::AddRewardToGrid(tempBagitem, cells, Grid, true, false, "", "", "", {});
}

void ToolPredictEffect::ReleaseMerged() {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__ReleaseMerged_Void__Delegate", this);
    // Releases through _tmp2 only. Every item in _tmp is also there, so walking both would release
    // each one twice. Both are then emptied together to stay in step.
    for (const BagItemPtr& item : _tmp2) BagItemEntity::Release(item);
    _tmp.clear();
    _tmp2.clear();
}

void ToolPredictEffect::ShowEffect3(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__ShowEffect3_Action_Void__Delegate", this, action);
    gameObject()->SetActive(true);
    ShowOf(Effect3, true);
    Restart(Effect3);
    const float seconds = Effect3 ? Effect3->duration : 0.0f;
    engine::Ref<ToolPredictEffect> self(this);
    // Two timers run the ending. With a 0.5 s tween and the default hold, the reverse play starts
    // at 1500 ms and FinishEvent(3) follows at 2000 ms, when the reverse pass has had its 500 ms.
    TimerManager::Main().doOnce(_holdEffect3 + DurationMs(seconds, 1000), common::Action([self] {
        if (self && self->Effect3) self->Effect3->PlayReverse();
    }));
    // A second timer of its own: the reverse play above must not replace it.
    TimerManager::Main().doOnce(_holdEffect3 + DurationMs(seconds, 2000), common::Action([self, action] {
        if (self) self->FinishEvent(3);
        // Runs even if this object is gone, so the caller's next step is not lost. It comes after
        // FinishEvent, which therefore can't hide anything the action shows here.
        if (action) action();
    }));
}

void ToolPredictEffect::FinishEvent(int type) {
    CORV_HOTFIX_HOOK(void, "__ToolPredictEffect__FinishEvent_Int32_Void__Delegate", this, type);
    // Effects 1 and 3 may end while the result is open; the shared object must then stay active,
    // or the result would vanish with it.
    const auto resultShowing = [this] { return Effect2 && Effect2->activeSelf(); };
    switch (type) {
        // Ending the result hides the shared object without any check, so an effect 1 or 3 still
        // playing disappears too.
        case 0:
            if (Effect2) Effect2->SetActive(false);
            gameObject()->SetActive(false);
            break;
        case 1:
            ShowOf(Effect1, false);
            if (!resultShowing()) gameObject()->SetActive(false);
            break;
        case 3:
            ShowOf(Effect3, false);
            if (!resultShowing()) gameObject()->SetActive(false);
            break;
        default:
            break;
    }
}
