/*
 * Shows the player's card and lets the player start or cancel matching in three modes. ShowPage
 * gives each item its activity row first and then calls SetData, whose last step, UpdateMate, sets
 * the buttons from PvpData; the order matters because an item takes a button state only after its
 * fill has found it open. A click goes through OnClickMatching to SendMsg, which sends the request
 * or asks the player first. Mode numbers, child positions and object names are tied together:
 * child 0 is mode 1 and must be named "1".
 */
#include "features/pvp/panel/PvpMultiplayer.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_duanwei.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/arena/TransformSet.h"
#include "features/login/HeadControl.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PvpMultipItem.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/rank/PadRankEvents.h"
#include "features/rank/RankType.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PvpMultiplayer, PageBase, Field("ShopPanel", &PvpMultiplayer::ShopPanel),
          Field("Father", &PvpMultiplayer::Father), Field("ItemList", &PvpMultiplayer::ItemList),
          Field("PlayerIcon", &PvpMultiplayer::PlayerIcon), Field("PlayerName", &PvpMultiplayer::PlayerName),
          Field("Rank", &PvpMultiplayer::Rank), Field("PlayerComt", &PvpMultiplayer::PlayerComt),
          Field("SacredGold", &PvpMultiplayer::SacredGold), Field("HelpBtnLab", &PvpMultiplayer::HelpBtnLab),
          Field("TransformSetObj", &PvpMultiplayer::TransformSetObj),
          Field("TransformSetRedObj", &PvpMultiplayer::TransformSetRedObj), Field("Labdes", &PvpMultiplayer::Labdes),
          Field("HelpBtn", &PvpMultiplayer::HelpBtn), Field("ShopBtn", &PvpMultiplayer::ShopBtn),
          Field("TransformSetBtn", &PvpMultiplayer::TransformSetBtn), Field("RankBtn", &PvpMultiplayer::RankBtn));

namespace {

constexpr uint16_t kShowPadRank = 39019;

// OnClickRank hands this over as a callback along with the request to open the rank window, so
// picking the list is an event of its own, separate from the opening.
void ShowSacredGoldRank() {
    PostUi<int32_t, RankType>(PadRankEvents::ShowRankType, 0, RankType::SHENSHENGGUANGCHANG);
}

// Starts matching into a mode (1 Hundun, 2 Hzjj, 3 Ryjj) with the request the matched-mode pages
// send; the server's answer opens the matching window.
void StartMate(int mode) {
    switch (mode) {
        case 1: CservicesDailyActivity::SendHunDunMate(); break;
        case 2: CservicesDailyActivity::SendHzjjMate(); break;
        case 3: CservicesDailyActivity::SendRyjjMate(); break;
        default: engine::LogErrorF("multi-player page: no matching request for mode {}", mode);
    }
}

// Serves as the second callback of the confirm dialog in SendMsg: declining sends nothing and
// changes no state.
void DeclineStart() {}

}  // namespace

void PvpMultiplayer::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
}

void PvpMultiplayer::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<PvpMultiplayer> self(this);
    // EventDelegate::Set replaces the handler list, so running the setup again does not stack
    // handlers. Each handler holds self and tests it at click time before calling into the page.
    auto bind = [this, self](const Ref<UIButton>& btn, std::function<void(PvpMultiplayer&)> act) {
        if (btn)
            EventDelegate::Set(btn->onClick, EventDelegate(
                                                 [self, act] {
                                                     if (self) act(*self);
                                                 },
                                                 this));
    };
    bind(HelpBtn, &PvpMultiplayer::OnClickHelp);
    bind(ShopBtn, &PvpMultiplayer::OnClickShop);
    bind(TransformSetBtn, &PvpMultiplayer::OnClickTransformSet);
    bind(RankBtn, &PvpMultiplayer::OnClickRank);
    for (int i = 0; i < 3; ++i)
        if (PvpMultipItem* item = Item(i); item && item->Button)
            bind(item->Button, [i](PvpMultiplayer& page) {
                // The handler carries the child's index and looks the item up again on the click,
                // so no item pointer is kept between setup and click.
                if (PvpMultipItem* it = page.Item(i)) page.OnClickMatching(*it);
            });
}

