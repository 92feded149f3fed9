#pragma once
// One liveness target row of the liveness panel: its name, icon, progress, rewards (with the
// level's experience when the target multiplies it), the go-to button and the claim.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"

class UIGrid;
class UILabel;
class UISprite;
struct T_base_activity_target;
namespace engine {
class GameObject;
}

class dailyItemNew : public engine::Behaviour {
public:
    void Start() override;

    void SetInfo(const T_base_activity_target* data);
    void UpDateReward() {
        CORV_HOTFIX_HOOK(void, "__dailyItemNew__UpDateReward_Void__Delegate", this);
        SetReward();
    }
    void UpdateInfo(int count);
    // The game's SetName (the object's own SetName keeps that name here).
    void SetTargetName(const std::string& name);
    void SetIconBg(const std::string& name);
    void SetLinkName(int id);
    void SetDes(const std::string& des);
    void SetReward();
    void OnClickBtn();
    void GetReward();

    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> ActiveName;
    engine::Ref<UILabel> ActiveDes;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<UILabel> LinkName;
    engine::Ref<UILabel> JiangLisNum;
    engine::Ref<UILabel> LingQu;
    engine::Ref<engine::GameObject> BagItem;
    engine::Ref<engine::GameObject> GoToButton;
    engine::Ref<engine::GameObject> GetRewardBtn;
    engine::Ref<engine::GameObject> SucTex;
    const T_base_activity_target* _baa = nullptr;
    int32_t activeCount = 0;
    Com::Message::IntIntMapMsg _activeItemData;
    int32_t expMultiple = 0;
    std::string award;
    // The reward text handed to the grid.
    std::string red;
};
