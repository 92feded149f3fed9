#pragma once
// The guild panel: four tabs (home, welfare, activities, skills) hosting every guild page, or
// the guild list and creation page for a role without a guild. It keeps no guild state: while
// shown it routes the guild events to the pages that show the changed data and keeps the tab
// red dots current.
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"
#include "ui/PadBase.h"

class Tog_Active;
class Tog_Welfare;
class UILabel;
namespace engine {
class GameObject;
}
namespace CorvEventFrame {
class MsgBase;
}

// The pages the router reaches.
enum class ClanPage {
    Create, Home, Log, ApplyList, Skill,
    Welfare, Donation, Aid, Shop,
    SingBoss, Boss1, Boss2, BossShop, Transport, JieBiaoShop, Activity, Goddess,
};

class Pad_Clan : public PadBase {
public:
    // Tab toggles: their group and the delay before an entry page opens after its tab.
    static constexpr int kTabGroup = 5;
    static constexpr int kChildDelayMs = 500;

    // The panel while it is shown, else null.
    static Pad_Clan* Shown();

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;

    // Tab togIndex now and, 500 ms later, entry page childIndex of it with sub-tab childTog.
    void OpenChildView(int togIndex, int childIndex, int childTog);
    // The tabs with a guild, else the no-guild page.
    void UpdateHasClanPanle();
    // The page of the first open tab when the current tab is closed at the role's level.
    void ShowOpenTabPage();
    void CheckThisRed();
    void OnClickChangeToggle();
    void OnClickClose();
    // The hot-fix layer's veto point: false drops the event.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    // The page the router reaches for p, or null when the template or its holder has none.
    ClanPageBase* Page(ClanPage p) const;

    engine::Ref<engine::GameObject> CreateClanObj;
    engine::Ref<engine::GameObject> ClanObj;
    engine::Ref<engine::GameObject> ClanCommoBgObj;
    engine::Ref<ClanPageBase> TogHome;
    engine::Ref<Tog_Welfare> TogWelfare;
    engine::Ref<Tog_Active> TogActive;
    engine::Ref<ClanPageBase> TogSkill;
    std::vector<engine::Ref<UILabel>> TogLabDes;
    engine::Ref<ClanPageBase> clan_create;
    engine::Ref<engine::GameObject> UpgradeRed, ApplyListRed;
    engine::Ref<engine::GameObject> HomeRed, WelfareRed, ActiveRed, SkillRed;

private:
    // The delayed half of OpenChildView, with the tab and entry of the call.
    void OpenChildLater(int togIndex, int childIndex, int childTog);
    void RefreshMainPlayerHead();
};
