/*
 * Lists the steps towards a marriage and decides whether the player may go on to propose. On each
 * show, CheckTeammateIsMarry sets IsMarry from the player's own state and, for a team of two, asks
 * the server about the other member; the answer arrives later in CheckOtherSex. A press on the
 * first step runs the checks in OnClickWanaMarry and then hands over to the proposal page through
 * Father, while the other steps give a tip.
 */
#include "features/marry/pages/MarryprocedurePage.h"

#include "engine/object/TypeRegistry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "features/marry/pages/ProposeMarriagePage.h"
#include "features/role/RoleInfo.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/player.pb.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(MarryprocedurePage, PageBase, Field("Father", &MarryprocedurePage::Father),
          Field("TitleLab", &MarryprocedurePage::TitleLab), Field("CloseBtn", &MarryprocedurePage::CloseBtn),
          Field("Btns", &MarryprocedurePage::Btns), Field("Labs", &MarryprocedurePage::Labs),
          Field("BottomTip", &MarryprocedurePage::BottomTip));

using namespace marrypage;

namespace {
// What the steps after the first answer.
constexpr const char* kStepTips[] = {nullptr, "HappyMarry", "NotOpen", "NotOpen", "NotOpen"};
}  // namespace

void MarryprocedurePage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__InitPage_Void__Delegate", this);
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void MarryprocedurePage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < Labs.size(); ++i) SetLabel(Labs[i], MarryText("Procedure" + std::to_string(i)));
    SetLabel(BottomTip, std::string(kFontC6) + MarryText("ProcedureBottomTip"));
}

void MarryprocedurePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__InitUiEvents_Void__Delegate", this);
    engine::Ref<MarryprocedurePage> self(this);
    // Only as many buttons are bound as kStepTips has entries, so a sixth button would do nothing
    // until the table grows.
    for (size_t i = 0; i < Btns.size() && i < std::size(kStepTips); ++i) {
        // The handler runs long after the loop has ended, so it captures its own copy of the step
        // number.
        const int index = int(i);
        OnClick(Btns[i], self, [index](MarryprocedurePage& p, auto) { p.OnClickStep(index); });
    }
}

void MarryprocedurePage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) {
        InitPage();
        OnClick(CloseBtn, engine::Ref<MarryprocedurePage>(this), [](MarryprocedurePage& p, auto) { p.OnClickClose(); });
        CheckTeammateIsMarry();
        SetLabel(TitleLab, MarryText("GetMarryTitle2"));
    }
    // Runs on show and on hide alike, so the panel's white background follows this page.
    if (Father) Father->ShowWhiteBg(isShow);
}

void MarryprocedurePage::CheckTeammateIsMarry() {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__CheckTeammateIsMarry_Void__Delegate", this);
    const MarryData* marry = Marry();
    // Holds the player's own state first. In a team of two, the server's answer replaces it later
    // with the teammate's.
    IsMarry = marry && marry->IsMarried();
    const auto& team = Team();
    const RoleInfo* role = Role();
    // The teammate is looked up only for an unmarried player in a team of exactly two, where "the
    // other member" is a single person.
    if (IsMarry || team.size() != 2 || !role) return;
    for (const team_teammate& m : team) {
        // The player is in the team list too, so their own entry is passed over. The next one is
        // the teammate, and the return after the request ends the search.
        if (m.cid == uint32_t(role->cid)) continue;
        engine::Ref<MarryprocedurePage> self(this);
        // The answer comes back later, when the page may no longer exist, so the callback checks
        // its reference before using it.
        CServicesPlayer::SendShowPlayerInfo(int(m.cid), 1, 5, [self](const Com::Message::S_SHOW_PLAYER_INFO& msg) {
            if (MarryprocedurePage* p = self.get()) p->CheckOtherSex(msg);
        });
        return;
    }
}

// Despite the name, this reads the mate's name: a non-empty one means the teammate is married. The
// sexes are compared in OnClickWanaMarry from the team list.
void MarryprocedurePage::CheckOtherSex(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__CheckOtherSex_S_SHOW_PLAYER_INFO_Void__Delegate", this, &msg);
    IsMarry = !msg.matename().empty();
}

void MarryprocedurePage::OnClickStep(int index) {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__OnClickStep_Int32_Void__Delegate", this, index);
    if (index == 0) {
        OnClickWanaMarry();
        return;
    }
    // Entry 0 of the table is null, so step 0 has to be handled before this point. An index
    // outside the table is ignored.
    if (index > 0 && index < int(std::size(kStepTips))) Tip(kStepTips[index]);
}

void MarryprocedurePage::OnClickWanaMarry() {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__OnClickWanaMarry_Void__Delegate", this);
    const MarryData* marry = Marry();
    const auto& team = Team();
    // The player's own marriage is tested before IsMarry, because IsMarry is also true for a
    // married player, who would otherwise be told that the teammate is married.
    if (marry && marry->IsMarried()) {
        Tip("HasMate");
        return;
    }
    if (team.size() <= 1) {
        Tip("NoTeam");
        return;
    }
    if (team.size() == 2 && team[0].sex == team[1].sex) {
        Tip("IsSameSex");
        return;
    }
    if (IsMarry) {
        Tip("OtherIsMarry");
        return;
    }
    if (Father) Father->BackToMarryProcedurePage = true;
    // The page is hidden before the next one opens, because hiding also switches off the shared
    // white background; done afterwards, it would act on a background already in use by the
    // proposal page.
    ShowPage(false);
    if (Father) Father->OpenProposeMarriagePage();
}

void MarryprocedurePage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MarryprocedurePage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    // Closing this page closes the whole panel. The index has no effect when hiding, as ShowPad
    // returns before it looks at it.
    if (Father) Father->ShowPad(false, 0);
}
