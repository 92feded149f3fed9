/*
 * Shows one lucky-bag row and moves a marker over its discount labels. While no discount is drawn,
 * OnEnable starts an endless slow run and the function button asks for a draw. The UpdateState
 * message then starts the quick run, and Update steps the marker until it stops on the drawn
 * label, refreshes the prices and opens the result panel. From then on the button leads to a
 * purchase. The row in _config is shared by these steps and may be null, so they check it first.
 */
#include "features/lottery/panels/Pad_LuckyBag.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_lucky.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/PadLuckyBagEvents.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/AppType.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Ties the members to the names the template uses. The two click methods are registered by name as
// well, since no code here attaches them to a button.
CORV_TYPE(Pad_LuckyBag, PadBase, Field("Rewards", &Pad_LuckyBag::Rewards), Field("Select", &Pad_LuckyBag::Select),
          Field("DiscountLab", &Pad_LuckyBag::DiscountLab), Field("ShopPrice", &Pad_LuckyBag::ShopPrice),
          Field("CurPrice", &Pad_LuckyBag::CurPrice), Field("FunBtnLab", &Pad_LuckyBag::FunBtnLab),
          Field("Mask", &Pad_LuckyBag::Mask), Field("ResultMask", &Pad_LuckyBag::ResultMask),
          Field("ResultPanel", &Pad_LuckyBag::ResultPanel), Field("ResultContent", &Pad_LuckyBag::ResultContent),
          Field("Bg", &Pad_LuckyBag::Bg), Method("OnClickFunBtn", &Pad_LuckyBag::OnClickFunBtn),
          Method("OnClickHelpBtn", &Pad_LuckyBag::OnClickHelpBtn));

namespace {

// Texts of this panel share the "luckybag" group; only the key varies.
std::string BagText(std::string_view key) { return common::GameTexts::Language("luckybag", key); }
void SetLab(const Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}
// The first comma-separated part of a discount entry.
std::string Head(const std::string& entry) { return entry.substr(0, entry.find(',')); }
constexpr auto kSetRedPoint = MainGuiEvents::SetRedPoint;

}  // namespace

int32_t Pad_LuckyBag::ShownPrice(int32_t diamond, int32_t discount) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_LuckyBag__ShownPrice_Int32_Int32_Int32__Delegate", nullptr, diamond, discount);
    return int32_t(float(discount) / 10.0f * float(diamond));
}

// Keeps the fraction that ShownPrice drops: 45 diamonds at 7 give 315 / 10 = 31.5.
float Pad_LuckyBag::ConfirmPrice(int32_t diamond, int32_t discount) {
    CORV_HOTFIX_HOOK(float, "__Pad_LuckyBag__ConfirmPrice_Int32_Int32_Single__Delegate", nullptr, diamond, discount);
    return float(diamond * discount) / 10.0f;
}

void Pad_LuckyBag::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__Start_Void__Delegate", this);
    PadBase::Start();
    Ref<Pad_LuckyBag> self(this);
    if (Mask)
        UIEventListener::Get(Mask)->onClick = [self](Ref<engine::GameObject>) {
            // The handler tests the reference when the click arrives, before it touches the panel.
            if (self) self->TogglePad();
        };
    if (ResultMask)
        UIEventListener::Get(ResultMask)->onClick = [self](Ref<engine::GameObject>) {
            // A click on this mask closes just the result panel; the bag itself stays open.
            if (self && self->ResultPanel) self->ResultPanel->SetActive(false);
        };
}

void Pad_LuckyBag::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadLuckyBagEvents>();
    Show();
    Pad_LuckyBagData* data = Pad_LuckyBagData::Get();
    // Opening the panel counts as having seen the bag, so its red mark is dropped.
    if (data) data->ShowRed = false;
    // Without a drawn discount the marker idles. The lap count of 10000 lies above the limit in
    // Update, so this run goes on until another one replaces it or the panel is disabled.
    if (!data || data->GetCurDiscount() < 1) PlaySelectAnim(0, 10000, kSlowDur);
}

