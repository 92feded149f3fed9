/*
 * Drives giving flowers to a friend in two layers: a list of flowers, then a form with the friend,
 * the number and the give button. Messages in ProcessEvent open the layers and refresh the bag
 * count. The layers share seleftFriend (empty when nobody is chosen), formItem (the flower on the
 * form) and currentLayer, which decides whether the first layer stays open behind the second. A
 * gift goes from OnClickGiveFlowers to OnClickConfirmBuy, directly or through a purchase dialog
 * when the bag holds too few and automatic buying is on.
 */
#include "features/social/panels/Pad_GiveFlowers.h"

#include <charconv>

#include "common/Extensions.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/login/HeadControl.h"
#include "features/social/CServicesGiveFlowers.h"
#include "features/social/FlowersData.h"
#include "features/social/panels/FlowersItem.h"
#include "features/social/panels/tempGiveFriend.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
CORV_TYPE(Pad_GiveFlowers, PadBase, Field("bg", &Pad_GiveFlowers::bg), Field("grid", &Pad_GiveFlowers::grid),
          Field("flowersItemPrefab", &Pad_GiveFlowers::flowersItemPrefab),
          Field("layerOne", &Pad_GiveFlowers::layerOne), Field("layerTwo", &Pad_GiveFlowers::layerTwo),
          Field("guiBagItem", &Pad_GiveFlowers::guiBagItem), Field("headControl", &Pad_GiveFlowers::headControl),
          Field("tog", &Pad_GiveFlowers::tog), Field("selectBut", &Pad_GiveFlowers::selectBut),
          Field("selectLab", &Pad_GiveFlowers::selectLab), Field("friendPanel", &Pad_GiveFlowers::friendPanel),
          Field("NoFirednObkj", &Pad_GiveFlowers::NoFirednObkj), Field("NoFriend", &Pad_GiveFlowers::NoFriend),
          Field("onlineFriend", &Pad_GiveFlowers::onlineFriend), Field("onlineGrid", &Pad_GiveFlowers::onlineGrid),
          Field("scrollView", &Pad_GiveFlowers::scrollView), Field("defaultIcon", &Pad_GiveFlowers::defaultIcon),
          Field("giveFlowersButton", &Pad_GiveFlowers::giveFlowersButton), Field("bagNum", &Pad_GiveFlowers::bagNum),
          Field("NumInput", &Pad_GiveFlowers::NumInput), Field("AddBtn", &Pad_GiveFlowers::AddBtn),
          Field("MinusBtn", &Pad_GiveFlowers::MinusBtn), Field("MaxBtn", &Pad_GiveFlowers::MaxBtn),
          Method("CloseLayerTwoPanel", &Pad_GiveFlowers::CloseLayerTwoPanel), Method("Close", &Pad_GiveFlowers::Close),
          Method("CloseFriendPanel", &Pad_GiveFlowers::CloseFriendPanel));

namespace {

// The panel that woke last. It is empty before the first Awake and after that panel's OnDestroy,
// so callers of Instance must expect null.
engine::Ref<Pad_GiveFlowers> s_instance;

std::string T(std::string_view key) { return common::GameTexts::Language("giveflowers", key); }

FlowersData* Flowers() { return PadDataManager::Get<FlowersData>("GiveFlowersData"); }

// A whole decimal number, nothing else.
bool StrictInt(const std::string& s, int32_t& v) {
    // Spaces, a plus sign or trailing letters make the result false, as does a number too large
    // for 32 bits. A false result can still change v: "12a" stores 12, while "" and "abc" leave v
    // alone. Callers therefore set v to 0 first.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

template <class F>
void Bind(const engine::Ref<engine::GameObject>& go, engine::Ref<Pad_GiveFlowers> self, F f) {
    if (!go) return;
    // The reference is tested when the click comes, so f only runs on a panel that is still there.
    UIEventListener::Get(go)->onClick = [self, f](engine::Ref<engine::GameObject>) {
        if (self) f(*self);
    };
}

}  // namespace

Pad_GiveFlowers* Pad_GiveFlowers::Instance() {
    CORV_HOTFIX_HOOK(Pad_GiveFlowers*, "__Pad_GiveFlowers__get_Instance_Object__Delegate", nullptr);
    return s_instance.get();
}

int32_t Pad_GiveFlowers::BagCount(int32_t itemId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GiveFlowers__BagCount_Int32_Int32__Delegate", nullptr, itemId);
    return BagPacks::Instance().GetItemNum(itemId);
}

void Pad_GiveFlowers::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__Awake_Void__Delegate", this);
    s_instance = engine::Ref<Pad_GiveFlowers>(this);
    PadBase::Awake();
    needCallBackUrl = "openui_giveflowers";
    if (flowersItemPrefab) flowersItemPrefab->gameObject()->SetActive(false);
    if (onlineFriend) onlineFriend->gameObject()->SetActive(false);
}

