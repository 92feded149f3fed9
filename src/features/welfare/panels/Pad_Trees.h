#pragma once
// The hope tree: the reward for the player's level, the item watering spends with the player's
// stock of it and the waterings the server counted; a walk to a water place and the watering.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UITexture;
struct T_base_common_reward;

class Pad_Trees : public PadBase {
public:
    // The common-reward type of the hope tree's rewards.
    static constexpr int32_t kRewardType = 306;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;

    void Init();
    void UpdateReword();
    void Setreward(const T_base_common_reward& reward);
    void UpdateItemNum();
    void UpdateJiaoHuaTimes();
    void OnClickGetWater();
    void OnClickWatering();
    void OnClickClose();
    // Walks the player to a random water place of the first map that has some.
    static void ActionGetWater();
    // The fetch dialog's cancel: it only closes the dialog, unless a fix gives it more.
    static void CancelGetWater();

    engine::Ref<UILabel> item_1_name, item_1_Num, times;
    engine::Ref<GuiBagItem> item_1;
    engine::Ref<UITexture> bg;
    engine::Ref<UILabel> desc, awardTitle, btn_get_text, btn_water_text;
    engine::Ref<UIGrid> itemsParent;
    engine::Ref<GuiBagItem> templatebagitem;
    // Collected once per panel object, in table order.
    std::vector<const T_base_common_reward*> rewards;
    bool rewardsCollected = false;
};
