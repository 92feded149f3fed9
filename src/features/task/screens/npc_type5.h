#pragma once
// The entrust NPC page inside the task panel's entrust tab. Partial: what the task panel calls
// (open and close, filling the cards of the current tab, selecting a card, the current tab);
// the tutorial feature completes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Pad_Task;
class UIGrid;
class UILabel;
class UIToggle;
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
    std::vector<engine::Ref<UIToggle>> Toggles;
    engine::Ref<WeiTuoItem> TempWeiTuoItem;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<UILabel> NoTaskLab;
    engine::Ref<engine::GameObject> NoTaskCard;

    void Show(bool isShow);
    // Fills a card per entry of the current tab's list (accepted and done entries first).
    void SetMisData();
    void CreatItem(int num);
    void SetDefSelectCardIndex(int index);
    int CurrentIndex() const { return currnIndex; }
    const std::vector<engine::Ref<WeiTuoItem>>& WeiTuoList() const { return _weiTuoList; }
    // The current tab's list: the task data's own (null for an unknown tab).
    std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>>* CurrentList() const;
    void SetCurrentIndex(int index) { currnIndex = index; }

private:
    std::vector<engine::Ref<WeiTuoItem>> _weiTuoList;
    int currnIndex = 0;
};
