// The item tip's source page: one row per place the item comes from, each a text link; an
// item that the mall sells opens the mall's buy window instead.
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_itemlink.h"
#include "config/tables/T_base_link.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/TipServices.h"
#include "ui/utility/TextSplit.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

namespace {

// The link whose item id becomes its last argument.
constexpr int kItemArgLink = 445;

// Moves the closing mark behind a new last argument. The loop erases each "][/url]" in the link
// and ends because each erase shortens the string; then "_", the id and one closing mark are
// appended. For item 77, "[url=a_1][/url]" becomes "[url=a_1" and then "[url=a_1_77][/url]".
std::string WithItemArgument(std::string link, int itemId) {
    static constexpr std::string_view kEnd = "][/url]";
    for (size_t at = link.find(kEnd); at != std::string::npos; at = link.find(kEnd)) link.erase(at, kEnd.size());
    return link + "_" + std::to_string(itemId) + std::string(kEnd);
}

}  // namespace

// Leaves at the first check that applies, in this order: cross-server play gives a message, no
// item or no link row does nothing, a mall item opens the buy window. What remains toggles the
// source page.
void UIToolTipBase::OnClickShowOrigion() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickShowOrigion_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (TipServices::Get().isInCrossServer && TipServices::Get().isInCrossServer()) {
        if (tips)
            tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text57"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                    TipType::TYPE_NONE, 0);
        return;
    }
    if (!_currentBagItem) return;
    const int itemId = _currentBagItem->ItemId;
    const auto* itemLinks = LoadConfigManager::ItemLinkContainer;
    const T_base_itemlink* sources = itemLinks ? itemLinks->Dic.Get(itemId) : nullptr;
    // Stands before the shop test, so an item without a link row does not reach the buy window
    // either.
    if (!sources) return;
    const TipServices& s = TipServices::Get();
    if (s.shopIdByItemId && s.shopIdByItemId(itemId) != 0) {
        if (tips) {
            // Hide first, then open: SetToolTipsHide also closes the buy window opened on the next
            // line, so the reverse order would leave nothing on screen.
            tips->SetToolTipsHide();
            tips->ShowBuyAttrTipPad(true, itemId, true, nullptr);
        }
        return;
    }
    if (!ItemSourcePage) {
        engine::LogError("item tip: no source page in the template");
        return;
    }
    // A second click closes the page again. The state is read back afterwards because the button
    // background below depends on it.
    ItemSourcePage->SetActive(!ItemSourcePage->activeSelf());
    const bool pageShown = ItemSourcePage->activeSelf();
    switch (Place()) {
        case PositionType::Bag:
        case PositionType::Body:
        case PositionType::BloodPool:
        case PositionType::Consume:
        case PositionType::Fashion:
        case PositionType::QuickToBuy:
            // The button background gives way to the open page and returns on closing only if at
            // least one button is active.
            if (BtnBg) BtnBg->gameObject()->SetActive(GetActiveBtnNum() >= 1 && !pageShown);
            break;
        default: break;
    }
    const std::vector<std::string_view> ids = ui_utility::Split(sources->LINK, ',');
    const auto* links = LoadConfigManager::LinkContainer;
    // Rows and ids are paired by position. With three rows and LINK "12,445", rows 0 and 1 are
    // tried and row 2 stays hidden; ids beyond the last row are not shown.
    for (size_t i = 0; i < LinkObjs.size(); ++i) {
        const engine::Ref<engine::Behaviour>& row = LinkObjs[i];
        if (!row) continue;
        // Hidden before the checks, so a row that gets no link now does not keep showing the
        // previous item's link.
        row->gameObject()->SetActive(false);
        if (i >= ids.size()) continue;
        const int id = ExtensionMethods::ToInt(ids[i]);
        const T_base_link* link = id > 0 && links ? links->Dic.Get(id) : nullptr;
        if (!link) continue;
        row->gameObject()->SetActive(true);
        const std::string name = common::GameTexts::Language("LinkDesc", std::to_string(link->LINL_ID));
        const std::string text = id == kItemArgLink ? WithItemArgument(link->LINK, itemId) : link->LINK;
        if (s.setLinkInfo) s.setLinkInfo(row.get(), name, text);
        else engine::LogError("item tip: no source row filler for link " + std::to_string(id));
    }
    // The grid is laid out only after each row has its final active state; the scroll view is
    // reset after that.
    if (ItemLinkGrid) ItemLinkGrid->Reposition();
    if (ItemLinkPanel)
        if (auto scroll = ItemLinkPanel->gameObject()->GetComponent<UIScrollView>()) scroll->ResetPosition();
}