void Pad_GiveFlowers::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OnDestroy_Void__Delegate", this);
    // A newer panel may already have taken the slot in its Awake; only the panel that is
    // registered may clear it.
    if (s_instance.get() == this) s_instance = {};
    PadBase::OnDestroy();
}

void Pad_GiveFlowers::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OnEnable_Void__Delegate", this);
    // Registered first: what the base's show step sets off may already be addressed to this panel.
    RegistMsgId<PadGiveFlowers>();
    PadBase::OnEnable();
}

void Pad_GiveFlowers::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
}

void Pad_GiveFlowers::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void Pad_GiveFlowers::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<Pad_GiveFlowers> self(this);
    if (tog)
        tog->onChange.push_back(EventDelegate([self] {
            // Hands on the object's name along with the value, because AutoBuyFlowers tells the
            // toggle by its name.
            if (self && self->tog) self->AutoBuyFlowers(self->tog->gameObject()->name(), self->tog->value());
        }));
    if (selectBut) Bind(selectBut->gameObject(), self, [](Pad_GiveFlowers& p) { p.OnClickSelectFriend(); });
    if (giveFlowersButton)
        Bind(giveFlowersButton->gameObject(), self, [](Pad_GiveFlowers& p) { p.OnClickGiveFlowers(); });
    if (AddBtn) Bind(AddBtn->gameObject(), self, [](Pad_GiveFlowers& p) { p.ChangeInputNum("Add"); });
    if (MinusBtn) Bind(MinusBtn->gameObject(), self, [](Pad_GiveFlowers& p) { p.ChangeInputNum("minus"); });
    if (MaxBtn) Bind(MaxBtn->gameObject(), self, [](Pad_GiveFlowers& p) { p.ChangeInputNum("Max"); });
}

void Pad_GiveFlowers::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__InitLanguage_Void__Delegate", this);
    if (NoFriend) NoFriend->SetText(T("NoFriend"));
}

void Pad_GiveFlowers::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadGiveFlowers(msg.msgId)) {
        case PadGiveFlowers::ShowLayerOne:
            // The cast checks that the message really carries a friend; the id alone does not
            // prove the payload type. The other cases do the same for their values.
            if (auto* m = dynamic_cast<MsgOneParam<msg_buddy>*>(&msg)) ShowLayerOne(m->Data());
            else engine::LogWarning("flower panel: a first-layer message without its friend, ignored");
            break;
        case PadGiveFlowers::GiveFriendFlowers:
            // A friend whose fcid is 0 counts as none and is passed as null, which opens the form
            // with an empty friend field. currentLayer is left alone here, so a form opened from
            // the first layer keeps that layer behind it.
            if (auto* m = dynamic_cast<MsgTwoParam<int32_t, msg_buddy>*>(&msg))
                OpenlayerTwoPanel(m->Data(), m->DataTwo().fcid ? &m->DataTwo() : nullptr);
            else
                engine::LogWarning("flower panel: a give message without its values, ignored");
            break;
        case PadGiveFlowers::ShowLayerTwo:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) {
                // Set before the call, since OpenlayerTwoPanel reads it to decide whether to hide
                // the first layer.
                currentLayer = 2;
                OpenlayerTwoPanel(m->Data(), nullptr);
            } else {
                engine::LogWarning("flower panel: a second-layer message without its value, ignored");
            }
            break;
        case PadGiveFlowers::UpdateBagNum:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) UpdateBagNum(m->Data());
            else engine::LogWarning("flower panel: a bag count message without its count, ignored");
            break;
        default:
            break;
    }
}

