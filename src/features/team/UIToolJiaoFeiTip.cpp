/*
 * Drives the bandit tip: the first Show fills the placed rows from the configuration table, and
 * each Show or refresh click then recounts the bandits. Rows are reached through JiaoFeiRowCalls,
 * found by a cast on the placed components. The create button works only for a player without a
 * team, and it closes the tip in either case.
 */
#include "features/team/UIToolJiaoFeiTip.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_lhjf.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "common/GameTexts.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamLinks.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

CORV_TYPE(UIToolJiaoFeiTip, engine::Behaviour, engine::Field("itemTemp", &UIToolJiaoFeiTip::itemTemp),
          engine::Field("itemList", &UIToolJiaoFeiTip::itemList), engine::Method("Close", &UIToolJiaoFeiTip::Close),
          engine::Method("OnClickRels", &UIToolJiaoFeiTip::OnClickRels),
          engine::Method("OnClickCreatTeam", &UIToolJiaoFeiTip::OnClickCreatTeam),
          engine::Method("OnClickQuickTeam", &UIToolJiaoFeiTip::OnClickQuickTeam));

namespace {
// Gives null for an empty reference or for a component that is not a row, so callers must test the
// result.
JiaoFeiRowCalls* Row(const engine::Ref<engine::Behaviour>& b) { return dynamic_cast<JiaoFeiRowCalls*>(b.get()); }
}  // namespace

void UIToolJiaoFeiTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__Show_Boolean_Void__Delegate", this, isShow);
    // The fill must come before the recount, because SetData gives each row its map.
    if (isFirst) SetItemData();
    UpdateNpcNum();
    gameObject()->SetActive(isShow);
}

bool UIToolJiaoFeiTip::isShow() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolJiaoFeiTip__isShow_Boolean__Delegate", this);
    return gameObject()->activeSelf();
}

void UIToolJiaoFeiTip::SetItemData() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__SetItemData_Void__Delegate", this);
    // Cleared on entry, so later calls to Show skip the fill and only recount.
    isFirst = false;
    const auto* table = LoadConfigManager::lhjfContainer;
    if (!table) return;
    for (size_t i = 0; i < table->list.size(); ++i) {
        const T_base_lhjf& row = table->list[i];
        // Rows pair by index. With 5 table rows and 3 placed items, indexes 3 and 4 get null, are
        // logged and skipped.
        JiaoFeiRowCalls* item = i < itemList.size() ? Row(itemList[i]) : nullptr;
        if (!item) {
            engine::LogErrorF("UIToolJiaoFeiTip: no row for map {} of the bandit table", row.MAP_ID);
            continue;
        }
        item->SetData(row.MAP_ID, row.DETAIL, row.VALUE, "");
        // A non-null item implies that i is in range and the reference is set, so itemList[i] can
        // be used directly.
        itemList[i]->gameObject()->SetActive(true);
    }
}

void UIToolJiaoFeiTip::UpdateNpcNum() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__UpdateNpcNum_Void__Delegate", this);
    for (const engine::Ref<engine::Behaviour>& b : itemList)
        if (JiaoFeiRowCalls* item = Row(b)) item->UpdateNpcNum();
}

void UIToolJiaoFeiTip::Close() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void UIToolJiaoFeiTip::OnClickRels() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__OnClickRels_Void__Delegate", this);
    UpdateNpcNum();
}

void UIToolJiaoFeiTip::OnClickCreatTeam() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__OnClickCreatTeam_Void__Delegate", this);
    if (!Pad_TeamData::Instance().SelfHasTeam()) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(common::GameTexts::Language("teaminfo", "creatteammsg"), [] {
                // The answer "-1" ends the callback silently; any other answer is shown to the
                // player as it stands.
                const std::string answer = TeamLinks::MenuAuthority(kTeamMenu);
                if (answer == "-1") return;
                // Looked up again because this runs when the dialog is answered, not when it is
                // opened.
                if (UIToolTipManager* t = UIToolTipManager::Instance())
                    t->ShowPopTipMessage(answer, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
            }, [] {});
        CServicesTeam::SendCreateTeam(kJiaoFeiSrc, 0);
    }
    Close();
}

void UIToolJiaoFeiTip::OnClickQuickTeam() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__OnClickQuickTeam_Void__Delegate", this);
    Close();
}
