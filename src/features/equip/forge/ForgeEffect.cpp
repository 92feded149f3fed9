/*
 * Hides, loads and replays an effect object without keeping any state of its own: the caller holds
 * the object reference and the timer id and passes them back in for the next call.
 */
#include "features/equip/forge/ForgeEffect.h"

#include <utility>

#include "common/FrameTimerHeap.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

using Tavik::Util::FrameTimerHeap;

void ForgeEffect::Replay(engine::Ref<engine::GameObject> eff, uint32_t& timerId) {
    CORV_HOTFIX_HOOK(void, "__ForgeEffect__Replay_GameObject_UInt32_Void__Delegate", nullptr, eff, timerId);
    if (!eff) return;
    eff->SetActive(false);
    // The lambda holds its own copy of eff and tests it again, because the object may be gone by
    // the time the timer fires.
    timerId = FrameTimerHeap::AddTimer(kReplayMs, 0, [eff] {
        if (eff) eff->SetActive(true);
    });
}

void ForgeEffect::Load(engine::Ref<engine::Transform> parent,
                       std::function<void(engine::Ref<engine::GameObject>)> loaded) {
    CORV_HOTFIX_HOOK(void, "__ForgeEffect__Load_Object_Action_Void__Delegate", nullptr, parent, loaded);
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    if (!forge || !parent) return;
    forge->DownLoadEffect(kName, parent, std::move(loaded));
}

void ForgeEffect::Cancel(uint32_t& timerId) {
    CORV_HOTFIX_HOOK(void, "__ForgeEffect__Cancel_UInt32_Void__Delegate", nullptr, timerId);
    if (timerId != 0) FrameTimerHeap::DelTimer(timerId);
    // Clearing the id turns a second Cancel on the same variable into a no-op.
    timerId = 0;
}

void ForgeEffect::Hide(const engine::Ref<engine::GameObject>& eff) {
    CORV_HOTFIX_HOOK(void, "__ForgeEffect__Hide_GameObject_Void__Delegate", nullptr, eff);
    if (eff) eff->SetActive(false);
}
