/*
 * Previews the big awards: a list of rows on the left and, for the chosen row, a model, price and
 * help text on the right. InitGameObject makes the rows, and SetItems fills them from the award
 * list on each show. A row is known by its position in that list, which is stored as the toggle's
 * object name, read back when the toggle changes, and used to look up both the award and the row.
 */
#include "features/lottery/panels/LuckyEggBigAwdPage.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadLuckyEggEvents.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using BP = LuckyEggBigAwdPage;
using BI = LuckyEggBigAwdInfo;

CORV_TYPE(LuckyEggBigAwdInfo, engine::Behaviour, Field("itemName", &BI::itemName), Field("priceLab", &BI::priceLab),
          Field("price", &BI::price), Field("bagItem", &BI::bagItem), Field("needLucky", &BI::needLucky));
CORV_TYPE(LuckyEggBigAwdPage, PageBase, Field("father", &BP::father), Field("title", &BP::title),
          Field("leftTitle", &BP::leftTitle), Field("luckyValue", &BP::luckyValue), Field("rightTip", &BP::rightTip),
          Field("CloseBtn", &BP::CloseBtn), Field("ModelBag", &BP::ModelBag), Field("rightPriceLab", &BP::rightPriceLab),
          Field("rightPrice", &BP::rightPrice), Field("helpBtn", &BP::helpBtn), Field("helpCloseBtn", &BP::helpCloseBtn),
          Field("helpPage", &BP::helpPage), Field("helpScrollView", &BP::helpScrollView), Field("helpLab", &BP::helpLab),
          Field("temp", &BP::temp), Field("Grid", &BP::Grid), Field("leftScrollView", &BP::leftScrollView));

namespace {

std::string BigAwdText(std::string_view key) { return common::GameTexts::Language("LuckyEgg", key); }

const std::vector<Com::Message::GoldenEggsAwdMsg>& BigAwards() {
    // The empty list is static so that the returned reference stays valid when there is no lucky
    // egg state; callers then see zero awards.
    static const std::vector<Com::Message::GoldenEggsAwdMsg> kNone;
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    return eggs ? eggs->eggsGoldenItemAwdMsg : kNone;
}

// The preview when Param has fewer than six fields.
constexpr int kDefaultModelScale = 150;

}  // namespace

// Can run again on the same row, so colour and collider are set for both the won and the open
// case; the parts that do not change are looked up on the first call only.
void LuckyEggBigAwdInfo::SetItem(const Com::Message::GoldenEggsAwdMsg& data) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdInfo__SetItem_GoldenEggsAwdMsg_Void__Delegate", this, &data);
    if (_first) {
        _first = false;
        if (priceLab) priceLab->SetText(BigAwdText("Price"));
        bg = GetComponent<UISprite>();
        bgCollider = GetComponent<engine::BoxCollider>();
    }
    BagItemPtr item;
    // Without GetBagItem, or when it gives null, item stays null: itemId becomes 0 and the name is
    // emptied.
    if (UIUtilityHost::GetBagItem) item = UIUtilityHost::GetBagItem(ExtensionMethods::StringSplit(data.reward(), ","), false);
    if (bagItem) bagItem->SetValue(GuiBagItem::Value(item), false);
    itemId = item ? item->ItemId : 0;
    if (itemName) itemName->SetText(item ? common::GameTexts::Language("ItemName", std::to_string(itemId)) : std::string());
    if (!data.param().empty()) {
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(data.param(), ",");
        // The row uses fields 0 and 1 of param but asks for three: 500,80,3 shows price 500 and a
        // needed value of 80. UpdateRightPage reads the later fields of the same string.
        if (parts.size() >= 3) {
            if (price) price->SetText(parts[0]);
            if (needLucky) needLucky->SetText(DebugTrace::Printf(BigAwdText("NeedLucky"), parts[1]));
        }
    }
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    // An award found in the best-award state is blackened and its collider turned off, so that
    // collider takes no more taps.
    const bool won = eggs && eggs->goldenEggsBestAwdState.contains(data.idx());
    if (bg) bg->SetColor(won ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    if (bgCollider) bgCollider->SetEnabled(!won);
}

// ShowPage calls this on each show, and _first lets the base set-up through once.
void LuckyEggBigAwdPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void LuckyEggBigAwdPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    if (!Grid) return;
    // The row template sits hidden in the grid: it is no row, so the grid holds one more child.
    const bool templateInGrid = temp && temp->transform()->parent().get() == Grid->transform().get();
    // With 5 awards and the template in the grid, 6 children are asked for; taking the template
    // out below leaves 5 rows.
    UIUtility::GeneratePrefab(int32_t(BigAwards().size()) + (templateInGrid ? 1 : 0), temp, Grid->transform(), Grid.get(),
                              true);
    toggles = Grid->gameObject()->GetComponentsInChildren<UIToggle>(true);
    items = Grid->gameObject()->GetComponentsInChildren<LuckyEggBigAwdInfo>(true);
    const auto ofTemplate = [this](const auto& c) { return c && c->gameObject().get() == temp.get(); };
    // The template goes out of both lists so that toggles[i] and items[i] stand for award i. This
    // has to happen before the naming, since LeftTogValueChange turns the object name back into
    // that index.
    std::erase_if(toggles, ofTemplate);
    std::erase_if(items, ofTemplate);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->gameObject()->SetName(std::to_string(i));
}

void LuckyEggBigAwdPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    if (title) title->SetText(BigAwdText("Preview"));
    if (leftTitle) leftTitle->SetText(BigAwdText("PreviewLeftTitle"));
    if (rightTip) rightTip->SetText(BigAwdText("PreviewTip"));
    if (rightPriceLab) rightPriceLab->SetText(BigAwdText("Price"));
}

// Attaches to the toggles InitGameObject collected, so it has to run after it. OnClickHelp is
// bound to both help buttons because it opens or closes by the page's current state.
void LuckyEggBigAwdPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<BP> self(this);
    lotteryclicks::OnTap(CloseBtn, this, &BP::OnClickClose);
    lotteryclicks::OnTap(helpBtn, this, &BP::OnClickHelp);
    lotteryclicks::OnTap(helpCloseBtn, this, &BP::OnClickHelp);
    for (const Ref<UIToggle>& t : toggles)
        if (t)
            t->onChange.push_back(EventDelegate([self] {
                if (self) self->LeftTogValueChange();
            }));
}

void LuckyEggBigAwdPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    if (father) father->SetActive(true);
    const OperatorLuckyEggCalls* eggs = OperatorAppCalls::LuckyEgg();
    if (luckyValue)
        luckyValue->SetText(DebugTrace::Printf(BigAwdText("LuckyValue"), std::to_string(eggs ? eggs->MaxLuckyValue() : 0)));
    // SetItems comes before the first toggle is marked to start on, because UpdateRightPage reads
    // the itemId that SetItem stores, and before Reposition, so that surplus rows are already
    // hidden.
    SetItems();
    if (!toggles.empty() && toggles[0]) toggles[0]->startsActive = true;
    if (Grid) Grid->Reposition();
    if (leftScrollView) leftScrollView->SetDragAmount(0, 0, false);
}

void LuckyEggBigAwdPage::SetItems() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__SetItems_Void__Delegate", this);
    const auto& list = BigAwards();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        if (i < list.size()) items[i]->SetItem(list[i]);
        else items[i]->gameObject()->SetActive(false);
    }
}

// The rows share this handler, and UIToggle::current tells which one changed. A toggle going off
// is ignored, so a switch between rows updates the right side for the row turned on.
void LuckyEggBigAwdPage::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__LeftTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kToggleGroup) return;
    UpdateRightPage(ExtensionMethods::ToInt(t->gameObject()->name()));
}

// Closes the help page first, since its text belongs to the award chosen before. A param of
// 500,80,3,10,-20,120 gives price 500 and style 3 at x 10, y -20 with scale 120; with fewer than
// six fields the model is spawned with style 0 at 0, 0 and scale 150.
void LuckyEggBigAwdPage::UpdateRightPage(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__UpdateRightPage_Int32_Void__Delegate", this, index);
    if (helpPage && helpPage->activeSelf()) helpPage->SetActive(false);
    const auto& list = BigAwards();
    if (index < 0 || size_t(index) >= list.size()) return;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(list[size_t(index)].param(), ",");
    int style = 0, x = 0, y = 0, scale = kDefaultModelScale;
    if (parts.size() >= 6) {
        if (rightPrice) rightPrice->SetText(parts[0]);
        style = ExtensionMethods::ToInt(parts[2]);
        x = ExtensionMethods::ToInt(parts[3]);
        y = ExtensionMethods::ToInt(parts[4]);
        scale = ExtensionMethods::ToInt(parts[5]);
    }
    if (ModelBag) ModelBag->SpawnNuiModel(ModelBag->transform(), style, float(scale), 0, {}, float(x), float(y), {});
    if (helpLab && size_t(index) < items.size() && items[size_t(index)])
        helpLab->SetText(common::GameTexts::Language("LuckyEggBigAwdDesc", std::to_string(items[size_t(index)]->itemId)));
}

void LuckyEggBigAwdPage::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__OnClickHelp_Void__Delegate", this);
    if (!helpPage) return;
    if (helpPage->activeSelf()) {
        helpPage->SetActive(false);
        return;
    }
    helpPage->SetActive(true);
    if (helpScrollView) helpScrollView->SetDragAmount(0, 0, false);
}

// Hides the page, then father, which ShowPage(true) switches on again. CloseToggles goes out last,
// when the page is already down.
void LuckyEggBigAwdPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggBigAwdPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (father) father->SetActive(false);
    PostUi(PadLuckyEggEvents::CloseToggles);
}
