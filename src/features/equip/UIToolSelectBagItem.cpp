/*
 * Runs a pop-up list of bag items and reports the chosen one to the caller by bag id. Show stores
 * the pick handler and the ids, MakeEntries grows a reusable set of entry objects to fit, and
 * FillEntries binds items and click handlers to them. A click comes back through the entry
 * object's name to OnClickItem, which hands over the id and hides the panel. Disabling the tool
 * drops any handler still waiting, so a handler must be supplied again after that.
 */
#include "features/equip/UIToolSelectBagItem.h"

#include <charconv>
#include <string>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/BuildEquipHooks.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "world/effects/audio/AudioManager.h"
#include "config/tables/T_base_item.h"

using engine::Field;

// Registers the four object references by name. The entries, the handlers and the flags are not
// registered; they are run-time state built by the methods below.
CORV_TYPE(UIToolSelectBagItem, engine::Behaviour, Field("GemShowGrid", &UIToolSelectBagItem::GemShowGrid),
          Field("GemShowItem", &UIToolSelectBagItem::GemShowItem),
          Field("GemShowPanel", &UIToolSelectBagItem::GemShowPanel), Field("Bg", &UIToolSelectBagItem::Bg));

namespace {

// The entry object: the button sits on it, the item cell is its child.
engine::Ref<engine::GameObject> RowOf(const GemStoneShow& entry) {
    // The button is preferred; the item cell's parent is the fallback for an entry without one.
    // With neither, the result is an empty reference, which callers must test.
    if (entry.GemStoneItemBtn) return entry.GemStoneItemBtn->gameObject();
    if (entry.item)
        if (engine::Ref<engine::Transform> parent = entry.item->transform()->parent()) return parent->gameObject();
    return {};
}

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

}  // namespace

void UIToolSelectBagItem::Show(bool isShow, std::function<void(int)> act, engine::Vector3 pos,
                               const std::vector<int>* bagItems) {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__Show_Boolean_Action_Vector3_List_Void__Delegate", this, isShow, act,
                     pos, bagItems);
    // An empty act leaves the handler already stored in place, so the list can be refreshed
    // without passing it again.
    if (act) {
        ActionOnSave.clear();
        ActionOnSave.push_back(std::move(act));
    }
    transform()->SetLocalPosition(pos);
    if (!bagItems) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(isShow);
    // A pick or a tap on the backdrop put the list away: showing again brings it back.
    if (isShow && GemShowPanel) GemShowPanel->SetActive(true);
    // The ids are copied, so the caller's vector need not outlive this call. MakeEntries must come
    // before FillEntries, which fills only entries that already exist.
    bagitemlist = *bagItems;
    MakeEntries(bagitemlist.size());
    FillEntries();
}

// Arranges the grid and then returns the scroll view to its start. The view is looked for on the
// grid's parent; without one, only the grid is arranged.
void UIToolSelectBagItem::LayOut() {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__LayOut_Void__Delegate", this);
    if (!GemShowGrid) return;
    GemShowGrid->Reposition();
    if (engine::Ref<engine::Transform> parent = GemShowGrid->transform()->parent())
        if (engine::Ref<UIScrollView> view = parent->gameObject()->GetComponent<UIScrollView>()) view->ResetPosition();
}

// Entries are made on demand and kept. After a list of five, a list of three creates nothing and a
// list of eight creates only entries 5, 6 and 7.
void UIToolSelectBagItem::MakeEntries(size_t count) {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__MakeEntries_Int32_Void__Delegate", this, count);
    if (size_t(CurrentGemShowNum) >= count) {
        LayOut();
        return;
    }
    // CurrentGemShowNum stays unchanged here, so a later Show tries again to make the entries.
    if (!GemShowGrid || !GemShowItem) {
        engine::LogError("UIToolSelectBagItem: no grid or entry template, no entries made");
        return;
    }
    for (size_t i = size_t(CurrentGemShowNum); i < count; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(GemShowItem, GemShowGrid->transform());
        go->SetActive(true);
        go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // The name is taken before push_back, so it equals the entry's index in GemStoneShowList.
        // The click handler parses it, so renaming an entry breaks picking.
        go->SetName(std::to_string(GemStoneShowList.size()));
        GemStoneShowList.push_back(GemStoneShow::FromRow(go));
    }
    LayOut();
    CurrentGemShowNum = int(count);
}

