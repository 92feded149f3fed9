#pragma once
// The ancient boss page of the activities tab: one card per ancient boss row, the opening time
// and challenge count, entering the selected boss, the reward pop-up with one tab per mode and
// the way to the boss shop. The server's hit points reach the cards through the guild panel.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class Pad_Clan;
class Tog_Active;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
class tempBossCard;
struct T_base_daily_activity;
struct T_base_yuanzheng;
namespace common {
class DateTime;
}
namespace engine {
class GameObject;
class Transform;
}

class Clan_Boss2 : public ClanPageBase {
public:
    static constexpr int kActivityRow = 73;
    static constexpr int kBossMapId = 52501;
    // VIP level from which one more challenge is allowed.
    static constexpr int kExtraChallengeVip = 11;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitBossCarrd();
    void initLab();
    void InitInfo();
    void SetCount() override;
    void UpDateBossCardData() override;
    void SetRewardItem(const T_base_yuanzheng* row);
    void SetButtonName() override { CORV_HOTFIX_HOOK(void, "__Clan_Boss2__SetButtonName_Void__Delegate", this); }
    void OnClickCard(engine::Ref<tempBossCard> card);
    void OnClickEnter();
    void OnClickHelp();
    void OnClose();
    void OnClickOpenBossShop();
    void OnChangeRewardToggle();
    void OnClickOpenRewardPanel(engine::Ref<tempBossCard> card);
    void OnClickCloseRewardPanel();

    // The opening text of a daily activity row at now, with the colour the closed texts begin
    // with; inside is set when now lies in today's window (bounds included).
    static std::string OpeningText(const T_base_daily_activity& row, const common::DateTime& now, int openDays,
                                   std::string_view closedColour, bool& inside);

    engine::Ref<UITexture> textureTitle;
    engine::Ref<engine::GameObject> RewardPanel;
    engine::Ref<Pad_Clan> mainClan;
    engine::Ref<Tog_Active> TogActive;
    engine::Ref<UILabel> ActiveTime, EnterCount, ShopBtnName, EnterBtnName;
    engine::Ref<UIButton> EnterButton;
    engine::Ref<engine::Transform> bossCardParent;
    int MaxCount = 0;
    int START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    engine::Ref<tempBossCard> _curnBossCard;
    std::string helpTip;
    engine::Ref<engine::GameObject> BagItem;
    engine::Ref<UIGrid> RewardGrid1, RewardGrid2, RewardGrid3;
    engine::Ref<engine::Transform> Toggles;
    std::vector<engine::Ref<UILabel>> TextDes;
    const T_base_yuanzheng* _curnYuanGuCof = nullptr;

private:
    std::vector<engine::Ref<tempBossCard>> Cards() const;
};
