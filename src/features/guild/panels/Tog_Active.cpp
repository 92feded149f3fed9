/*
 * Builds the activity rows once and switches between that list and the entry pages. A row click
 * goes through OnClickGotoActive to AdjustShow, which checks the level, hides the list and shows
 * the page whose index in Panels is the row's LINK; CloseAllChild goes back. The row list is
 * shared state: InitData has it filled, and the level check, the open states and the red dots read
 * it, so until then they have no rows to work on.
 */
#include "features/guild/panels/Tog_Active.h"

#include "common/GameTexts.h"
#include "config/tables/T_base_guildlist.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanEntryRows.h"
#include "features/guild/panels/TempClanActiveItem.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UITexture.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;

CORV_TYPE(Tog_Active, ClanPageBase, Field("CommonBg", &Tog_Active::CommonBg),
          Field("ActiveItemParent", &Tog_Active::ActiveItemParent), Field("ActiveItem", &Tog_Active::ActiveItem),
          Field("InfoObj", &Tog_Active::InfoObj), Field("titleTexture", &Tog_Active::titleTexture),
          Field("clan_singBoss", &Tog_Active::clan_singBoss), Field("clan_boss1", &Tog_Active::clan_boss1),
          Field("clan_boss2", &Tog_Active::clan_boss2), Field("clan_bossShop", &Tog_Active::clan_bossShop),
          Field("clan_transport", &Tog_Active::clan_transport), Field("clan_activity", &Tog_Active::clan_activity),
          Field("clan_goddess", &Tog_Active::clan_goddess), Field("Panels", &Tog_Active::Panels));

namespace {
// The activity entries of the guild-list table, and the links whose rows carry a red dot.
constexpr int kActiveType = 2;
constexpr int kAncientBossLink = 2, kTaskLink = 5;
}  // namespace

void Tog_Active::Start() {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__Start_Void__Delegate", this);
    InitData();
}

void Tog_Active::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__OnEnable_Void__Delegate", this);
    // The role's level may have changed while the tab was hidden, so the rows are refreshed at
    // each enable. Before InitData the loop has no rows to visit.
    UpDataOpenState();
    LoadTextureUi(titleTexture, "guildhuodongtitle", true, {});
    if (ClanData* clan = GameDataManager::clanData.get()) clan->RequierClanInfo();
}

void Tog_Active::InitData() {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__InitData_Void__Delegate", this);
    // A filled list marks the work as done, so a second call neither adds rows nor binds clicks
    // again. If the table gave no entries, the next call tries again.
    if (!_activeItemList.empty()) return;
    const std::vector<const T_base_guildlist*> cofs = clanrows::Entries(kActiveType);
    UpdateList(int(cofs.size()), ActiveItemParent, ActiveItem);
    // The handler holds a Ref to the page and tests it before the call, so a click does nothing
    // once that Ref no longer leads to a page.
    engine::Ref<Tog_Active> self(this);
    clanrows::Fill(cofs, _activeItemList, ActiveItemParent, [self](engine::Ref<TempClanActiveItem> item) {
        if (self) self->OnClickGotoActive(item);
    });
    UpdateRedPot();
}

void Tog_Active::OnClickGotoActive(engine::Ref<TempClanActiveItem> item) {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__OnClickGotoActive_TempClanActiveItem_Void__Delegate", this, item);
    // Remembered even when the entry turns out to be closed; the click sound does not depend on
    // that either.
    _curnActiveItem = item;
    if (item && item->Cof()) AdjustShow(item->Cof()->LINK, 0);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Tog_Active::AdjustShow(int type, int tog) {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__AdjustShow_Int32_Int32_Void__Delegate", this, type, tog);
    // The check comes before anything is hidden, so a refused entry leaves the list in view with
    // just the tip.
    if (!activeIsOpen(type)) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("guildActive", "noOpen"),
                                    PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    SetCommonShow(false);
    clanrows::ShowOnly(Panels, type);
    SetChildTog(type, tog);
}

bool Tog_Active::activeIsOpen(int type) {
    CORV_HOTFIX_HOOK(bool, "__Tog_Active__activeIsOpen_Int32_Boolean__Delegate", this, type);
    // Before the first start the rows are not there to say no.
    if (_activeItemList.empty()) return true;
    bool open = true;
    const long long level = clanrows::RoleLevel();
    for (const auto& row : _activeItemList) {
        const T_base_guildlist* cof = row ? row->Cof() : nullptr;
        // A negative LEVEL means no level is needed. With LEVEL 30, a role at 29 is refused and
        // one at 30 is let in. A type that no row carries stays open, and if several rows share a
        // LINK the last one decides.
        if (cof && cof->LINK == type) open = cof->LEVEL < 0 || level >= cof->LEVEL;
    }
    return open;
}

void Tog_Active::SetChildTog(int type, int tog) {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__SetChildTog_Int32_Int32_Void__Delegate", this, type, tog);
    // Only the task page takes a sub-tab here; for other links tog is ignored.
    if (type == kTaskLink && clan_activity) clan_activity->SetTogIndex(tog);
}

void Tog_Active::SetCommonShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__SetCommonShow_Boolean_Void__Delegate", this, isShow);
    clanrows::SetCommonShow(InfoObj, CommonBg, isShow);
}

void Tog_Active::CloseAllChild() {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__CloseAllChild_Void__Delegate", this);
    // -1 is no index of Panels, so no page stays shown.
    clanrows::ShowOnly(Panels, -1);
    SetCommonShow(true);
}

void Tog_Active::UpDataOpenState() {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__UpDataOpenState_Void__Delegate", this);
    for (auto& row : _activeItemList)
        if (row) row->UpdataState();
}

void Tog_Active::UpdateRedPot() {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__UpdateRedPot_Void__Delegate", this);
    const ClanData* clan = GameDataManager::clanData.get();
    if (!clan) return;
    for (auto& row : _activeItemList) {
        if (!row || !row->Cof()) continue;
        const int link = row->Cof()->LINK;
        // A row with an entry gets a value either way, so dots are also cleared here. Links other
        // than the two named get false.
        row->CheckRed(link == kAncientBossLink ? clan->Red.YuanGuBossRed : link == kTaskLink && clan->Red.TaskRed);
    }
}

void Tog_Active::UpdateList(int count, engine::Ref<engine::Transform> parent, engine::Ref<engine::GameObject> temp) {
    CORV_HOTFIX_HOOK(void, "__Tog_Active__UpdateList_Int32_Transform_GameObject_Void__Delegate", this, count, parent,
                     temp);
    clanrows::UpdateList(count, parent, temp);
}
