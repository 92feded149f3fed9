#pragma once
// The entrust NPC page inside the task panel's entrust tab: two tabs (repeat and day entrust
// tasks), one card per task the NPC offers, the tip line, the refresh button with its free
// refreshes and the price of the next paid one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class Pad_Task;
class UIGrid;
class UILabel;
class TweenScale;
class UIToggle;
struct T_base_daily_task;
class WeiTuoItem;
namespace Com::Message {
class weiTuoTaskMessage;
}
namespace engine {
class Transform;
}

class npc_type5 : public engine::Behaviour {
public:
    static constexpr int RepeatTab = 0, DayTab = 1;

    engine::Ref<Pad_Task> TaskPad;
    engine::Ref<engine::GameObject> Refresh;
    engine::Ref<UILabel> DailyTipDes, RefreshLab;
    std::vector<engine::Ref<UIToggle>> Toggles;
    engine::Ref<WeiTuoItem> TempWeiTuoItem;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<UILabel> NoTaskLab;
    engine::Ref<UILabel> RefreshNeedItem;
    engine::Ref<TweenScale> Type5TweenScale;
    engine::Ref<engine::GameObject> NoTaskCard;
    engine::Ref<UILabel> RepeatLab, DailyLab;

    // The daily free refreshes (a common constant), the highest NUM of the refresh cost table and
    // the prices shown past it (that table's last row): read when the page first shows (see Awake),
    // before its first show reads them.
    static constexpr int32_t kFreeRefreshKey = 1503;
    int freeNum = 0;
    int refreshMaxShconsume = 0;
    int refreshMaxGoldNum = 0, refreshMaxYbNum = 0, refreshMaxBdybNum = 0;

    // The page is made when it first shows: its values and handlers are set before that show
    // reads them.
    void Awake() override;
    void SetToggle(int index);
    void SetRefreshLab();
    void OnChangeToggle(engine::Ref<UILabel> togname);
    void OnChangeCardToggle(engine::Ref<UILabel> togname, engine::Ref<WeiTuoItem> item);
    static void SetEffectColor(const engine::Ref<UILabel>& togname, const T_base_daily_task* misEntrust);
    void OnClickRefresh();

    void Show(bool isShow);
    // Fills a card per entry of the current tab's list (accepted and done entries first).
    void SetMisData();
    void CreatItem(int num);
    void SetDefSelectCardIndex(int index);
    int CurrentIndex() const {
        CORV_HOTFIX_HOOK(int, "__npc_type5__get_CurrentIndex_Int32__Delegate", this);
        return currnIndex;
    }
    const std::vector<engine::Ref<WeiTuoItem>>& WeiTuoList() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<WeiTuoItem>>&, "__npc_type5__WeiTuoList_List__Delegate", this);
        return _weiTuoList;
    }
    // The current tab's list: the task data's own (null for an unknown tab).
    std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>>* CurrentList() const;
    void SetCurrentIndex(int index) {
        CORV_HOTFIX_HOOK(void, "__npc_type5__SetCurrentIndex_Int32_Void__Delegate", this, index);
        currnIndex = index;
    }

private:
    std::vector<engine::Ref<WeiTuoItem>> _weiTuoList;
    int currnIndex = 0;
};
