/*
 * Builds the welfare rows once and swaps the list for the entry page of a clicked row, with the
 * row's LINK as the index into Panels. AdjustShow makes no level check on this path. Opening the
 * shop or donation page also updates the guild data behind the red dots. ClanData holds those
 * flags and UpdateRedPot copies them to the rows, so code that changes a flag has to call
 * UpdateRedPot for the rows to follow.
 */
#include "features/guild/panels/Tog_Welfare.h"

#include "config/tables/T_base_guildlist.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanEntryRows.h"
#include "features/guild/panels/TempClanActiveItem.h"
#include "hotfix/Hook.h"
#include "uikit/UITexture.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;

CORV_TYPE(Tog_Welfare, ClanPageBase, Field("CommonBg", &Tog_Welfare::CommonBg),
          Field("ActiveItemParent", &Tog_Welfare::ActiveItemParent), Field("ActiveItem", &Tog_Welfare::ActiveItem),
          Field("InfoObj", &Tog_Welfare::InfoObj), Field("titleTexture", &Tog_Welfare::titleTexture),
          Field("clan_welfare", &Tog_Welfare::clan_welfare), Field("clan_donation", &Tog_Welfare::clan_donation),
          Field("clan_aid", &Tog_Welfare::clan_aid), Field("clan_shop", &Tog_Welfare::clan_shop),
          Field("Panels", &Tog_Welfare::Panels));

namespace {
// The welfare entries of the guild-list table, and the links whose rows carry a red dot.
constexpr int kWelfareType = 1;
constexpr int kWelfareLink = 0, kDonationLink = 1, kAidLink = 2, kShopLink = 3;
}  // namespace

void Tog_Welfare::Start() {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__Start_Void__Delegate", this);
    InitData();
}

void Tog_Welfare::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__OnEnable_Void__Delegate", this);
    // Runs over the rows built so far, which is none if InitData has not run yet.
    UpDataOpenState();
    LoadTextureUi(titleTexture, "guildwelfaretitle", true, {});
}

void Tog_Welfare::InitData() {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__InitData_Void__Delegate", this);
    // Guards against building the rows and their click handlers twice; an empty result leaves the
    // guard open for another try.
    if (!_activeItemList.empty()) return;
    const std::vector<const T_base_guildlist*> cofs = clanrows::Entries(kWelfareType);
    UpdateList(int(cofs.size()), ActiveItemParent, ActiveItem);
    engine::Ref<Tog_Welfare> self(this);
    clanrows::Fill(cofs, _activeItemList, ActiveItemParent, [self](engine::Ref<TempClanActiveItem> item) {
        if (self) self->OnClickGotoActive(item);
    });
    UpdateRedPot();
}

void Tog_Welfare::OnClickGotoActive(engine::Ref<TempClanActiveItem> item) {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__OnClickGotoActive_TempClanActiveItem_Void__Delegate", this, item);
    _curnActiveItem = item;
    // Row clicks pass sub-tab 0. An item without an entry opens nothing, yet the click sound is
    // still asked for.
    if (item && item->Cof()) AdjustShow(item->Cof()->LINK, 0);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Tog_Welfare::AdjustShow(int type, int tog) {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__AdjustShow_Int32_Int32_Void__Delegate", this, type, tog);
    SetCommonShow(false);
    clanrows::ShowOnly(Panels, type);
    // Without guild data the page still opens; only the flag changes are skipped.
    if (ClanData* clan = GameDataManager::clanData.get()) {
        if (type == kShopLink) {
            clan->firstShopRed(false);
            // Computed after firstShopRed(false), so CheckShop runs with that call already made,
            // and before UpdateRedPot below, so the shop row gets the new result at once.
            clan->Red.ShopRed = clan->CheckShop();
        } else if (type == kDonationLink) {
            // The donation dot itself waits for the next recomputation (the donation reply's).
            clan->firstDonationRed(false);
        }
    }
    UpdateRedPot();
}

void Tog_Welfare::SetCommonShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__SetCommonShow_Boolean_Void__Delegate", this, isShow);
    clanrows::SetCommonShow(InfoObj, CommonBg, isShow);
}

void Tog_Welfare::CloseAllChild() {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__CloseAllChild_Void__Delegate", this);
    // No page has index -1, so the pages are hidden before the list returns.
    clanrows::ShowOnly(Panels, -1);
    SetCommonShow(true);
}

void Tog_Welfare::UpDataOpenState() {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__UpDataOpenState_Void__Delegate", this);
    for (auto& row : _activeItemList)
        if (row) row->UpdataState();
}

void Tog_Welfare::UpdateRedPot() {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__UpdateRedPot_Void__Delegate", this);
    const ClanData* clan = GameDataManager::clanData.get();
    if (!clan) return;
    const ClanRed& red = clan->Red;
    for (auto& row : _activeItemList) {
        if (!row || !row->Cof()) continue;
        bool on = false;
        switch (row->Cof()->LINK) {
            case kWelfareLink: on = red.WellfareRed; break;
            case kDonationLink: on = red.DonationRed; break;
            // The aid row stands for two flags and stays lit until both are off.
            case kAidLink: on = red.QiuZhuRed || red.BangZhuRed; break;
            case kShopLink: on = red.ShopRed; break;
            default: break;
        }
        // Called for false too, so a row whose flag has gone off, or whose link has no flag, loses
        // its dot.
        row->CheckRed(on);
    }
}

void Tog_Welfare::UpdateList(int count, engine::Ref<engine::Transform> parent, engine::Ref<engine::GameObject> temp) {
    CORV_HOTFIX_HOOK(void, "__Tog_Welfare__UpdateList_Int32_Transform_GameObject_Void__Delegate", this, count, parent,
                     temp);
    clanrows::UpdateList(count, parent, temp);
}
