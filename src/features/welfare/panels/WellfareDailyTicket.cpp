/*
 * Shows the daily ticket reward and drives its receive button from the welfare data that
 * PadDataManager holds. Enabling the page first draws the reward into the grid, then sets the
 * button from the open window's record. A click does not read that record's received flag again:
 * it goes by the grey state UpdateFunBtn left on the button, so UpdateFunBtn has to run after
 * every change of the record. The page keeps no ticket state of its own.
 */
#include "features/welfare/panels/WellfareDailyTicket.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

// No code below binds the button's click. OnClickFunBtn is exposed by name through this
// registration, so renaming the method means changing the string and whatever refers to it.
CORV_TYPE(WellfareDailyTicket, PageBase, Field("tex1", &WellfareDailyTicket::tex1),
          Field("tex2", &WellfareDailyTicket::tex2), Field("tex3", &WellfareDailyTicket::tex3),
          Field("Character", &WellfareDailyTicket::Character), Field("FunBtn", &WellfareDailyTicket::FunBtn),
          Field("DesLab", &WellfareDailyTicket::DesLab), Field("Grid", &WellfareDailyTicket::Grid),
          Field("tempBagitem", &WellfareDailyTicket::tempBagitem),
          Method("OnClickFunBtn", &WellfareDailyTicket::OnClickFunBtn));

namespace {

// The button caption is the fifth label.
constexpr size_t kCaption = 4;

Pad_WelFareData* Welfare() { return PadDataManager::Get<Pad_WelFareData>("WelfareData"); }
std::string TicketText(const std::string& key) { return welfarepage::Text("Wellfare", key); }

}  // namespace

std::vector<WellfarePage::PageTexture> WellfareDailyTicket::PageTextures() {
    CORV_HOTFIX_HOOK(std::vector<WellfarePage::PageTexture>, "__WellfareDailyTicket__PageTextures_List__Delegate",
                     this);
    return {{Character, "menpiao", false}, {tex1, "treebg", false}, {tex2, "meirikeling", false},
            {tex3, "jidelingqu", false}};
}

void WellfareDailyTicket::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareDailyTicket__InitLanguage_Void__Delegate", this);
    // Text keys count from 1 while the list counts from 0: DesLab[0] takes "des1" and DesLab[4]
    // takes "des5", the key UpdateFunBtn also uses for a ticket still to be received. An empty
    // entry is skipped but still uses up its number.
    for (size_t k = 0; k < DesLab.size(); ++k)
        if (DesLab[k]) DesLab[k]->SetText(TicketText("des" + std::to_string(k + 1)));
}

void WellfareDailyTicket::OpenStep() {
    CORV_HOTFIX_HOOK(void, "__WellfareDailyTicket__OpenStep_Void__Delegate", this);
    PostUi(PadNewWellFareEvents::OpenDailyTicket);
}

void WellfareDailyTicket::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__WellfareDailyTicket__OnEnable_Void__Delegate", this);
    SetCost();
    UpdateFunBtn();
}

void WellfareDailyTicket::SetCost() {
    CORV_HOTFIX_HOOK(void, "__WellfareDailyTicket__SetCost_Void__Delegate", this);
    const Pad_WelFareData* welfare = Welfare();
    const auto* rows = LoadConfigManager::CommonRewardContainer;
    if (!welfare || !rows || !Grid) return;
    // The reward table is keyed by text, so the numeric id is converted before the lookup.
    const T_base_common_reward* row = rows->dict.Get(std::to_string(welfare->GetActiveTicketReward()));
    // A window without a reward row leaves the grid as it was.
    if (!row) return;
    UtilityTools::AddRewardToGrid(tempBagitem ? tempBagitem->gameObject() : engine::Ref<engine::GameObject>{},
                                  row->REWARD, Grid, true, false, "", false);
}

void WellfareDailyTicket::UpdateFunBtn() {
    CORV_HOTFIX_HOOK(void, "__WellfareDailyTicket__UpdateFunBtn_Void__Delegate", this);
    const Pad_WelFareData* welfare = Welfare();
    const Pad_WelFareData::TicketTime* open = welfare ? welfare->GetActiveTicketTime() : nullptr;
    if (!FunBtn) return;
    // Without an open window the button must not be grey, because OnClickFunBtn reads grey as
    // "already received" and would show that tip instead of the one for a wrong time.
    if (!open) {
        ExtensionMethods::SetGray(FunBtn, false);
        return;
    }
    ExtensionMethods::SetGray(FunBtn, open->HaveReceive);
    if (kCaption < DesLab.size() && DesLab[kCaption]) {
        DesLab[kCaption]->SetText(TicketText(open->HaveReceive ? "HaveReceive" : "des5"));
        UIUtility::ChangeFontStyle(*DesLab[kCaption], open->HaveReceive ? "grey" : "yellowbtn");
    }
}

void WellfareDailyTicket::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__WellfareDailyTicket__OnClickFunBtn_Void__Delegate", this);
    const Pad_WelFareData* welfare = Welfare();
    if (FunBtn && ExtensionMethods::isGray(FunBtn)) {
        welfarepage::MidTip(TicketText("HaveReceiveLab"));
    } else if (welfare && welfare->GetActiveTicketTime()) {
        // Sending changes nothing on the page. The button keeps its look until UpdateFunBtn runs
        // again with HaveReceive set in the record.
        CServicesWelfareHall::SendReceiveDailyTicket();
        welfarepage::ClickSound();
        return;
    } else {
        welfarepage::MidTip(TicketText("NotTime"));
    }
    welfarepage::ClickSound();
}
