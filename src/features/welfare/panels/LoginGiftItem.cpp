/*
 * Draws one gift row from its entry and handles its selection. SetInfo copies the entry, works out
 * the red dot and lets SetTabsState colour the row and bind or release the click. A click goes
 * through OnClickTabs, which clears the highlight on every row of the panel's grid, hands this row
 * to the panel for the detail side and then highlights itself. State 1 means received throughout.
 */
#include "features/welfare/panels/LoginGiftItem.h"

#include "config/tables/T_base_login_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/panels/Pad_LoginGift.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(LoginGiftItem, engine::Behaviour, Field("bg", &LoginGiftItem::bg), Field("icon", &LoginGiftItem::icon),
          Field("iconBg", &LoginGiftItem::iconBg), Field("itemName", &LoginGiftItem::itemName),
          Field("des", &LoginGiftItem::des), Field("flag", &LoginGiftItem::flag), Field("selfBtn", &LoginGiftItem::selfBtn),
          Field("selectFlag", &LoginGiftItem::selectFlag), Field("red", &LoginGiftItem::red),
          Method("OnClickTabs", &LoginGiftItem::OnClickTabs));

namespace {

// Null while the login gift panel does not exist or is of another type, so callers have to test
// it.
Pad_LoginGift* Panel() {
    GUIManager* ui = GUIManager::Instance();
    return ui && ui->_pad_LoginGift ? dynamic_cast<Pad_LoginGift*>(ui->_pad_LoginGift.get()) : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void LoginGiftItem::SetInfo(const LoginGiftItemInfo& entry) {
    CORV_HOTFIX_HOOK(void, "__LoginGiftItem__SetInfo_LoginGiftItemInfo_Void__Delegate", this, &entry);
    // The entry and its state have to be stored before SetTabsState runs, since that reads both
    // members and takes no arguments.
    loginData = entry;
    state = entry.state;
    bool dot = entry.IsMeetSelectCondition;
    // For an artifact gift (IS_ARTIFACT 1) the dot follows CheckShenQi instead of the entry's own
    // condition; without the gift data it stays off.
    if (entry.reward && entry.reward->IS_ARTIFACT == 1) {
        const auto* data = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
        dot = data && data->CheckShenQi();
    }
    Show(red, dot);
    // A refreshed row starts without highlight; SetSeleftTabsShow turns it on after a selection.
    Show(selectFlag, false);
    SetTabsState();
}

void LoginGiftItem::InitData() { CORV_HOTFIX_HOOK(void, "__LoginGiftItem__InitData_Void__Delegate", this); }

void LoginGiftItem::SetTabsState() {
    CORV_HOTFIX_HOOK(void, "__LoginGiftItem__SetTabsState_Void__Delegate", this);
    const bool received = state == 1;
    const T_base_login_reward* row = loginData.reward;
    // The bracketed prefix is the label's inline colour code, one for received and one for open
    // gifts. A missing table row leaves just the prefix, which shows as empty text.
    if (itemName) itemName->SetText(std::string(received ? "[FFFFFF]" : "[2E5B90]") + (row ? row->TITLE : ""));
    if (des) des->SetText(std::string(received ? "[6D6D6D]" : "[D06016]") + (row ? row->DESC : ""));
    if (icon && row) {
        icon->SetSpriteName(row->ICON);
        // Has to follow the sprite change, because the size is taken from the sprite now set.
        icon->MakePixelPerfect();
    }
    const engine::Color tint = received ? engine::Color::black() : engine::Color::white();
    for (const engine::Ref<UISprite>& s : {bg, icon, iconBg})
        if (s) s->SetColor(tint);
    Show(flag, received);
    // clickBound_ keeps repeated refreshes from binding again. A row that turns to received loses
    // its handler, and one that turns back to open gets it again here.
    if (!received && !clickBound_) InitUiEvents();
    if (received && clickBound_ && selfBtn) {
        UIEventListener::Get(selfBtn->gameObject())->onClick = nullptr;
        clickBound_ = false;
    }
}

void LoginGiftItem::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LoginGiftItem__InitUiEvents_Void__Delegate", this);
    if (!selfBtn) return;
    engine::Ref<LoginGiftItem> self(this);
    UIEventListener::Get(selfBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (LoginGiftItem* r = self.get()) r->OnClickTabs();
    };
    // Set only once a handler is really in place; without a button the flag stays false and the
    // next refresh tries again.
    clickBound_ = true;
}

void LoginGiftItem::OnClickTabs() {
    CORV_HOTFIX_HOOK(void, "__LoginGiftItem__OnClickTabs_Void__Delegate", this);
    if (Pad_LoginGift* panel = Panel()) {
        if (panel->grid) {
            // Walks the grid's children rather than a list of rows, so children without a
            // LoginGiftItem are simply passed over.
            engine::Ref<engine::Transform> rows = panel->grid->transform();
            for (int i = 0; i < rows->childCount(); ++i)
                if (engine::Ref<LoginGiftItem> row = rows->GetChild(i)->gameObject()->GetComponent<LoginGiftItem>())
                    Show(row->selectFlag, false);
        }
        // Makes this row the panel's current selection as well, provided its entry has a table
        // row.
        panel->UpdateGiftDetail(*this);
    }
    SetSeleftTabsShow();
    welfarepage::ClickSound();
}

void LoginGiftItem::SetSeleftTabsShow() {
    CORV_HOTFIX_HOOK(void, "__LoginGiftItem__SetSeleftTabsShow_Void__Delegate", this);
    // Called after the other rows were cleared, so one highlight remains. A received row, or one
    // under an inactive parent, gets none.
    Show(selectFlag, gameObject()->activeInHierarchy() && state != 1);
}

// Answers whether the gift may be claimed and, on refusal, shows the entry's own tip as a side
// effect, so call it for a real claim and not as a silent test.
bool LoginGiftItem::CheckCanReceive() const {
    CORV_HOTFIX_HOOK(bool, "__LoginGiftItem__CheckCanReceive_Boolean__Delegate", this);
    if (loginData.IsMeetReveiveCondition) return true;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(loginData.showPopTip, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    return false;
}

bool LoginGiftItem::RedShown() const {
    CORV_HOTFIX_HOOK(bool, "__LoginGiftItem__RedShown_Boolean__Delegate", this);
    // Reads the dot's own switch, not its visibility on screen, so the answer also holds while the
    // panel above is hidden.
    return red && red->activeSelf();
}
