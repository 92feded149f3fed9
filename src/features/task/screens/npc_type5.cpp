#include "features/task/screens/npc_type5.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "engine/Log.h"
#include "config/tables/T_base_daily_task.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/MissionData.h"
#include "features/task/screens/Pad_Task.h"
#include "features/task/screens/TaskScreenShared.h"
#include "features/task/screens/WeiTuoItem.h"
#include "hotfix/Hook.h"
#include "protocol/proto/entrust_task.pb.h"
#include "uikit/UIGrid.h"
#include "uikit/UIToggle.h"

using engine::Field;
using namespace taskscreens;

CORV_TYPE(npc_type5, engine::Behaviour, Field("TaskPad", &npc_type5::TaskPad), Field("Toggles", &npc_type5::Toggles),
          Field("TempWeiTuoItem", &npc_type5::TempWeiTuoItem), Field("Parent", &npc_type5::Parent),
          Field("NoTaskLab", &npc_type5::NoTaskLab), Field("NoTaskCard", &npc_type5::NoTaskCard));

std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>>* npc_type5::CurrentList() const {
    MissionData& md = MissionData::Instance();
    if (currnIndex == RepeatTab) return &md.mRepeatWeiTuoTask;
    if (currnIndex == DayTab) return &md.mDayWeiTuoTask;
    return nullptr;
}

void npc_type5::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__Show_Boolean_Void__Delegate", this, isShow);
    if (isShow) SetText(NoTaskLab, T("taskpanel", "notasklable"));
    gameObject()->SetActive(isShow);
}

void npc_type5::SetMisData() {
    CORV_HOTFIX_HOOK(void, "__npc_type5__SetMisData_Void__Delegate", this);
    auto* misIds = CurrentList();
    if (!misIds) return;
    // The player's own entrust task of this tab.
    const int32_t ownKind = currnIndex == RepeatTab ? MissionData::DailyRepeatEntrustTask : MissionData::DailyEntrustTask;
    const PlayerTaskData* own = nullptr;
    for (const PlayerTaskData& t : MissionData::Instance().mDailyTask)
        if (const T_base_daily_task* row = MissionData::DailyTaskRow(t.TaskID); row && row->TYPE == ownKind) {
            own = &t;
            break;
        }
    // Accepted and done entries move to the front, in the reverse of their visiting order.
    const std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>> before = *misIds;
    for (size_t i = 1; i < before.size(); ++i) {
        const auto& entry = before[i];
        if (!entry || entry->taskstate() <= 0) continue;
        auto it = std::find(misIds->begin(), misIds->end(), entry);
        std::rotate(misIds->begin(), it, it + 1);
    }
    // An entry without a daily row gets no card.
    std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>> shown;
    for (const auto& entry : *misIds) {
        if (entry && MissionData::DailyTaskRow(entry->taskid()))
            shown.push_back(entry);
        else
            engine::LogWarningF("npc_type5: entrust task {} has no daily row; no card", entry ? entry->taskid() : 0);
    }
    if (shown.size() > _weiTuoList.size()) CreatItem(int(shown.size() - _weiTuoList.size()));
    for (size_t i = 0; i < _weiTuoList.size(); ++i) {
        const engine::Ref<WeiTuoItem>& card = _weiTuoList[i];
        if (!card) continue;
        if (i < shown.size()) {
            card->SetMisData(shown[i], own);
            card->gameObject()->SetActive(true);
        } else {
            card->gameObject()->SetActive(false);
        }
    }
    SetDefSelectCardIndex(0);
    taskscreens::Show(NoTaskCard, shown.empty());
}

void npc_type5::CreatItem(int num) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__CreatItem_Int32_Void__Delegate", this, num);
    if (!TempWeiTuoItem || !Parent) {
        engine::LogError("npc_type5: no card template or card container; no card made");
        return;
    }
    for (int i = 0; i < num; ++i) {
        engine::Ref<WeiTuoItem> card = engine::Instantiate(TempWeiTuoItem, Parent, false);
        if (!card) break;
        card->transform()->SetLocalScale({1, 1, 1});
        card->transform()->SetLocalPosition({0, 0, 0});
        _weiTuoList.push_back(card);
    }
    if (engine::Ref<UIGrid> grid = Parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

void npc_type5::SetDefSelectCardIndex(int index) {
    CORV_HOTFIX_HOOK(void, "__npc_type5__SetDefSelectCardIndex_Int32_Void__Delegate", this, index);
    if (_weiTuoList.empty() || index < 0 || size_t(index) >= _weiTuoList.size()) return;
    for (const engine::Ref<WeiTuoItem>& card : _weiTuoList)
        if (card)
            if (engine::Ref<UIToggle> t = card->gameObject()->GetComponentInChildren<UIToggle>(true)) t->Set(false, true);
    const engine::Ref<WeiTuoItem>& card = _weiTuoList[size_t(index)];
    if (!card) return;
    if (engine::Ref<UIToggle> t = card->gameObject()->GetComponentInChildren<UIToggle>(true)) t->Set(true, true);
    // The selected card's task shows on the entrust tab.
    if (TaskPad && card->MisData()) TaskPad->SetCurnSelectEntrustMisData(card->MisData(), card->MisState());
}
