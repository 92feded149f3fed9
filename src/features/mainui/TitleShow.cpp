/*
 * Writes the role's four currency amounts into labels and turns button clicks into calls on the
 * link dispatcher, the tooltip manager or the click sound. OnEnable and the methods that show,
 * hide or fade the bar all end in UpdateMoney, which pulls the amounts through the Amounts
 * callback. Labels that are not active in the hierarchy are skipped, so visibility has to change
 * before the refresh. ShowTitle and ShowTitleMainGUI switch the same right-hand part, but only
 * ShowTitle goes by ShowCount.
 */
#include "features/mainui/TitleShow.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/tips/TipType.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"

CORV_TYPE(TitleShow, engine::Behaviour, engine::Field("YbLabel", &TitleShow::YbLabel),
          engine::Field("BndYbLabel", &TitleShow::BndYbLabel), engine::Field("HongZuanLabel", &TitleShow::HongZuanLabel),
          engine::Field("GoldLabel", &TitleShow::GoldLabel), engine::Field("RightBg", &TitleShow::RightBg),
          engine::Method("OnClockAddYb", &TitleShow::OnClockAddYb), engine::Method("OnCLickAddBz", &TitleShow::OnCLickAddBz),
          engine::Method("OnCLickAddSilver", &TitleShow::OnCLickAddSilver),
          engine::Method("OnClickHongZuan", &TitleShow::OnClickHongZuan),
          engine::Method("OnClickTongqian", &TitleShow::OnClickTongqian),
          engine::Method("OnClickIntegralMall", &TitleShow::OnClickIntegralMall),
          engine::Method("NotOpen", &TitleShow::NotOpen));

namespace {

// An inactive label keeps its old text, so it relies on a refresh after it is shown again.
void Write(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label && label->gameObject()->activeInHierarchy()) label->SetText(text);
}

// The row form of the dispatcher: a row's text is label markup ("[url=...][/url]"), which the
// dispatcher reads the link out of; the text form would take the markup for a keyword.
void OpenLink(int linkId, PadConst::OpenUiType type) {
    if (PadHost::Linkfun) PadHost::Linkfun(linkId, {}, type);
}

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

}  // namespace

// If neither the field nor the child exists, RightBg stays null and the show methods only refresh
// the amounts.
void TitleShow::Awake() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__Awake_Void__Delegate", this);
    // A template without the field still has its right-hand part by name.
    if (!RightBg)
        if (engine::Ref<engine::Transform> bg = transform()->Find("RightBg")) RightBg = bg->gameObject();
}

void TitleShow::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__OnEnable_Void__Delegate", this);
    UpdateMoney();
}

void TitleShow::UpdateMoney() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__UpdateMoney_Void__Delegate", this);
    // A hidden bar does not even ask for the amounts; OnEnable catches up when it comes back.
    if (!gameObject()->activeInHierarchy() || !Amounts) return;
    // One call fills all four labels, so they show the same moment.
    const Money m = Amounts();
    Write(YbLabel, std::to_string(m.yb));
    Write(BndYbLabel, std::to_string(m.bndyb));
    Write(HongZuanLabel, std::to_string(m.redyb));
    // Only the coins go through the short form; the other three are written out in full.
    Write(GoldLabel, UIUtility::GetSuitBagItemNum(m.gold));
}

void TitleShow::ShowTitle(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TitleShow__ShowTitle_Boolean_Void__Delegate", this, isShow);
    // Stopping at 0 keeps a surplus hide from swallowing the next show: from 0, a hide stays at 0
    // and a show then gives 1, which is visible. Two shows and one hide leave 1, so the part stays
    // up.
    ShowCount = isShow ? ShowCount + 1 : std::max(ShowCount - 1, 0);
    if (RightBg) RightBg->SetActive(ShowCount > 0);
    UpdateMoney();
}

// Leaves ShowCount alone, so the next ShowTitle decides by its own count again. With a count of 1
// and the part hidden here, ShowTitle(true) makes it 2 and brings the part back.
void TitleShow::ShowTitleMainGUI(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TitleShow__ShowTitleMainGUI_Boolean_Void__Delegate", this, isShow);
    if (RightBg && RightBg->activeSelf() != isShow) RightBg->SetActive(isShow);
    UpdateMoney();
}

void TitleShow::ChangeAlpha(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TitleShow__ChangeAlpha_Boolean_Void__Delegate", this, isShow);
    // Alpha 0 leaves the objects active, so the labels still pass the active check and keep up to
    // date while the bar is invisible.
    if (engine::Ref<UIPanel> panel = gameObject()->GetComponent<UIPanel>()) panel->SetAlpha(isShow ? 1.0f : 0.0f);
    UpdateMoney();
}

void TitleShow::AddSweepItem(int itemID, int ShopID, int moneytype, int Max) {
    CORV_HOTFIX_HOOK(void, "__TitleShow__AddSweepItem_Int32_Int32_Int32_Int32_Void__Delegate", this, itemID, ShopID,
                     moneytype, Max);
    if (itemID != 0) ClickSound();
}

void TitleShow::OnClockAddYb() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__OnClockAddYb_Void__Delegate", this);
    OpenLink(314, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void TitleShow::OnCLickAddBz() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__OnCLickAddBz_Void__Delegate", this);
    OpenLink(800, PadConst::OpenUiType::NODE);
}

void TitleShow::OnCLickAddSilver() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__OnCLickAddSilver_Void__Delegate", this);
    AddSweepItem(111301, 134, 1, 5);
}

void TitleShow::OnClickHongZuan() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__OnClickHongZuan_Void__Delegate", this);
    // This target is a keyword, so it takes the text form of the dispatcher and not the row form
    // in OpenLink.
    if (PadHost::Linkfun) PadHost::Linkfun("openui_haoli_8_needback", PadConst::OpenUiType::NODE);
}

void TitleShow::OnClickTongqian() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__OnClickTongqian_Void__Delegate", this);
    // The tip is reached through the TipShowCalls interface, which spares this code its concrete
    // type. A missing manager, a missing tip or one without that interface opens nothing, but the
    // click still sounds.
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolBuyGold)
        if (auto* gold = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) gold->Show(true);
    ClickSound();
}

void TitleShow::OnClickIntegralMall() { CORV_HOTFIX_HOOK(void, "__TitleShow__OnClickIntegralMall_Void__Delegate", this); }

void TitleShow::NotOpen() {
    CORV_HOTFIX_HOOK(void, "__TitleShow__NotOpen_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage("对不起，此功能本次测试暂不开放！", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void TitleShow::buyItemCallback() { CORV_HOTFIX_HOOK(void, "__TitleShow__buyItemCallback_Void__Delegate", this); }