void Pad_GiveFlowers::ShowLayerOne(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__ShowLayerOne_Object_Void__Delegate", this, &buddy);
    // A friend without an fcid means that nobody is chosen yet. This has to be settled before
    // InitFlowersPrefab, which passes the chosen friend to each flower row.
    if (buddy.fcid)
        seleftFriend = buddy;
    else
        seleftFriend.reset();
    InitFlowersPrefab();
    if (layerOne) layerOne->SetActive(true);
    if (layerTwo) layerTwo->SetActive(false);
    currentLayer = 1;
}

void Pad_GiveFlowers::InitFlowersPrefab() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__InitFlowersPrefab_Void__Delegate", this);
    FlowersData* data = Flowers();
    if (!data || !grid || !flowersItemPrefab) return;
    const auto& rows = data->GiveFlowersData();
    const auto& infos = data->FlowersInfoDic();
    // Rows are only added, never removed. An entry is stored even when the component is not found,
    // which keeps flowersItem[i] in step with rows[i] and lets the loop end; the fill below tests
    // for such empty entries.
    while (flowersItem.size() < rows.size()) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), flowersItemPrefab->gameObject());
        go->SetActive(true);
        flowersItem.push_back(go->GetComponent<FlowersItem>());
    }
    // Stands for "no friend" in the rows, since SetInfo is given a friend in either case.
    const msg_buddy none;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto it = infos.find(rows[i].ITEM_ID);
        if (it == infos.end()) {
            engine::LogErrorF("no Flowers  ID == {}", rows[i].ITEM_ID);
            continue;
        }
        if (flowersItem[i]) flowersItem[i]->SetInfo(it->second, seleftFriend ? *seleftFriend : none);
    }
    grid->Reposition();
}

void Pad_GiveFlowers::OpenlayerTwoPanel(int32_t itemID, const msg_buddy* buddy) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OpenlayerTwoPanel_Int32_msg_buddy_Void__Delegate", this, itemID, buddy);
    // Clears the icon of the last friend first; SetHeigtInfo sets a new one if a friend was
    // passed.
    if (headControl) headControl->SetNullIcon();
    // Coming from the first layer (currentLayer 1), that layer stays active underneath, and
    // CloseLayerTwoPanel then returns to it instead of closing the whole panel.
    if (currentLayer != 1 && layerOne) layerOne->SetActive(false);
    if (layerTwo) layerTwo->SetActive(true);
    // The later steps work on this stored flower: the Max button, the purchase text and the gift
    // itself.
    formItem = itemID;
    if (guiBagItem) {
        guiBagItem->SetValue(GuiBagItem::Value(itemID), false);
        guiBagItem->SetCountLabel("");
    }
    UpdateBagNum(itemID);
    // Without a friend the stored one is dropped as well as the label, so a friend left from an
    // earlier opening cannot receive this gift.
    if (buddy) {
        SetHeigtInfo(*buddy);
    } else {
        if (defaultIcon) defaultIcon->SetSpriteName("");
        if (selectLab) selectLab->SetText(T("selectFrind"));
        seleftFriend.reset();
    }
    // The keypad opens on a tap on the number.
    engine::Ref<Pad_GiveFlowers> self(this);
    Extensions::AddKeyBoard(NumInput, 1, 999999, [self] {
        if (self) self->OnChangeInputNum();
    }, 0, 90);
}

void Pad_GiveFlowers::UpdateBagNum(int32_t itemID) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__UpdateBagNum_Int32_Void__Delegate", this, itemID);
    // The bracketed hex values are colour tags read by the label: one colour for the caption,
    // another for the number.
    if (bagNum) bagNum->SetText("[8b7045]" + T("bagNum") + "[DA6290]" + std::to_string(BagCount(itemID)));
}

