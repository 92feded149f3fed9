/*
 * Runs a purchase dialog in which the text of NumInput is the working value and buyCnt its checked
 * copy. Show stores the item, price and maximum, sets the text to 1 and refreshes; the step
 * buttons write a new text first and then go through the same refresh. OnChangeInputNum is that
 * refresh: it reads the text, bounds it and rebuilds the total and the description. Buying passes
 * buyCnt to the stored callbacks, and buying and cancelling both end in a hiding Show, which
 * empties the callback list.
 */
#include "ui/tips/UIToolDialogBuyTip.h"

#include <charconv>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

// The cast picks the ChangeInputNum without arguments; the bare name is overloaded and would be
// ambiguous here.
CORV_TYPE(UIToolDialogBuyTip, engine::Behaviour, engine::Field("Desc", &UIToolDialogBuyTip::Desc),
          engine::Field("NumInput", &UIToolDialogBuyTip::NumInput),
          engine::Field("panelLabel", &UIToolDialogBuyTip::panelLabel),
          engine::Method("ChangeInputNum", static_cast<void (UIToolDialogBuyTip::*)()>(&UIToolDialogBuyTip::ChangeInputNum)),
          engine::Method("OnClickBuy", &UIToolDialogBuyTip::OnClickBuy),
          engine::Method("OnClickCancel", &UIToolDialogBuyTip::OnClickCancel));

namespace {
// Gives a value only when the whole text is a decimal int: "12" reads as 12, while an empty text,
// "12a" or a number beyond int gives none. A minus sign is accepted, so the caller has to check
// the range.
std::optional<int> ReadInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

void UIToolDialogBuyTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__Awake_Void__Delegate", this);
    const std::string texts[4] = {common::GameTexts::Language("shop", "tip_0"), common::GameTexts::Language("common", "cancel"),
                                  common::GameTexts::Language("common", "buy"),
                                  "+" + common::GameTexts::Language("shop", "ten")};
    for (size_t i = 0; i < panelLabel.size() && i < 4; ++i)
        if (panelLabel[i]) panelLabel[i]->SetText(texts[i]);
}

void UIToolDialogBuyTip::Show(bool isShow, const std::string& _itemName, int _costType, int _singlePrice, int maxCnt,
                              std::function<void(int)> buyCallBack) {
    // Hiding ignores the other arguments. Dropping the callbacks here keeps them from running for
    // the next purchase.
    if (!isShow) {
        ClickBuy.clear();
        gameObject()->SetActive(false);
        return;
    }
    costType = _costType;
    itemName = _itemName;
    singlePrice = _singlePrice;
    buyCnt = 1;
    if (NumInput) NumInput->SetText("1");
    _max = maxCnt;
    // One callback per caller: a second open by the same function adds nothing (the function's
    // type stands for its name).
    if (buyCallBack) {
        bool held = std::any_of(ClickBuy.begin(), ClickBuy.end(),
                                [&](const auto& f) { return f.target_type() == buyCallBack.target_type(); });
        if (!held) ClickBuy.push_back(std::move(buyCallBack));
    }
    gameObject()->SetActive(true);
    // Has to follow the new _max, price and text, because the refresh reads all of them.
    SetPanelInfo();
}

void UIToolDialogBuyTip::OnChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__OnChangeInputNum_Void__Delegate", this);
    std::optional<int> v = NumInput ? ReadInt(NumInput->text()) : std::nullopt;
    if (!v || *v < 1) {
        buyCnt = 1;
        if (NumInput) NumInput->SetText("1");
    } else {
        buyCnt = *v;
    }
    // The cap comes after the floor of 1 and wins over it: with _max 99 a typed 150 becomes 99,
    // and with _max 0 the count becomes 0.
    if (buyCnt > _max) {
        buyCnt = _max;
        if (NumInput) NumInput->SetText(std::to_string(_max));
    }
    // Multiplied as unsigned because signed overflow is undefined. A count of 3 at a price of 250
    // gives 750.
    totalPrice = int(uint32_t(buyCnt) * uint32_t(singlePrice));
    if (Desc)
        Desc->SetText(common::StringFormat::Format(common::GameTexts::Language("shop", "ConfirmTxt1"), itemName, buyCnt,
                                                   totalPrice, GetCostItemName(costType)));
}

void UIToolDialogBuyTip::ChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__ChangeInputNum_Void__Delegate", this);
    ChangeInputNum(UIButton::current ? UIButton::current->gameObject()->name() : std::string());
}

// The step is only proposed through the label; OnChangeInputNum reads it back and bounds it. With
// _max 99, "Add10" at 95 writes 105 and ends at 99; "minus" at 1 writes 0 and ends at 1.
void UIToolDialogBuyTip::ChangeInputNum(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__ChangeInputNum_String_Void__Delegate", this, name);
    int next = buyCnt;
    if (name == "Add")
        next = buyCnt + 1;
    else if (name == "minus")
        next = buyCnt - 1;
    else if (name == "Add10")
        next = buyCnt + 10;
    if (next != buyCnt && NumInput) NumInput->SetText(std::to_string(next));
    OnChangeInputNum();
    // The text can still be 0 here only when _max is 0, since the floor turns any other 0 into 1.
    if (NumInput && NumInput->text() == "0")
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("shop", "tip_3"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                    TipType::TYPE_NONE, 0);
}

void UIToolDialogBuyTip::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__OnClickBuy_Void__Delegate", this);
    // Runs over a copy, because a callback that calls Show changes ClickBuy during the loop.
    std::vector<std::function<void(int)>> run = ClickBuy;
    for (auto& f : run)
        if (f) f(buyCnt);
    Show(false, "", 0, 0, 0, nullptr);
}

void UIToolDialogBuyTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__OnClickCancel_Void__Delegate", this);
    Show(false, "", 0, 0, 0, nullptr);
}

void UIToolDialogBuyTip::SetPanelInfo() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__SetPanelInfo_Void__Delegate", this);
    OnChangeInputNum();
    InitInput();
}

void UIToolDialogBuyTip::InitInput() { CORV_HOTFIX_HOOK(void, "__UIToolDialogBuyTip__InitInput_Void__Delegate", this); }

// A type other than 0 and 1 gives an empty name, which the description then shows as no currency.
std::string UIToolDialogBuyTip::GetCostItemName(int type) {
    CORV_HOTFIX_HOOK(std::string, "__UIToolDialogBuyTip__GetCostItemName_Int32_String__Delegate", nullptr, type);
    if (type == 0) return common::GameTexts::Language("common", "bndyb");
    if (type == 1) return common::GameTexts::Language("common", "yb");
    return {};
}
