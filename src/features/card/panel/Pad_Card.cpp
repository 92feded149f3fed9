/*
 * Runs the card panel's tabs: it shows the page of the chosen tab, keeps the red marks and tab
 * masks in step with Pad_CardData, and passes PadCardEvents on to the pages. A tab change enters
 * through OnChangeLeftToggle, which either shows a child page or hands over to the role-card page
 * that serves both card kinds. CurrentToggleIndex is the state they share: UpdateTogData refreshes
 * just the page it points to. _selectCard carries a card id from a ShowCard event to the next
 * ShowRoleCards call, which uses it up.
 */
#include "features/card/panel/Pad_Card.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/card/PadCardEvents.h"
#include "features/card/Pad_CardData.h"
#include "features/card/panel/CardPageCalls.h"
#include "features/card/panel/CardPanelTools.h"
#include "features/card/panel/Card_Activity.h"
#include "features/card/panel/Card_FirstPage.h"
#include "features/card/panel/Card_Role.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "ui/UIUtility.h"

using engine::Field;
using engine::Method;
using namespace cardpanel;

CORV_TYPE(Pad_Card, PadBase, Field("TogMask", &Pad_Card::TogMask), Field("Bg", &Pad_Card::Bg),
          Field("SkillRed", &Pad_Card::SkillRed), Field("Card_PlayerAbility", &Pad_Card::Card_PlayerAbility),
          Field("Card_FirstPage", &Pad_Card::Card_FirstPage), Field("Card_Monster", &Pad_Card::Card_Monster),
          Field("Card_Equip", &Pad_Card::Card_Equip), Field("Card_Collect", &Pad_Card::Card_Collect),
          Field("Card_Pet", &Pad_Card::Card_Pet), Field("Card_Activity", &Pad_Card::Card_Activity),
          Field("Card_Role", &Pad_Card::Card_Role), Method("OnChangeLeftToggle", &Pad_Card::OnChangeLeftToggle));

// Casts across from the behaviour to its page interface. The result is null for an unset reference
// and for a behaviour that doesn't implement CardPageCalls, so callers test it before use.
CardPageCalls* Pad_Card::Page(const engine::Ref<engine::Behaviour>& page) {
    CORV_HOTFIX_HOOK(CardPageCalls*, "__Pad_Card__Page_GeneralScriptBehaviour_CardPageCalls__Delegate", nullptr, page);
    return page ? dynamic_cast<CardPageCalls*>(page.get()) : nullptr;
}

void Pad_Card::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    for (const engine::Ref<engine::GameObject>& mask : TogMask)
        if (mask) UIEventListener::Get(mask)->onClick = [](engine::Ref<engine::GameObject>) { Float(Text("card", "notopentip")); };
}

void Pad_Card::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__Start_Void__Delegate", this);
    PadBase::Start();
    const auto roots = UIRoot::list();
    // The list must be checked first, as front() on an empty one is undefined.
    if (Bg && !roots.empty()) {
        std::vector<engine::Ref<UIWidget>> bgs{Bg.as<UIWidget>()};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
}

void Pad_Card::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadCardEvents>();
    // CheckSingleRed comes before UpdateTogRed, which then draws from the data as that call leaves
    // it.
    if (Pad_CardData* data = CardData()) data->CheckSingleRed();
    UpdateTogRed();
    CheckTogMask();
}

void Pad_Card::CheckTogMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__CheckTogMask_Void__Delegate", this);
    Pad_CardData* data = CardData();
    // A mask's position is its page index. Without card data every mask is shown, so the tabs
    // count as closed.
    for (size_t i = 0; i < TogMask.size(); ++i) SetVisible(TogMask[i], !data || !data->CheckPageOpen(int32_t(i)));
}

void Pad_Card::UpdateTogRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__UpdateTogRed_Void__Delegate", this);
    Pad_CardData* data = CardData();
    if (!data) return;
    // Marks go by tab index, and SkillRed repeats the state of index 0. Without data the marks
    // stay as they were.
    for (size_t p = 0; p < LeftReds.size(); ++p) SetVisible(LeftReds[p], data->GetTujianRed(int32_t(p)));
    SetVisible(SkillRed, data->GetTujianRed(0));
}