void Pad_GiveFlowers::SetHeigtInfo(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__SetHeigtInfo_msg_buddy_Void__Delegate", this, buddy);
    if (headControl)
        headControl->SetIcon(&buddy);
    if (selectLab) selectLab->SetText(buddy.name);
    // The stored friend changes together with the icon and the name, so the friend on the form is
    // the one the gift goes to.
    seleftFriend = buddy;
    CloseFriendPanel();
}

void Pad_GiveFlowers::OnClickSelectFriend() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OnClickSelectFriend_Void__Delegate", this);
    if (friendPanel) friendPanel->SetActive(true);
    FlowersData* data = Flowers();
    const std::vector<msg_buddy> friends = data ? data->GetMyFlwersFriend() : std::vector<msg_buddy>();
    // Adds only the rows that are lacking: with 4 rows and 6 friends it makes 2. The copies come
    // from a template that Awake switched off, so the loop below has to switch them on.
    while (onlineFriend && onlineGrid && _giveFriend.size() < friends.size()) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(onlineGrid->gameObject(), onlineFriend->gameObject());
        _giveFriend.push_back(go->GetComponent<tempGiveFriend>());
    }
    // Rows of an earlier, longer list that have no friend now are hidden.
    for (size_t i = 0; i < _giveFriend.size(); ++i) {
        if (!_giveFriend[i]) continue;
        _giveFriend[i]->gameObject()->SetActive(i < friends.size());
        if (i < friends.size()) _giveFriend[i]->SetInfo(friends[i]);
    }
    if (NoFirednObkj) NoFirednObkj->SetActive(friends.empty());
    // The grid is laid out before the scroll position is reset, so the reset works with the new
    // places of the rows.
    if (onlineGrid) onlineGrid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

void Pad_GiveFlowers::CloseFriendPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__CloseFriendPanel_Void__Delegate", this);
    if (friendPanel) friendPanel->SetActive(false);
}

void Pad_GiveFlowers::CloseLayerTwoPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__CloseLayerTwoPanel_Void__Delegate", this);
    if (layerTwo) layerTwo->SetActive(false);
    // Closes the whole panel only when no first layer is active behind this one; otherwise the
    // player is back at the flower list.
    if (!layerOne || !layerOne->activeSelf()) ShowPad(false);
}

void Pad_GiveFlowers::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__Close_Void__Delegate", this);
    if (layerOne) layerOne->SetActive(false);
    if (layerTwo) layerTwo->SetActive(false);
    // Forgets the friend too, unlike CloseLayerTwoPanel, which keeps the choice.
    seleftFriend.reset();
    ShowPad(false);
}

void Pad_GiveFlowers::OnChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OnChangeInputNum_Void__Delegate", this);
    if (!NumInput) return;
    int32_t v = 0;
    // Keeps the field a whole number of at least 1: "", "abc", "0", "-3" and "12a" all become "1",
    // while "25" stays.
    if (!StrictInt(NumInput->text(), v) || v <= 0) NumInput->SetText("1");
}

void Pad_GiveFlowers::ChangeInputNum(const std::string& button) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__ChangeInputNum_String_Void__Delegate", this, button);
    if (!NumInput) return;
    int32_t v = 0;
    StrictInt(NumInput->text(), v);
    if (button == "Add") {
        // Adds in 64 bits, because 2147483647 + 1 would overflow an int32_t. The resulting
        // "2147483648" no longer parses, so the check at the end turns it into "1".
        NumInput->SetText(std::to_string(int64_t(v) + 1));
    } else if (button == "minus") {
        if (v < 1) return;  // left as it is
        // From "1" this writes "0", which OnChangeInputNum turns back into "1", so the button
        // stops at 1.
        NumInput->SetText(std::to_string(v - 1));
    } else if (button == "Max") {
        // With none in the bag this writes "0", and the check below makes it "1".
        NumInput->SetText(std::to_string(BagCount(formItem)));
    }
    OnChangeInputNum();
}