void PvpMultiplayer::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    // The position picks the text: Labdes[0] takes pvptextdes_0, so reordering the list changes
    // which label gets which text.
    for (size_t i = 0; i < Labdes.size(); ++i) SetLabel(Labdes[i], Text("Pvp", "pvptextdes_" + std::to_string(i)));
    SetLabel(HelpBtnLab, Text("Pvp", "Help"));
}

PvpMultipItem* PvpMultiplayer::Item(int i) const {
    CORV_HOTFIX_HOOK(PvpMultipItem*, "__PvpMultiplayer__Item_Int32_Object__Delegate", this, i);
    if (!ItemList || i < 0 || i >= ItemList->childCount()) return nullptr;
    // The component is looked up on each call and returned as a borrowed pointer, meant for use at
    // once and not for storing.
    return ItemList->GetChild(i)->gameObject()->GetComponent<PvpMultipItem>().get();
}

void PvpMultiplayer::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    const auto* table = LoadConfigManager::DailyActivityContainer;
    for (int i = 0; i < 3; ++i)
        if (PvpMultipItem* item = Item(i)) {
            // Item i is paired with PvpActiveId[i], so child 0 gets activity 25. A missing row is
            // still passed on as null, because that is what makes the item hide itself.
            const T_base_daily_activity* row = table ? table->dict.Get(PvpActiveId[size_t(i)]) : nullptr;
            if (!row) engine::LogError(fmt::format("multi-player page: daily activity {} has no row; its item stays hidden",
                                                   PvpActiveId[size_t(i)]));
            item->SetData(row);
        }
    SetData();
}

void PvpMultiplayer::SetData() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__SetData_Void__Delegate", this);
    if (PlayerIcon) PlayerIcon->SetSelfIcon();
    const RoleInfo* role = Role();
    if (role) {
        SetLabel(PlayerName, role->name);
        _curnCof = nullptr;
        if (const auto* ranks = LoadConfigManager::DuanWeiContainer)
            for (const T_base_duanwei& row : ranks->list) {
                // Stopping at the first row above the player's value needs a list sorted by NUM,
                // lowest first. With rows at 0, 100 and 300 and a value of 250, the 100 row is the
                // one left in _curnCof.
                if (row.NUM > role->RankSacred_Gold) break;
                _curnCof = &row;
            }
        if (_curnCof) {
            SetLabel(Rank, Text("Pvp", "PvpMultipRank_" + std::to_string(_curnCof->ID)));
        } else {
            // Below the first rank row there is no rank to name.
            engine::LogWarning(fmt::format("multi-player page: sacred gold {} reaches no rank row", role->RankSacred_Gold));
            SetLabel(Rank, "");
        }
        SetLabel(PlayerComt, std::to_string(role->combpt));
        SetLabel(SacredGold, common::StringFormat::Format(Text("Pvp", "activeidgold"), role->Sacred_Gold));
    }
    // This runs without a role too, so the buttons follow the matching state even when the card's
    // texts could not be filled.
    UpdateMate();
}

void PvpMultiplayer::UpdateMate() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__UpdateMate_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // StartType() names a single mode, so at most one item is told to wait. With mode 2 matching,
    // child 1 shows the wait while children 0 and 2 show their buttons if they are open.
    for (int i = 0; ItemList && i < ItemList->childCount(); ++i)
        if (PvpMultipItem* item = Item(i)) item->SetButtonState(pvp.StartType() == i + 1 && pvp.StartWait());
}