void Pad_Card::InitResource() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__InitResource_Void__Delegate", this);
    if (CardPageCalls* equip = Page(Card_Equip)) equip->InitResource();
}

void Pad_Card::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    Pad_CardData* data = CardData();
    switch (PadCardEvents(msg.msgId)) {
        case PadCardEvents::UpdateTogData: {
            if (data) data->CheckSingleRed();
            UpdateTogRed();
            // Indexed by CurrentToggleIndex: 3 gives Card_Pet and 4 gives Card_Collect. Slot 0 is
            // a filler that the range check below keeps from being dereferenced.
            const engine::Ref<engine::Behaviour>* pages[] = {nullptr, &Card_Monster, &Card_Equip, &Card_Pet, &Card_Collect};
            if (CurrentToggleIndex >= 1 && CurrentToggleIndex <= 4) {
                if (CardPageCalls* page = Page(*pages[CurrentToggleIndex])) {
                    page->UpdateData();
                    page->UpdateUpTogRed();
                }
            } else if ((CurrentToggleIndex == kRoleCardTab2 || CurrentToggleIndex == kRoleCardTab1) && Card_Role) {
                Card_Role->UpdateData();
                Card_Role->UpdateRed();
            }
            break;
        }
        case PadCardEvents::UpdateTogRed:
            UpdateTogRed();
            break;
        case PadCardEvents::ShowCard: {
            auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg);
            // A message with another payload type is dropped, as is one that arrives without card
            // data.
            if (!m || !data) break;
            // Kind 1 cards are on tab 6, kind 2 cards on tab 5; other ids leave the panel as it is.
            const int32_t type = data->GetCardType(m->Data());
            // The role-card page opens on the used card rather than on its first one.
            if (type == 1 || type == 2) _selectCard = m->Data();
            // The id is stored before the tab switch because ShowRoleCards reads and clears it.
            if (type == 1) SetCurrentToggle(kRoleCardTab1);
            else if (type == 2) SetCurrentToggle(kRoleCardTab2);
            break;
        }
        case PadCardEvents::UpdateAbilityData:
            if (data) data->CheckSingleRed();
            UpdateTogRed();
            // Unlike UpdateTogData, this refreshes its page whichever tab is current.
            if (CardPageCalls* ability = Page(Card_PlayerAbility)) ability->UpdateData();
            break;
        default:
            break;
    }
}

void Pad_Card::ShowRoleCards(int tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__ShowRoleCards_Int32_Void__Delegate", this, tab);
    CurrentToggleIndex = tab;
    // The role-card page lies outside ChildPanel, so the child pages have to be hidden here by
    // hand.
    for (const engine::Ref<engine::GameObject>& page : ChildPanel) SetVisible(page, false);
    if (Card_Role) Card_Role->Show(tab == kRoleCardTab2 ? 2 : 1, _selectCard);
    // Back to -1, so that a later plain tab change selects the first card instead of this one
    // again.
    _selectCard = -1;
}

void Pad_Card::OnChangeLeftToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Card__OnChangeLeftToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Only a toggle of the tab group that is now on gets through; one being switched off must not
    // choose a page.
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    const std::string& name = tog->gameObject()->name();
    int tab = CurrentToggleIndex;
    // Names "tog1" to "tog7" give tabs 0 to 6, so "tog6" is tab 5. The length test comes first,
    // guarding name[3] and turning away names like "tog10". Any other name keeps the current tab,
    // whose page is then shown again.
    if (name.size() == 4 && name.compare(0, 3, "tog") == 0 && name[3] >= '1' && name[3] <= '7') tab = name[3] - '1';
    if (tab == kRoleCardTab2 || tab == kRoleCardTab1) {
        ShowRoleCards(tab);
    } else {
        CurrentToggleIndex = tab;
        SetChildPanel(tab);
        // The role-card page is no child page: leaving it for another tab hides it.
        if (Card_Role) SetVisible(Card_Role->gameObject(), false);
    }
    PlayClick();
}