void Pad_GiveFlowers::AutoBuyFlowers(const std::string& toggleName, bool value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__AutoBuyFlowers_String_Boolean_Void__Delegate", this, toggleName, value);
    // Depends on the name of the toggle's object in the template: under any other name the setting
    // would not change.
    if (toggleName == "tog") autoBuy = value;
}

// Builds the question asked before buying the missing flowers: 3 missing at a price of 20 gives
// the numbers 3 and 60. The flag is optional, and null is accepted when the caller does not need
// it. An item that is not in the shop table gets price 0.
std::string Pad_GiveFlowers::BuyTipText(int32_t itemId, int32_t missing, bool* bound) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_GiveFlowers__BuyTipText_Int32_Int32_Boolean_String__Delegate", nullptr, itemId,
                     missing, bound);
    int32_t price = 0;
    bool isBound = false;
    if (const auto* shops = LoadConfigManager::ShopContainer) {
        // The shop table holds its item ids as text, so the number is converted once and compared
        // as a string.
        const std::string id = std::to_string(itemId);
        for (const auto& row : shops->list) {
            if (row.ITEM_ID != id) continue;
            price = row.DIAMOND;
            // The bound price counts only when the normal price is 0. With DIAMOND 0 and
            // BIND_DIAMOND 5 the price is 5 and the text "givetips2" is used.
            if (row.DIAMOND == 0 && row.BIND_DIAMOND >= 1) {
                price = row.BIND_DIAMOND;
                isBound = true;
            }
        }
    }
    if (bound) *bound = isBound;
    std::string text = T(isBound ? "givetips2" : "givetips");
    const std::string values[] = {"[039014] " + std::to_string(missing) + " [-]",
                                  "[198f4e]" + std::to_string(int64_t(missing) * price) + "[-]"};
    size_t from = 0;
    for (const std::string& v : values) {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, v);
        // Continues behind the inserted value, so the second value goes to the next placeholder
        // and the inserted text is not searched again. If the text has fewer placeholders, the
        // remaining values are dropped.
        from = at + v.size();
    }
    return "[407fdc]" + text;
}

void Pad_GiveFlowers::OnClickGiveFlowers() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OnClickGiveFlowers_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!seleftFriend || !guiBagItem) {
        if (tips) tips->ShowPopTipMessage(T("selectFrind"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    int32_t n = 0;
    if (NumInput) StrictInt(NumInput->text(), n);
    const int32_t have = BagCount(formItem);
    // With 10 wanted, 4 in the bag and automatic buying on, the dialog asks about the 6 missing.
    // With automatic buying off, the request goes out without a question and carries the bag count
    // and the flag 0.
    if (n > have && autoBuy) {
        const std::string title = BuyTipText(formItem, n - have, nullptr);
        engine::Ref<Pad_GiveFlowers> self(this);
        if (tips)
            tips->ShowDialogTip(title, [self] { if (self) self->OnClickConfirmBuy(); }, [] {}, false, true);
        return;
    }
    OnClickConfirmBuy();
}

void Pad_GiveFlowers::OnClickConfirmBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__OnClickConfirmBuy_Void__Delegate", this);
    // Tested again because the dialog may be answered later, when the friend may have been cleared
    // by Close or by a form opened without one.
    if (!seleftFriend) return;
    int32_t n = 0;
    if (NumInput) StrictInt(NumInput->text(), n);
    // The number and the bag count are read afresh here, so a change made while the dialog was
    // open counts in the request.
    CServicesGiveFlowers::SendGiveRelation(int32_t(seleftFriend->fcid), n, formItem, BagCount(formItem), autoBuy ? 1 : 0,
                                           FlowersData::GetShopID(formItem));
}

void Pad_GiveFlowers::content() {
    // Left to the downloaded scripts.
    CORV_HOTFIX_HOOK(void, "__Pad_GiveFlowers__content_Void__Delegate", this);
}
