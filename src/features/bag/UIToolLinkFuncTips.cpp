/*
 * Fills and shows the item source tip from two config tables: the item's row gives a
 * comma-separated list of link ids, and each id's row gives one button's text. Show drives the
 * work, with AddBtnItem growing a pool of buttons and SetLinkItemsInfo then labelling the ones in
 * use and hiding the rest. The label text is also the data for a press, since OnLinkItemBtnClick
 * cuts the link target back out of it.
 */
#include "features/bag/UIToolLinkFuncTips.h"

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_itemlink.h"
#include "config/tables/T_base_link.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

namespace {
// A link button's press as a script or a binding gives it: the tip named by its object, the
// pressed label by its own.
void ScriptOnLinkItemBtnClick(engine::Ref<engine::GameObject> tip, engine::Ref<engine::GameObject> label) {
    UIToolLinkFuncTips* t = ILH::DoorTarget<UIToolLinkFuncTips>(tip);
    // The label is looked up only once the tip is found, so a non-null l below also proves that t
    // is valid.
    UILabel* l = t ? ILH::DoorTarget<UILabel>(label) : nullptr;
    if (l) t->OnLinkItemBtnClick(*l);
}
}  // namespace

CORV_TYPE(UIToolLinkFuncTips, engine::Behaviour, engine::Field("BtnGrid", &UIToolLinkFuncTips::BtnGrid),
          engine::Field("linkItem", &UIToolLinkFuncTips::linkItem), engine::Field("Bg", &UIToolLinkFuncTips::Bg),
          engine::StaticMethod("OnLinkItemBtnClick", &ScriptOnLinkItemBtnClick));

using namespace bagtips;

namespace {
// Empty pieces are kept: "3,,7" gives "3", "" and "7", and an empty string gives one empty piece.
// The result therefore has at least one entry.
std::vector<std::string> SplitComma(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(',', start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}
}  // namespace

// The item id decides what happens: 0 hides the tip, while an id without a config row returns
// early and leaves the tip as it was.
void UIToolLinkFuncTips::Show(bool isShow, int ItemID) {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkFuncTips__Show_Boolean_Int32_Void__Delegate", this, isShow, ItemID);
    if (ItemID == 0) {
        gameObject()->SetActive(false);
        return;
    }
    const auto* sources = LoadConfigManager::ItemLinkContainer;
    const T_base_itemlink* row = sources ? sources->Dic.Get(ItemID) : nullptr;
    if (!row) return;
    const std::vector<std::string> ids = SplitComma(row->LINK);
    gameObject()->SetActive(true);
    // The buttons must exist before they are labelled, because SetLinkItemsInfo fills only entries
    // already in LinkItemList.
    AddBtnItem(int(ids.size()));
    SetLinkItemsInfo(ids, ItemID);
}

void UIToolLinkFuncTips::AddBtnItem(int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkFuncTips__AddBtnItem_Int32_Void__Delegate", this, num);
    if (!BtnGrid) return;
    // The pool only grows. After a tip with 3 links, one with 2 creates nothing, and one with 5
    // creates just indexes 3 and 4.
    if (num > currentCount && linkItem) {
        engine::Ref<UIToolLinkFuncTips> self(this);
        for (int i = currentCount; i < num; ++i) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(linkItem, BtnGrid->transform());
            go->SetActive(true);
            go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            LinkItemBtn entry;
            entry.LinkBtn = go->GetComponent<UIButton>();
            if (auto name = go->transform()->Find("ShopName")) entry.LinkText = name->gameObject()->GetComponent<UILabel>();
            // A press passes the button's own label.
            if (entry.LinkBtn) {
                engine::Ref<UILabel> label = entry.LinkText;
                EventDelegate::Set(entry.LinkBtn->onClick, EventDelegate(
                                                               [self, label] {
                                                                   if (self && label) self->OnLinkItemBtnClick(*label);
                                                               },
                                                               this));
            }
            // The entry is stored even when its button or label was not found, so list indexes
            // keep matching creation order; users of the list test both members.
            LinkItemList.push_back(entry);
        }
        currentCount = num;
    }
    BtnGrid->Reposition();
    // Puts the scroll view around the grid back to its start, so a reused tip does not open where
    // the last one was scrolled to.
    if (auto parent = BtnGrid->transform()->parent())
        if (auto scroll = parent->gameObject()->GetComponent<UIScrollView>()) scroll->SetDragAmount(0, 0, false);
    // Height follows the links of this call, not the pool size: up to one link gives 150, two 250,
    // three 350, and four or more stay at 450.
    if (Bg) Bg->SetHeight(num <= 1 ? 150 : num == 2 ? 250 : num == 3 ? 350 : 450);
}

void UIToolLinkFuncTips::SetLinkItemsInfo(const std::vector<std::string>& ids, int itemID) {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkFuncTips__SetLinkItemsInfo_String_arr__Int32_Void__Delegate", this, ids,
                     itemID);
    // Hides buttons left over from a longer list: with 2 ids and 4 pooled buttons, indexes 2 and 3
    // go inactive.
    for (int i = int(ids.size()); i < currentCount && i < int(LinkItemList.size()); ++i)
        if (LinkItemList[i].LinkBtn) LinkItemList[i].LinkBtn->gameObject()->SetActive(false);
    const auto* links = LoadConfigManager::LinkContainer;
    for (size_t i = 0; i < ids.size() && i < LinkItemList.size(); ++i) {
        LinkItemBtn& b = LinkItemList[i];
        // An earlier, shorter list may have hidden this button.
        if (b.LinkBtn) b.LinkBtn->gameObject()->SetActive(true);
        const int32_t id = ExtensionMethods::ToInt(ids[i]);
        const T_base_link* link = links ? links->Dic.Get(id) : nullptr;
        if (!link || !b.LinkText) continue;
        std::string text = link->LINK + Text("LinkName", std::to_string(link->LINL_ID));
        if (itemID != 0 && id == 1) {
            // The player-shop link searches for this item.
            const std::string with = "playerShop_" + std::to_string(itemID);
            // The 10 is the length of "playerShop". The search resumes after the inserted text
            // because that text itself starts with "playerShop", and looking again from the same
            // place would never end. For item 205 the insert is "playerShop_205", so the next
            // search starts 14 characters on.
            for (size_t at = text.find("playerShop"); at != std::string::npos; at = text.find("playerShop", at + with.size()))
                text.replace(at, 10, with);
        }
        b.LinkText->SetText(text);
    }
}

void UIToolLinkFuncTips::OnLinkItemBtnClick(UILabel& label) {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkFuncTips__OnLinkItemBtnClick_UILabel_Void__Delegate", this, &label);
    const std::string& text = label.text();
    const size_t at = text.find("url=");
    if (at != std::string::npos) {
        const std::string rest = text.substr(at + 4);
        // Takes everything up to the first ']', or the whole remainder if there is none:
        // "[url=shop_3]Shop[/url]" gives "shop_3".
        const std::string link = rest.substr(0, rest.find(']'));
        if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        else engine::LogError("source tip: no text-link dispatcher for " + link);
    }
    // The tip closes after a press even when the label held no link or no dispatcher was set.
    gameObject()->SetActive(false);
}
