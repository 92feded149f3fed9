#pragma once
// The guild's daily welfare page of the welfare tab: today's welfare taken with one button, the
// number of members who took it, and up to three boxes whose thresholds are member counts. The
// boxes come from the common-reward table (type 40, first three rows); their states and the
// member count come from the guild data, refreshed by the server on each showing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"
#include "items/BagItemPtr.h"

class Clan_Contribution;
class ItemTipPanel;
class Tog_Welfare;
class UILabel;
class UIProgressBar;
class UITexture;
namespace engine {
class GameObject;
}

class Clan_Welfare : public ClanPageBase {
public:
    static constexpr int kBoxRewardType = 40;
    static constexpr int kBoxCount = 3;
    // The press tip sits this far above the box icon.
    static constexpr int kTipOffset = 165;
    // The stamp that stands in place of the take button once today's welfare is taken.
    static constexpr const char* kTakenStamp = "yilingqu";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void UpdateRewardData();
    // Threshold of box 1, 2 or 3; 1 for any other index or a box without its row.
    int32_t GetBoxNum(int index) const;
    void HandleWelfareInfo() override;
    void UpdateWelfareInfo();
    void UpdateBoxState() override;
    void OnClickWelfare();
    void OnPressBox(engine::Ref<engine::GameObject> box, bool pressed);
    void OnClickGetBox();
    void OnClickClose();

    engine::Ref<Tog_Welfare> TogWelfare;
    engine::Ref<Clan_Contribution> contributionPanel;
    engine::Ref<UITexture> textureTitle;
    engine::Ref<UILabel> FunBtnLab, welfareInfo, welfareDesc, people_title;
    engine::Ref<engine::GameObject> btn_getGift, WelfareRed;
    engine::Ref<UITexture> status;
    engine::Ref<UILabel> people_value;
    engine::Ref<UIProgressBar> people;
    engine::Ref<UILabel> num_1, num_2, num_3;
    std::vector<engine::Ref<engine::GameObject>> Boxes, Gou, BoxRed;
    // The press tip of a box not yet reached or already claimed: its rewards and threshold.
    engine::Ref<ItemTipPanel> TipPanel;

    int32_t gift1_id = 0, gift2_id = 0, gift3_id = 0;
    std::vector<BagItemPtr> reward1, reward2, reward3;

    // Box index 1..3 of an icon name "box1".."box3"; 0 for any other name.
    static int BoxIndexOf(std::string_view name);
    int32_t BoxId(int index) const;
    std::vector<BagItemPtr>* Rewards(int index);
    // State of box 1..3 in today's welfare record (0 without a record).
    int32_t BoxState(int index) const;

private:
    void ShowContribution(bool on);
};