void Pad_LuckyBag::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    // Stops a run in progress, so Update does not carry on or open the result panel after the
    // panel is enabled again.
    _animSwitch = false;
    // The red point takes a function, not a flag; this one answers false, which matches ShowRed
    // cleared in OnEnable.
    PostUi<AppType, std::function<bool()>>(kSetRedPoint, AppType::LuckyBag, [] { return false; });
}

void Pad_LuckyBag::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (static_cast<PadLuckyBagEvents>(msg.msgId)) {
        case PadLuckyBagEvents::UpdateState:
            // A lap count of -1 and a duration of 0 select the quick defaults. Prices and button
            // text are not touched yet; Update refreshes them when the marker stops.
            if (const Pad_LuckyBagData* data = Pad_LuckyBagData::Get()) PlaySelectAnim(GetPos(data->CurDiscount), -1, 0);
            break;
        case PadLuckyBagEvents::ClosePanel: ShowPad(false); break;
        default: break;
    }
}

void Pad_LuckyBag::Show() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__Show_Void__Delegate", this);
    _config = Pad_LuckyBagData::GetCurLuckyData();
    if (_config) UpdateData(*_config);
}

std::vector<std::string> Pad_LuckyBag::Discounts() const {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__Pad_LuckyBag__Discounts_List__Delegate", this);
    // Entries are separated by semicolons; with no row loaded the list is empty and GetPos falls
    // back to 0.
    return _config ? ExtensionMethods::StringSplit(_config->DISCOUNT, ";") : std::vector<std::string>();
}

void Pad_LuckyBag::UpdateData(const T_base_lucky& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__UpdateData_T_base_lucky_Void__Delegate", this, &row);
    // Places the marker on the current discount, or on the first label if none matches.
    SetPos();
    shopprice = row.DIAMOND;
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(row.ITEM);
    for (size_t n = 0; n < Rewards.size(); ++n) {
        if (!Rewards[n]) continue;
        // Slots beyond the row's items, and slots whose item is null, are hidden, so nothing stays
        // visible from an earlier row.
        Rewards[n]->gameObject()->SetActive(n < items.size() && items[n]);
        if (n < items.size() && items[n]) Rewards[n]->SetValue(GuiBagItem::Value(items[n]), false);
    }
    SetLab(ShopPrice, common::StringFormat::Format(BagText("shopprice"), row.DIAMOND));
    const Pad_LuckyBagData* data = Pad_LuckyBagData::Get();
    const int32_t d = data ? data->GetCurDiscount() : 0;
    // A discount below 1 means none has been drawn: the price stays hidden and the button offers
    // the free try.
    if (d < 1) {
        SetLab(CurPrice, "? ?");
        SetLab(FunBtnLab, BagText("freetest"));
    } else {
        SetLab(CurPrice, std::to_string(ShownPrice(row.DIAMOND, d)));
        SetLab(FunBtnLab, common::GameTexts::Language("common", "buy"));
    }
    const std::vector<std::string> entries = ExtensionMethods::StringSplit(row.DISCOUNT, ";");
    for (size_t n = 0; n < DiscountLab.size(); ++n) {
        if (!DiscountLab[n]) continue;
        DiscountLab[n]->gameObject()->SetActive(n < entries.size());
        // The label is already hidden here, and going on would read past the end of entries.
        if (n >= entries.size()) continue;
        const std::string head = Head(entries[n]);
        // Ten tenths is the full price, so "10" gets its own wording in place of a discount.
        DiscountLab[n]->SetText(head == "10" ? BagText("originprice")
                                             : common::StringFormat::Format(BagText("discount"), head));
    }
}

