#pragma once
// The home tab of the guild panel for a member: the guild's header and level progress, the
// notice (edited by the leader and the presbyter), the member list with four sortable columns
// and pull-to-page navigation, the recruit post, the ranking, and leaving or dismissing the
// guild. The log, application-list and upgrade views are its child views.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

namespace Com::Message {
class GuildPlayerMsg;
}
namespace engine {
class Transform;
}
class UIGrid;
class UIInput;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
class clan_home_right_line;

class Clan_Home : public ClanPageBase {
public:
    using MemberPtr = std::shared_ptr<Com::Message::GuildPlayerMsg>;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    ClanPageBase* ChildPage(ClanChildPage kind) override;
    void HandleClanInfo() override;
    void HandleClanNotice() override;
    void HandleClanMemberlist() override;
    void UpdateClanInfo();
    void UpdateClanNotice();
    void SrotPlayerList(int32_t sortType, bool isDown);
    void SetPlayrListData(const std::vector<MemberPtr>& list);
    void CreatCacheList(int32_t num);
    void OnClickLevelSort();
    void OnClickZhiWuSort();
    void OnClickGongXianSort();
    void OnClickOnlineSort();
    void OnSubmitNotice();
    void _changeClanNotice(const std::string& str);
    void OnDragItem(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void RefreshMail();
    void OnPressedChild(engine::Ref<engine::GameObject> go, bool pressed);
    void HidePageLabel();
    void OnClickRank();
    void OnClickEvents();
    void OnClickUpgrade();
    void OnClickTerritory();
    void OnClickList();
    void OnClickMember();
    void OnClickHireClose();
    void OClickSubmitHire();
    void OnClickQuit();
    void OnQuit();
    void _onDismissClan();
    void _dismisClan();
    void SendGuildPlayerList();

    // --- bound in the template ---
    engine::Ref<ClanPageBase> clan_log;
    engine::Ref<ClanPageBase> clan_applylist;
    engine::Ref<ClanPageBase> clan_upgrade;
    // Arrows of the column headers: level, position, contribution, online.
    std::vector<engine::Ref<UISprite>> TitleArrSpr;
    engine::Ref<UILabel> clan_name;
    engine::Ref<UILabel> clan_num;
    engine::Ref<UILabel> clan_level;
    engine::Ref<UILabel> clan_expLab;
    engine::Ref<UIProgressBar> expBar;
    engine::Ref<UISprite> medal;
    engine::Ref<UIInput> notice;
    engine::Ref<engine::GameObject> btn_edit;
    engine::Ref<engine::GameObject> home_line;
    engine::Ref<UIGrid> list_parent;
    engine::Ref<engine::Transform> ContentScrollTrs;
    engine::Ref<UILabel> PageUpLabel;
    engine::Ref<UILabel> PageDownLabel;
    engine::Ref<engine::GameObject> hirePanel;
    engine::Ref<UIInput> hireText;
    engine::Ref<UITexture> titleTexture;
    // Captions Init fills: rank, events, upgrade, notice title, quit, application list, recruit,
    // recruit title, recruit description, recruit send, notice edit; then the six column headers.
    engine::Ref<UILabel> RankLab, EventsLab, UpgradeLab, NoticeTitleLab, QuitLab, ApplyListLab, RecruitLab;
    engine::Ref<UILabel> HireTitleLab, HireDescLab, HireSendLab, EditLab;
    std::vector<engine::Ref<UILabel>> ColumnLabs;

    // --- state ---
    int32_t _uintCurPlayerItemPageNum = 1;
    std::vector<engine::Ref<clan_home_right_line>> memberInfos;
    int32_t _sortType = 3;
    bool _sortIsDown = false;
    bool lvSortIsDown = false, zwSortIsDown = false, gxSortIsDown = false, olSortIsDown = false;
    std::vector<MemberPtr> tempGuild, tempSortGuild;
    float submitTime = 0;

    // Scroll content positions past which a release turns the member page.
    static constexpr float kPullDownY = -195.0f, kPullUpY = 140.0f;
    static constexpr float kRecruitCooldown = 30.0f;
    static constexpr int32_t kMaxNoticeWeight = 130;

private:
    void OnSortHeader(int32_t column, bool& flag);
    void ResetScroll();
    bool _started = false;
};
