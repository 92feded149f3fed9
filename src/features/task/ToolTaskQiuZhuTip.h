#pragma once
// The task help-request tip: another player's task asks for an item; a player who holds it
// gives it with one tap. The tips layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/entrust_task.pb.h"
#include "ui/tips/FeatureTipCalls.h"

class GuiBagItem;
class UILabel;
class UISprite;
struct T_base_task_help;

class ToolTaskQiuZhuTip : public engine::Behaviour, public QiuZhuTipCalls {
public:
    engine::Ref<UILabel> TaskName;
    engine::Ref<UILabel> PlayerName;
    engine::Ref<UILabel> JiangLi;
    engine::Ref<UISprite> JiangLiIcon;
    engine::Ref<UILabel> BntName;
    engine::Ref<GuiBagItem> ItemBag;
    std::vector<engine::Ref<UILabel>> TextDes;
    const T_base_task_help* _curnCof = nullptr;
    bool isItem = false;
    int32_t _playerId = 0;
    int32_t _itemId = 0;

    void Start() override;
    // Fills and shows the tip for the message's task; a task without a help row is ignored.
    void Show(const Com::Message::S_CAN_GIVE_HELP_ITEM& msg) override;
    // Gives the item when the player holds it, then closes.
    void OnClickBtn();
    void OnClose();
};