void PvpMultiplayer::OnClickMatching(PvpMultipItem& item) {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__OnClickMatching_PvpMultipItem_Void__Delegate", this, &item);
    // The mode comes from the object's name, not from its position. atoi gives 0 for a name that
    // does not begin with a number, and SendMsg sends nothing for 0.
    const int mode = std::atoi(item.gameObject()->name().c_str());
    const PvpData& pvp = PvpData::Instance();
    // Without a wait the click starts this mode, during this mode's wait it cancels, and during
    // another mode's wait it only shows a message, so that other wait has to be ended first.
    if (!pvp.StartWait())
        SendMsg(false, mode);
    else if (mode == pvp.StartType())
        SendMsg(true, mode);
    else
        Float(Text("Pvp", "PvpMultipdes1"));
    PlayClick();
}

void PvpMultiplayer::SendMsg(bool isClear, int index) {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__SendMsg_Boolean_Int32_Void__Delegate", this, isClear, index);
    // Cancelling leaves before the role and play-count checks, so a running wait can be ended
    // however many plays the player has.
    if (isClear) {
        switch (index) {
            case 1:
                CservicesDailyActivity::SendHunDunClearMate();
                break;
            case 2:
                CservicesDailyActivity::SendHzjjClearMate();
                break;
            case 3:
                CservicesDailyActivity::SendRyjjClearMate();
                break;
            default:
                break;
        }
        return;
    }
    const RoleInfo* role = Role();
    // The range test has to come before the counter is chosen, because the choice below reads any
    // index other than 1 or 2 as mode 3.
    if (!role || index < 1 || index > 3) return;
    const int plays = index == 1 ? role->pvp2v2MultiplayerTimes
                      : index == 2 ? role->pvp4v4MultiplayerTimes
                                   : role->pvp4v4ChangeMultiplayerTimes;
    // Mode 3 allows more plays before it asks. At 5 plays mode 3 starts at once while modes 1 and
    // 2 ask, and from 10 plays on the question uses another text.
    const int threshold = index == 3 ? 6 : 3;
    // The first plays of the day start at once; after them the player confirms first.
    if (plays < threshold) {
        StartMate(index);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("multi-player page: no dialog to confirm the start");
        return;
    }
    // The index is captured by value, since the player answers after SendMsg has returned.
    tips->ShowDialogTip(Text("Pvp", plays >= 10 ? "PvpMultipdes3" : "PvpMultipdes2"), [index] { StartMate(index); },
                        &DeclineStart, false, false);
}

void PvpMultiplayer::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__OnClickHelp_Void__Delegate", this);
    helpTip = Text("helptips", "pvpmultiplayer");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, false, {0, 0, 0});
    PlayClick();
}

void PvpMultiplayer::OnClickShop() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__OnClickShop_Void__Delegate", this);
    // An unset ShopPanel is taken from the panel on the first click and kept, so later clicks find
    // it already set.
    if (!ShopPanel && Father) ShopPanel = Father->ShopPanel;
    if (ShopPanel)
        ShopPanel->ShowPage(true, 1);
    else
        engine::LogError("multi-player page: the PvP panel has no shop page; left out");
    PlayClick();
}

void PvpMultiplayer::OnClickTransformSet() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__OnClickTransformSet_Void__Delegate", this);
    if (TransformSetObj)
        TransformSetObj->ShowPad(true);
    else
        engine::LogWarning("multi-player page: no line-up window to open");
    PlayClick();
}

void PvpMultiplayer::OnClickRank() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__OnClickRank_Void__Delegate", this);
    PostUi(kShowPadRank, true, true, std::function<void()>(&ShowSacredGoldRank), PadConst::OpenUiType::OPENTYPE_DEFAULT);
    PlayClick();
}

void PvpMultiplayer::SetChangeRed(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__SetChangeRed_Boolean_Void__Delegate", this, isShow);
    SetVisible(TransformSetRedObj, isShow);
}

void PvpMultiplayer::SetIcon(int arg0, int arg1) {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayer__SetIcon_Int32_Int32_Void__Delegate", this, arg0, arg1);
}
