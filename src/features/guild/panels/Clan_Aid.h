#pragma once
// The guild aid page of the welfare tab: the guild's open asks with their help buttons (all
// asks), the items the player may ask for, filtered by kind (my asks), the aid log and the
// day's helps and asks left. The asks live in the guild data; each showing asks the server
// again, and the guild panel routes the answers here.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class Tog_Welfare;
class UIGrid;
class UILabel;
class UITexture;
class UIToggle;
class clan_aid_log_line;
class clan_welfare_ask_line;
class clan_welfare_help_line;
namespace engine {
class GameObject;
}

class Clan_Aid : public ClanPageBase {
public:
    // The sides: all asks of the guild, the own asks.
    static constexpr int kAllAsks = 2, kMyAsks = 1;
    // Daily limits: asks and helps, common constants.
    static constexpr int kAskLimitConstant = 1401, kHelpLimitConstant = 1402;
    // The ask list's scroll view is reset this long after its rows change.
    static constexpr int kScrollResetMs = 500;

    void Start() override;
    void OnEnable() override;

    void Init();
    void HandleHelpList() override;
    void HandleHelpMember() override;
    void HandleAskList() override;
    void HandleLogList(const HelpLog& list) override;
    void UpdateHelpItems();
    void UpdateHelpList();
    void UpdateAskList();
    void UpdateLogList(const HelpLog& list);
    void UpdateCommonData();
    void UpdateTabs();
    void OnClickTabs();
    void OnToggleHelpItem();
    void OnClickClose();

    engine::Ref<Tog_Welfare> TogWelfare;
    engine::Ref<UITexture> textureTitle;
    engine::Ref<engine::GameObject> tabs;
    std::vector<engine::Ref<UIToggle>> RightTogs;
    engine::Ref<UILabel> toggle_1_text, toggle_2_text;
    engine::Ref<engine::GameObject> help, nohelp;
    engine::Ref<UILabel> nohelp_text;
    engine::Ref<engine::GameObject> help_line;
    engine::Ref<UIGrid> helpListParent;
    std::vector<engine::Ref<clan_welfare_help_line>> helplist;
    engine::Ref<engine::GameObject> ask;
    engine::Ref<UILabel> toggle_ask0_text, toggle_ask1_text, toggle_ask2_text, toggle_ask3_text, toggle_ask4_text;
    engine::Ref<engine::GameObject> ask_line;
    engine::Ref<UIGrid> askListParent;
    std::vector<engine::Ref<clan_welfare_ask_line>> asklist;
    engine::Ref<UILabel> logTitleText, NoLogLab;
    engine::Ref<engine::GameObject> logline;
    engine::Ref<UIGrid> logListParent;
    std::vector<engine::Ref<clan_aid_log_line>> loglist;
    engine::Ref<UILabel> helpRewardDes, times_value, myTimevalue;

    // The side chosen (0 until a tab toggle is used), the item-kind filter (0: all kinds).
    int type = 0;
    int order = 0;
    int32_t MaxTimes = 0;
    int32_t MaxQiuZhuTimes = 0;

private:
    void ResetAskScroll();
};