void UIToolSelectBagItem::FillEntries() {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__FillEntries_Void__Delegate", this);
    // Entries left over from a longer list are hidden, not destroyed, and are turned on again when
    // needed.
    for (size_t i = bagitemlist.size(); i < size_t(CurrentGemShowNum) && i < GemStoneShowList.size(); ++i)
        if (engine::Ref<engine::GameObject> row = RowOf(GemStoneShowList[i])) row->SetActive(false);
    // The click handlers hold this reference and test it when they run, rather than relying on a
    // bare this.
    engine::Ref<UIToolSelectBagItem> self(this);
    for (size_t i = 0; i < bagitemlist.size() && i < GemStoneShowList.size(); ++i) {
        GemStoneShow& entry = GemStoneShowList[i];
        engine::Ref<engine::GameObject> row = RowOf(entry);
        if (row) row->SetActive(true);
        BagItemPtr item = FindItem(bagitemlist[i]);
        if (!item) continue;
        // This writes through the pointer FindItem returned, so it changes the pack's own item and
        // not a copy.
        item->posType = PositionType::None;
        if (entry.item) entry.item->SetBagItemValue(item);
        if (entry.GemStoneItemBtn) {
            // The entry's name is its position: the handler reads it back when clicked.
            EventDelegate::Set(entry.GemStoneItemBtn->onClick, EventDelegate(
                                                                   [self, row] {
                                                                       if (!self || !row) return;
                                                                       // from_chars leaves the value untouched when the
                                                                       // name is not a number, so -1 remains and
                                                                       // OnClickItem rejects it.
                                                                       int index = -1;
                                                                       const std::string& n = row->name();
                                                                       std::from_chars(n.data(), n.data() + n.size(), index);
                                                                       self->OnClickItem(index);
                                                                   },
                                                                   this));
        }
        if (entry.GemStoneName) entry.GemStoneName->SetText(item->ItemConfig ? item->ItemConfig->NAME : std::string());
        if (entry.Addition) entry.Addition->SetText("");
    }
}

BagItemPtr UIToolSelectBagItem::FindItem(int bagId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__UIToolSelectBagItem__FindItem_Int32_BagItem__Delegate", nullptr, bagId);
    // BagItems is a replaceable hook and may be unset, so it is tested before the call. In either
    // pack a null entry counts as not found.
    if (BuildEquipHooks::BagItems)
        if (const BuildEquipHooks::ItemPack* bag = BuildEquipHooks::BagItems())
            if (const BagItemPtr* item = bag->Find(bagId); item && *item) return *item;
    if (const BuildEquipHooks::WornPack* worn = BuildEquipHooks::Worn())
        if (const auto* piece = worn->Find(bagId); piece && *piece) return *piece;
    return nullptr;
}

void UIToolSelectBagItem::OnClickItem(int index) {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__OnClickItem_Int32_Void__Delegate", this, index);
    ClickSound();
    if (index < 0 || size_t(index) >= GemStoneShowList.size()) {
        engine::LogErrorF("UIToolSelectBagItem: no entry {}", index);
        return;
    }
    const GemStoneShow& entry = GemStoneShowList[size_t(index)];
    if (!ActionOnSave.empty()) {
        const BagItemPtr& item = entry.item ? entry.item->bagItem() : BagItemPtr{};
        // The id is read before any handler runs, because a handler may show the list again and
        // refill this entry. An entry without an item reports 0. After the handlers, entry must
        // not be used: another Show can grow GemStoneShowList and move its elements.
        const int bagId = item ? item->PlayerBackpackID : 0;
        // Cleared before the call, so a handler is called at most once even if it shows the list again.
        std::vector<std::function<void(int)>> run = std::move(ActionOnSave);
        ActionOnSave.clear();
        for (auto& f : run)
            if (f) f(bagId);
    }
    if (GemShowPanel) GemShowPanel->SetActive(false);
}

// Dismisses the list without a pick. The handlers stay stored, and the next Show turns the panel
// on again.
void UIToolSelectBagItem::OnClickBg() {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__OnClickBg_Void__Delegate", this);
    if (GemShowPanel) GemShowPanel->SetActive(false);
}

void UIToolSelectBagItem::close() {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__close_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    ClickSound();
}

void UIToolSelectBagItem::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__OnEnable_Void__Delegate", this);
    // The backdrop is bound once, not on every enable. While Bg is missing the flag stays false,
    // so the next enable tries again.
    if (bgBound_ || !Bg) return;
    bgBound_ = true;
    if (engine::Ref<UIButton> b = Bg->GetComponent<UIButton>()) {
        engine::Ref<UIToolSelectBagItem> self(this);
        EventDelegate::Set(b->onClick, EventDelegate(
                                           [self] {
                                               if (self) self->OnClickBg();
                                           },
                                           this));
    }
}

void UIToolSelectBagItem::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__OnDisable_Void__Delegate", this);
    // close hides every tip and so this tool again: the guard keeps it from looping.
    if (closing_) return;
    closing_ = true;
    close();
    // Handlers last only as long as the tool is shown. A later Show without act has nothing to
    // call, and a pick then just hides the panel.
    ActionOnSave.clear();
    closing_ = false;
}