// Turns a discount into a label index. With entries "5,a;8,b" a discount of 8 gives 1. Entries
// without a label are ignored, and an unknown discount gives 0, so the result alone does not tell
// a miss from the first label.
int Pad_LuckyBag::GetPos(int32_t discount) const {
    CORV_HOTFIX_HOOK(int, "__Pad_LuckyBag__GetPos_Int32_Int32__Delegate", this, discount);
    const std::vector<std::string> entries = Discounts();
    for (size_t n = 0; n < DiscountLab.size() && n < entries.size(); ++n)
        if (ExtensionMethods::ToInt(Head(entries[n])) == discount) return int(n);
    return 0;
}

void Pad_LuckyBag::SetPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__SetPos_Void__Delegate", this);
    const Pad_LuckyBagData* data = Pad_LuckyBagData::Get();
    SetPos(GetPos(data ? data->GetCurDiscount() : 0));
}

void Pad_LuckyBag::SetPos(int position) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__SetPos_Int32_Void__Delegate", this, position);
    if (!Select || position < 0 || position >= int(DiscountLab.size())) return;
    // Labels are 94 apart starting at -188, so position 2 puts the marker at 0.
    Select->SetLocalPosition({kStepX * float(position) + kStartX, kY, 0});
}

void Pad_LuckyBag::PlaySelectAnim(int end, int circle, float dur) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__PlaySelectAnim_Int32_Int32_Single_Void__Delegate", this, end, circle, dur);
    _curCirle = circle < 0 ? kCircle : circle;
    _duration = dur <= 0 ? kQuickDur : dur;
    // Starts before the first label, because Update adds one before it places the marker.
    _curPos = -1;
    _endPos = end;
    _animSwitch = true;
}

// Moves the marker at most one label per _duration. Laps come first, then single steps to _endPos.
// With five labels, four laps and an end of 3, the fourth wrap comes on step 21, the marker
// reaches 3 on step 24, and step 25 ends the run.
void Pad_LuckyBag::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__Update_Void__Delegate", this);
    if (!_animSwitch) return;
    const float now = engine::Time().time();
    if (now - _time < _duration) return;
    _time = now;
    if (_curCirle < 1) {
        // Checked before stepping, so the marker rests on the final label for one more interval
        // before the result appears.
        if (_curPos == _endPos) {
            _animSwitch = false;
            // Prices and button change only now, so they do not give away the discount while the
            // marker is running.
            if (_config) UpdateData(*_config);
            OpenResultPanel();
            return;
        }
        ++_curPos;
    } else if (++_curPos >= int(DiscountLab.size())) {
        _curPos = 0;
        // A lap count of 999 or more is the idle run, never counted down.
        if (_curCirle <= 998) --_curCirle;
    }
    SetPos(_curPos);
}

void Pad_LuckyBag::OpenResultPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__OpenResultPanel_Void__Delegate", this);
    const Pad_LuckyBagData* data = Pad_LuckyBagData::Get();
    SetLab(ResultContent, common::StringFormat::Format(BagText("result"), data ? data->CurDiscount : 0));
    if (ResultPanel) ResultPanel->SetActive(true);
}

void Pad_LuckyBag::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__OnClickFunBtn_Void__Delegate", this);
    if (!_config) return;
    const Pad_LuckyBagData* data = Pad_LuckyBagData::Get();
    const int32_t d = data ? data->GetCurDiscount() : 0;
    // Copied out because the confirmation runs later and should not depend on _config then.
    const int32_t id = _config->LUCKY_ID;
    if (d < 1) {
        // The draw is only requested here; the marker starts once the UpdateState message arrives.
        CServicesShop::SendGetXylbDiscount(id);
        return;
    }
    // The server checks the diamonds; the text may name a fraction of a diamond.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(BagText("confirmbuy"), ConfirmPrice(_config->DIAMOND, d), d),
                            [id] { CServicesShop::SendBuyXylb(id); }, [] {});
}

void Pad_LuckyBag::OnClickHelpBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBag__OnClickHelpBtn_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(BagText("HelpTip"), true, engine::Vector3::zero());
}
