/*
 * Turns a guild-list table entry into a list row. Start sets the fixed captions, and SetData
 * chooses between the normal block and the still-to-come block, then fills the rewards for either.
 * UpdataState decides between the opening level and the go button from the role's level; it reads
 * the entry kept by SetData, so it can be run again by itself when that level changes.
 */
#include "features/guild/panels/TempClanActiveItem.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_guildlist.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanEntryRows.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(TempClanActiveItem, engine::Behaviour, Field("ActiveInfoObj", &TempClanActiveItem::ActiveInfoObj),
          Field("NoOpenInfoObj", &TempClanActiveItem::NoOpenInfoObj), Field("GoToBtnObj", &TempClanActiveItem::GoToBtnObj),
          Field("OpenLevelObj", &TempClanActiveItem::OpenLevelObj), Field("IconBg", &TempClanActiveItem::IconBg),
          Field("ActiveName", &TempClanActiveItem::ActiveName), Field("ActiveDes", &TempClanActiveItem::ActiveDes),
          Field("RewardTrans", &TempClanActiveItem::RewardTrans), Field("BagItem", &TempClanActiveItem::BagItem),
          Field("SelectObj", &TempClanActiveItem::SelectObj), Field("RewardDes", &TempClanActiveItem::RewardDes),
          Field("ButtonName", &TempClanActiveItem::ButtonName), Field("RedObj", &TempClanActiveItem::RedObj),
          Field("QiDaiDes", &TempClanActiveItem::QiDaiDes));

namespace {

// LINK of an entry still to come.
constexpr int kNotOpenYet = 999;

void Text(const engine::Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void TempClanActiveItem::Start() {
    CORV_HOTFIX_HOOK(void, "__TempClanActiveItem__Start_Void__Delegate", this);
    Text(RewardDes, common::GameTexts::Language("clanActiveItem", "rewarddes"));
    Text(ButtonName, common::GameTexts::Language("clanActiveItem", "gotobtnname"));
    Text(QiDaiDes, common::GameTexts::Language("clanActiveItem", "qidai"));
}

// A null entry is stored but leaves the row's widgets as they were, and it makes later UpdataState
// calls do nothing.
void TempClanActiveItem::SetData(const T_base_guildlist* row) {
    CORV_HOTFIX_HOOK(void, "__TempClanActiveItem__SetData_T_base_guildlist_Void__Delegate", this, row);
    cof = row;
    if (!cof) return;
    // An entry still to come gets no icon, name or level check; its block replaces the whole
    // normal one.
    if (cof->LINK == kNotOpenYet) {
        Show(NoOpenInfoObj, true);
        Show(ActiveInfoObj, false);
    } else {
        Show(NoOpenInfoObj, false);
        Show(ActiveInfoObj, true);
        if (IconBg) IconBg->SetSpriteName(cof->ICON);
        Text(OpenLevelObj, common::StringFormat::Format(common::GameTexts::Language("guildActiveName", "openllv"), cof->LEVEL));
        // Name and description share the key built from the entry's ID, so ID 4 looks up id4 in
        // both text groups.
        Text(ActiveName, common::GameTexts::Language("guildActiveName", "id" + std::to_string(cof->ID)));
        Text(ActiveDes, common::GameTexts::Language("guildActiveDes", "id" + std::to_string(cof->ID)));
        // Must follow the assignment of cof, which the lock test reads.
        UpdataState();
    }
    // Runs for both kinds of entry, so one still to come also lists its rewards.
    UtilityTools::AddRewardToGrid(BagItem, cof->ITEM_INFO, RewardTrans, true, true, "", false);
}

void TempClanActiveItem::UpdataState() {
    CORV_HOTFIX_HOOK(void, "__TempClanActiveItem__UpdataState_Void__Delegate", this);
    if (!cof) return;
    // The required level itself is enough: with LEVEL 30 a role at 29 is locked and one at 30 is
    // open. A negative LEVEL never locks.
    const bool locked = cof->LEVEL >= 0 && clanrows::RoleLevel() < cof->LEVEL;
    // OpenLevelObj is a label, so the object it sits on is switched; a missing label passes an
    // empty reference, which Show skips. The level text and the go button are never both turned on
    // here.
    Show(OpenLevelObj ? OpenLevelObj->gameObject() : engine::Ref<engine::GameObject>{}, locked);
    Show(GoToBtnObj, !locked);
}

void TempClanActiveItem::CheckRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__TempClanActiveItem__CheckRed_Boolean_Void__Delegate", this, show);
    Show(RedObj, show);
}
