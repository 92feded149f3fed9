/*
 * Fills the mount wash page for one mount and turns button clicks into wash and save requests.
 * SetWashInfo fetches a wash record, hands the slots their data, lists the unsaved result and ends
 * with the costs. The cost methods leave their findings in _canWash, _moneyCan, _buyTpid and
 * costBndYb, which OnClickWash reads to choose between a tip, a question and the request.
 * FillMoney sets the base value of _canWash and UpDateLockCost narrows it by the price of the
 * locks, so the lock step comes last. Lock state lives in the slots and is read back from them
 * when needed.
 */
#include "features/mount/MountWash.h"

#include <algorithm>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/NumberFormat.h"
#include "core/data/GameConst.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountInfo.h"
#include "features/mount/MountWashAtt.h"
#include "features/mount/MountWashInfo.h"
#include "features/mount/Pad_Mount.h"
#include "features/mount/Pad_MountData.h"
#include "features/mount/PlayerMountInfo.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "session/GameServices.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// InitUiEvents binds the click handlers by the method names listed here, so a rename has to change
// both places. The slot and result-line lists are absent because InitGameObject collects them from
// the two parent transforms.
CORV_TYPE(MountWash, PageBase, Field("Father", &MountWash::Father), Field("CloseBtn", &MountWash::CloseBtn), Field("GreyBtn", &MountWash::GreyBtn),
          Field("Title", &MountWash::Title), Field("WashLevel", &MountWash::WashLevel),
          Field("ExpSlider", &MountWash::ExpSlider), Field("Exp", &MountWash::Exp),
          Field("CurCompt", &MountWash::CurCompt), Field("CurAttParent", &MountWash::CurAttParent),
          Field("WashCompt", &MountWash::WashCompt), Field("WashAttParent", &MountWash::WashAttParent),
          Field("CostGrid", &MountWash::CostGrid), Field("CostItemsObj", &MountWash::CostItemsObj),
          Field("CostItems", &MountWash::CostItems), Field("CostItemsNames", &MountWash::CostItemsNames),
          Field("CostCountItems", &MountWash::CostCountItems), Field("CostGoldLab", &MountWash::CostGoldLab),
          Field("CostGoldValue", &MountWash::CostGoldValue), Field("CostGoldObj", &MountWash::CostGoldObj),
          Field("WashButton", &MountWash::WashButton), Field("WashButtonLab", &MountWash::WashButtonLab),
          Field("SaveButton", &MountWash::SaveButton), Field("SaveButtonLab", &MountWash::SaveButtonLab),
          Method("OnClickWash", &MountWash::OnClickWash), Method("OnClickSave", &MountWash::OnClickSave),
          Method("OnClickClose", &MountWash::OnClickClose));

namespace {

// Request kinds passed to SendWashMountMsg; the slot code uses 3 of the same series to open a
// slot.
constexpr int32_t kWash = 1, kSave = 2;
// Upper bound for the lock count before it indexes the diamond prices: 1 to 4 locks read entries 0
// to 3.
constexpr size_t kMaxLocks = 4;

void SetLab(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

// Gives a pointer to element i, or null when the index is past the end or the element itself is
// empty, so callers need one test. The pointer goes into the container and lasts no longer than
// its elements stay in place.
template <class V>
const typename V::value_type* At(const V& v, size_t i) {
    return i < v.size() && v[i] ? &v[i] : nullptr;
}

std::string ItemName(int32_t id) { return common::GameTexts::Language("ItemName", std::to_string(id)); }

std::string NotActiveLine() { return std::string(UIConst::Font_C16) + MountWash::Text("NotActive"); }

}  // namespace

// Constructor and destructor are defined here because _washInfo is a unique_ptr to a type the
// header only declares; destroying it needs the full MountWashInfo.
MountWash::MountWash() = default;
MountWash::~MountWash() = default;

std::string MountWash::Text(std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__MountWash__Text_String_String__Delegate", nullptr, key);
    return common::GameTexts::Language("MountPanel", key);
}

void MountWash::Pop(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__MountWash__Pop_String_Void__Delegate", nullptr, text);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// A missing table and a missing level both give 0, which the slots treat as "no lock allowed".
int32_t MountWash::LockCap(int32_t washLevel) {
    CORV_HOTFIX_HOOK(int32_t, "__MountWash__LockCap_Int32_Int32__Delegate", nullptr, washLevel);
    const ::GameConst* consts = GameServices::GameConst;
    if (!consts || !consts->MountWashLock()) return 0;
    const int32_t* cap = consts->MountWashLock()->Find(washLevel);
    return cap ? *cap : 0;
}

void MountWash::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MountWash__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // The index in _curAtts is the slot's identity: wash data, saved attributes and stored lock
    // positions are all matched to it by position.
    if (CurAttParent) _curAtts = CurAttParent->gameObject()->GetComponentsInChildren<MountWashAtt>(true);
    // Both lists are emptied first so that a second call does not append the same lines again.
    _washedAtts.clear();
    _washedIcons.clear();
    if (WashAttParent) {
        for (const engine::Ref<UILabel>& lab : WashAttParent->gameObject()->GetComponentsInChildren<UILabel>(true)) {
            // The icon sprites' own children are no result lines.
            if (!lab || lab->transform()->parent() != WashAttParent) continue;
            _washedAtts.push_back(lab);
            engine::Ref<engine::Transform> t = lab->transform();
            // A label without a child still adds an empty icon, which keeps _washedIcons in step
            // with _washedAtts: entry i of both belongs to the same result line.
            _washedIcons.push_back(t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<UISprite>()
                                                       : engine::Ref<UISprite>());
        }
    }
}

void MountWash::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MountWash__InitLanguage_Void__Delegate", this);
    SetLab(Title, Text("MountWash"));
    SetLab(CostGoldLab, Text("CostMoney"));
    SetLab(WashButtonLab, Text("Wash"));
    SetLab(SaveButtonLab, Text("Save"));
    // Kept for OnClickWash, which shows it when the wash cannot be paid and no more specific
    // message applies.
    _cantWashStr = Text("CantUpStarStr");
}

void MountWash::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MountWash__InitUiEvents_Void__Delegate", this);
    const engine::Ref<engine::Behaviour> self(this);
    if (WashButton) EventDelegate::Set(WashButton->onClick, EventDelegate(self, "OnClickWash"));
    if (SaveButton) EventDelegate::Set(SaveButton->onClick, EventDelegate(self, "OnClickSave"));
    if (CloseBtn) EventDelegate::Set(CloseBtn->onClick, EventDelegate(self, "OnClickClose"));
    if (GreyBtn) EventDelegate::Set(GreyBtn->onClick, EventDelegate(self, "OnClickClose"));
}

// Stops after the base call when hiding, or when SetWashInfo itself is the caller. An inactive
// mount is shown without being filled.
void MountWash::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MountWash__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow || _filling) return;
    if (const std::shared_ptr<MountInfo> info = Selected(); info && info->IsActive()) SetWashInfo(*info, true);
}

void MountWash::SetWashInfo(const MountInfo& info, bool reset) {
    CORV_HOTFIX_HOOK(void, "__MountWash__SetWashInfo_MountInfo_Boolean_Void__Delegate", this, info, reset);
    // ShowPage(true) normally calls SetWashInfo, so without this flag the two would call each
    // other endlessly. The page is shown before the locks are counted because GetLockValue accepts
    // a lock only while its button is active in the hierarchy.
    _filling = true;
    ShowPage(true);
    _filling = false;
    // Cleared before the costs are filled, since FillWashCost keeps a value that is already set
    // and would otherwise carry over the previous mount's item.
    _buyTpid = 0;
    _selectMountId = info.GetMountId();
    _washInfo = info.GetMountWashInfo(MountInfo::EN_InitBagItem);
    // Without a record the labels and slots stay as they were, though the page is shown and
    // _selectMountId already names the new mount.
    if (!_washInfo) return;
    const MountWashInfo& w = *_washInfo;
    SetLab(WashLevel, Text("MountLevel") + std::to_string(w.WashLevel));
    // A level past the wash rows has no maximum: the bar stays empty rather than divide by 0.
    if (ExpSlider) ExpSlider->SetValue(w.WashMaxExp > 0 ? float(w.WashExp) / float(w.WashMaxExp) : 0.f);
    SetLab(Exp, std::to_string(w.WashExp) + "/" + std::to_string(w.WashMaxExp));
    SetLab(CurCompt, Text("WashCompt") + std::to_string(w.Combpt));
    _curcompt = w.Combpt;
    // OnClickWash compares this with the number of locks to see whether a slot is left to change.
    _activeWashCnt = int32_t(std::count_if(w.WashAtts.begin(), w.WashAtts.end(),
                                           [](const WashAttData& d) { return d.IsAcitve; }));
    // Slots beyond those on the page are logged and not drawn: with 5 in the record and 4 on the
    // page, the fifth has no display.
    if (w.WashAtts.size() > _curAtts.size())
        engine::LogWarningF("mount {}: {} wash slots but the page holds {}", _selectMountId, w.WashAtts.size(),
                            _curAtts.size());
    // With reset set, this drops the locks of the previous fill; SetLockInfo further down puts the
    // stored ones back, so it has to run after this loop.
    for (size_t i = 0; i < _curAtts.size() && i < w.WashAtts.size(); ++i)
        if (_curAtts[i]) _curAtts[i]->SetData(w.WashAtts[i], _selectMountId, w.GroupId, reset);
    SetLab(WashCompt, Text("WashCompt") + std::to_string(w.RightAtts ? w.WashedCombpt : 0));
    _washCombt = w.WashedCombpt;
    // RightAtts holds the unsaved result, and without one there is nothing to save.
    SetSaveBtn(w.RightAtts.has_value());
    for (size_t i = 0; i < _washedAtts.size(); ++i) {
        const engine::Ref<UISprite> icon = i < _washedIcons.size() ? _washedIcons[i] : engine::Ref<UISprite>();
        const Com::Message::recProValue* v = w.RightAtts && i < w.RightAtts->size() ? &(*w.RightAtts)[i] : nullptr;
        // The icon object is switched on or off only when a result exists. Without a result its
        // sprite name is cleared and its active state is left alone.
        if (w.RightAtts && icon) icon->gameObject()->SetActive(v != nullptr);
        if (icon) icon->SetSpriteName(v ? UIUtility::GetAttIconName(v->id()) : "");
        SetLab(_washedAtts[i], v ? UIUtility::GetAttColor(w.GroupId, v->id(), v->value()) +
                                       UIUtility::GetSpeicalAttName(v->id()) + "  " + std::to_string(v->value())
                                 : NotActiveLine());
    }
    // The order matters: stored locks must be set before UpDateLockCost counts them, and that call
    // must come last because it lowers _canWash for the lock price.
    FillWashCost(true);
    FillMoney();
    SetLockInfo();
    UpDateLockCost();
}

// Fills the slots with the wash's own items but writes name and count for entry 0 alone; entry 1
// of those lists belongs to the lock cost in UpDateLockCost.
void MountWash::FillWashCost(bool require) {
    CORV_HOTFIX_HOOK(void, "__MountWash__FillWashCost_Boolean_Void__Delegate", this, require);
    const std::vector<BagItemPtr>* costs = _washInfo ? _washInfo->CostItems : nullptr;
    if (!costs) return;
    UIUtility::SetItem(costs, CostItems, nullptr, nullptr, false, require);
    const BagItemPtr* first = At(*costs, 0);
    if (first && !CostItemsNames.empty()) SetLab(CostItemsNames[0], ItemName((*first)->ItemId));
    if (first && !CostCountItems.empty())
        SetLab(CostCountItems[0], UIUtility::GetOwnItemStr((*first)->ItemId, int32_t((*first)->Num), "/"));
    // Looks for the first item that the bag is short of and the shop sells. If item A is short but
    // not sold and item B is short and sold, _buyTpid becomes B's id. An id found earlier is kept,
    // so callers wanting a new search set it to 0 first.
    for (const BagItemPtr& item : *costs) {
        if (_buyTpid != 0) break;
        if (item && !UIUtility::HasEngouchItem(item->ItemId, item->Num) &&
            Pad_ShoppingMallData::GetShopIDByItemID(item->ItemId) != 0)
            _buyTpid = item->ItemId;
    }
}

void MountWash::FillMoney() {
    CORV_HOTFIX_HOOK(void, "__MountWash__FillMoney_Void__Delegate", this);
    const int32_t money = _washInfo ? _washInfo->CostMoney : 0;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t gold = role ? role->gold : 0;
    if (CostGoldObj) CostGoldObj->SetActive(money > 0);
    // GetColor is given a 32-bit amount, so the 64-bit gold is capped first: 3,000,000,000 would
    // otherwise typically turn into -1,294,967,296 and look like a shortage. The affordability
    // test below uses the uncapped value.
    SetLab(CostGoldValue, UIUtility::GetColor(int32_t(std::min<int64_t>(gold, INT32_MAX)), money) +
                              std::to_string(money));
    _moneyCan = gold >= money;
    // This is the answer without locks. It overwrites any earlier value, so a caller that needs
    // the lock price included must run UpDateLockCost afterwards.
    _canWash = _washInfo && UIUtility::CheckGetEnoutgItem(_washInfo->CostItems) && _moneyCan;
}

// Recomputes what depends on the bag and the purse without fetching a new record or touching the
// locks.
void MountWash::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__MountWash__RefreshGoldAndItem_Void__Delegate", this);
    // The item may have been bought since the last fill, so the search for a missing one starts
    // again.
    _buyTpid = 0;
    if (!_washInfo) return;
    FillWashCost(true);
    // UpDateLockCost repeats this, but it returns early for a record without a cost list, and the
    // money block has to be current in that case too.
    FillMoney();
    for (const engine::Ref<MountWashAtt>& slot : _curAtts)
        if (slot) slot->RefreshItem();
    UpDateLockCost();
}

void MountWash::SetSaveBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__MountWash__SetSaveBtn_Boolean_Void__Delegate", this, show);
    if (SaveButton) SaveButton->gameObject()->SetActive(show);
    // The wash button moves to x 434.4 while the save button is visible and back to 323.9 when it
    // stands alone.
    if (WashButton) WashButton->transform()->SetLocalPosition(show ? engine::Vector3{434.4f, -628.9f, 0}
                                                                   : engine::Vector3{323.9f, -628.9f, 0});
}

// Turns stored locks on and never off; clearing is left to SetData with reset. Positions outside
// the slot list are skipped, which covers a stored list longer than the page.
void MountWash::SetLockInfo() {
    CORV_HOTFIX_HOOK(void, "__MountWash__SetLockInfo_Void__Delegate", this);
    const Pad_MountData* data = Pad_MountData::Get();
    const std::vector<int32_t>* locks = data ? data->GetLockInfo(_selectMountId) : nullptr;
    if (!locks) return;
    for (int32_t pos : *locks)
        if (pos >= 0 && size_t(pos) < _curAtts.size() && _curAtts[size_t(pos)]) _curAtts[size_t(pos)]->RefreshLock(true);
}

// Prices the current number of locks, shows that price in the second cost block and narrows
// _canWash by it. Lock stones are used when the bag has enough of them, diamonds otherwise.
void MountWash::UpDateLockCost() {
    CORV_HOTFIX_HOOK(void, "__MountWash__UpDateLockCost_Void__Delegate", this);
    costBndYb = 0;
    if (!_washInfo || !_washInfo->CostItems) return;
    // Starts again from the base cost. Without this a _canWash made false by three locks would
    // stay false after the player released them.
    FillWashCost(false);
    FillMoney();
    const size_t n = std::min(size_t(GetLockAttCount()), kMaxLocks);
    const engine::Ref<GuiBagItem> slot = CostItems.size() > 1 ? CostItems[1] : engine::Ref<GuiBagItem>();
    const engine::Ref<UILabel> name = CostItemsNames.size() > 1 ? CostItemsNames[1] : engine::Ref<UILabel>();
    const engine::Ref<UILabel> count = CostCountItems.size() > 1 ? CostCountItems[1] : engine::Ref<UILabel>();
    const engine::Ref<engine::GameObject> block =
        CostItemsObj.size() > 1 ? CostItemsObj[1] : engine::Ref<engine::GameObject>();
    // No locks means no second cost, so its block is hidden and _canWash stays as FillMoney left
    // it.
    if (n < 1) {
        if (slot) slot->SetIntValue(0);
        SetLab(name, "");
        SetLab(count, "");
        if (block) block->SetActive(false);
    } else {
        if (slot) slot->gameObject()->SetActive(true);
        if (block) block->SetActive(true);
        const Pad_MountData* data = Pad_MountData::Get();
        // The table is keyed by the number of locks, so each count can ask for its own item and
        // amount. The data object keeps ownership and stones only borrows the pointer during this
        // call.
        const std::unique_ptr<BaseItemInfo>* stone = data ? data->LockStone.Find(int32_t(n)) : nullptr;
        costBndYb = data ? data->LockCostBndYb[n - 1] : 0;
        std::vector<BaseItemInfo*> stones;
        if (stone && *stone) stones.push_back(stone->get());
        const RoleInfo* role = PlayerManager::characterInfo;
        // No lock-stone entry for this many locks: the bound diamonds pay.
        if (!stones.empty() && UIUtility::CheckGetEnoutgItem(&stones)) {
            const int32_t tpid = int32_t(stones[0]->tpid);
            if (slot) slot->SetIntValue(tpid);
            SetLab(name, ItemName(tpid));
            SetLab(count, UIUtility::GetOwnItemStr(tpid, int32_t(stones[0]->cnt), "/"));
            // Stones replace the diamond price, so costBndYb goes back to 0 and OnClickWash skips
            // its diamond question. If the base cost is not met the price stays set, but
            // OnClickWash returns before reading it.
            if (_canWash) {
                _canWash = UIUtility::HasEngouchItem(tpid, int64_t(stones[0]->cnt));
                if (_canWash) costBndYb = 0;
            }
        } else {
            // Also reached when a stone entry exists but the bag holds too few. Bound diamonds are
            // shown against the price while both kinds count towards it: at a price of 50 with 30
            // bound and 40 unbound, the label reads 30/50 and the wash stays possible because 70
            // covers it.
            const int64_t bnd = role ? role->bndyb : 0;
            const int64_t yb = role ? role->yb : 0;
            if (slot) slot->SetIntValue(kBndYbItem);
            SetLab(name, ItemName(kBndYbItem));
            SetLab(count, UIUtility::GetColor(int32_t(std::min<int64_t>(bnd, INT32_MAX)), costBndYb) +
                              std::to_string(bnd) + "/" + std::to_string(costBndYb));
            _canWash = _canWash && yb + bnd >= int64_t(costBndYb);
        }
    }
    // The second block may just have appeared or vanished, so the grid is laid out again.
    if (CostGrid) CostGrid->Reposition();
}

// The panel's selection wins over _selectMountId, which serves as the fallback key into the shown
// list.
std::shared_ptr<MountInfo> MountWash::Selected() const {
    CORV_HOTFIX_HOOK(std::shared_ptr<MountInfo>, "__MountWash__Selected_MountInfo__Delegate", this);
    if (Father && Father->LastMountInfo()) return Father->LastMountInfo();
    // Filled without the panel's selection (the panel not shown yet): the mount last filled.
    Pad_MountData* data = Pad_MountData::Get();
    if (!data) return nullptr;
    for (const std::shared_ptr<MountInfo>& m : data->GetShowData())
        if (m && m->GetMountId() == _selectMountId) return m;
    return nullptr;
}

int32_t MountWash::GetLockAttCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountWash__GetLockAttCount_Int32__Delegate", this);
    const std::shared_ptr<MountInfo> m = Selected();
    // A mount without saved attributes counts as having no locks, whatever the slots show.
    if (!m || !m->Info || m->Info->RecPro.empty()) return 0;
    return int32_t(std::count_if(_curAtts.begin(), _curAtts.end(),
                                 [](const engine::Ref<MountWashAtt>& s) { return s && s->GetLockValue(); }));
}

int32_t MountWash::GetCurLockLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountWash__GetCurLockLevel_Int32__Delegate", this);
    const std::shared_ptr<MountInfo> m = Selected();
    // Falls back to wash level 1, the same level a slot without a page assumes.
    return m ? m->GetWashLevel() : 1;
}

// Builds the lock list for the wash request. The id field carries the slot number counted from 1,
// not the attribute's id: locks on slots 0 and 2 give ids 1 and 3, each with the saved value of
// its slot.
std::vector<Com::Message::recProValue> MountWash::GetLockAtt() const {
    CORV_HOTFIX_HOOK(std::vector<Com::Message::recProValue>, "__MountWash__GetLockAtt_List__Delegate", this);
    std::vector<Com::Message::recProValue> out;
    const std::shared_ptr<MountInfo> m = Selected();
    if (!m || !m->Info) return out;
    const std::vector<Com::Message::recProValue>& pros = m->Info->RecPro;
    for (size_t i = 0; i < _curAtts.size(); ++i) {
        if (!_curAtts[i] || !_curAtts[i]->GetLockValue()) continue;
        // A locked slot without a saved attribute has nothing to keep.
        if (i >= pros.size()) continue;
        Com::Message::recProValue v;
        v.set_id(int32_t(i) + 1);
        v.set_value(pros[i].value());
        out.push_back(v);
    }
    return out;
}

void MountWash::SendWash() {
    CORV_HOTFIX_HOOK(void, "__MountWash__SendWash_Void__Delegate", this);
    const std::vector<Com::Message::recProValue> locks = GetLockAtt();
    CServicesMount::SendWashMountMsg(kWash, _selectMountId, locks);
    // Stores the same locks under the mount's id, the key SetLockInfo uses when the page is filled
    // again.
    if (Pad_MountData* data = Pad_MountData::Get()) data->SetLockInfo(_selectMountId, &locks);
}

// Runs the checks in order and stops at the first that applies, so the player gets one tip per
// click. Purchasable shortages come first, then plain refusals, then questions, and the request
// goes out last.
void MountWash::OnClickWash() {
    CORV_HOTFIX_HOOK(void, "__MountWash__OnClickWash_Void__Delegate", this);
    bagtips::ClickSound();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (_buyTpid >= 1) {
        if (tips) tips->ShowBuyAttrTipPad(true, _buyTpid, true, nullptr);
        return;
    }
    if (!_moneyCan) {
        if (tips && tips->ToolBuyGold)
            if (auto* tool = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) tool->Show(true);
        return;
    }
    int32_t missing = 0;
    // A shortage that reaches this point has no shop offer, since _buyTpid would have caught it
    // above; the player is told which item is missing.
    if (_washInfo && !UIUtility::HasEngouchItem(_washInfo->CostItems, &missing) && missing > 0) {
        Pop(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                               UIUtility::GetItemNameByItemId(missing)));
        return;
    }
    // With money and wash items already checked, this catches a lock price that neither stones nor
    // diamonds cover.
    if (!_canWash) {
        Pop(_cantWashStr);
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t bnd = role ? role->bndyb : 0, yb = role ? role->yb : 0;
    Pad_MountData* data = Pad_MountData::Get();
    // Asks before unbound diamonds are spent: a price of 50 with 30 bound and 40 unbound gets
    // here, 60 bound does not. Agreeing only sets ShowYbFlag and sends nothing, so the player
    // clicks again; the flag sits on the data object, and while it is set the question is skipped.
    if (costBndYb > 0 && bnd < costBndYb && yb + bnd >= costBndYb && data && !data->ShowYbFlag) {
        if (tips)
            tips->ShowDialogTip(Text("LockAttTip6"), [] {
                if (Pad_MountData* d = Pad_MountData::Get()) d->ShowYbFlag = true;
            }, nullptr);
        return;
    }
    // When the locks equal the active slots, no slot is left for the wash to change. Zero of both
    // ends here as well.
    if (GetLockAttCount() == _activeWashCnt) {
        Pop(Text("LockAttTip3"));
        return;
    }
    // The unsaved result is stronger than the current attributes and a new wash would replace it.
    // Confirming saves it, declining washes anyway.
    if (_curcompt < _washCombt) {
        const engine::Ref<MountWash> self(this);
        // The answers arrive after this method has returned, so both callbacks test the page
        // again. The declining one also requires it to be visible, so a page closed meanwhile
        // sends no wash.
        if (tips)
            tips->ShowDialogTip(Text("WashHelpTip"), [self] { if (self) self->OnClickSave(); },
                                [self] { if (self && self->gameObject()->activeInHierarchy()) self->SendWash(); });
        return;
    }
    SendWash();
}

void MountWash::OnClickSave() {
    CORV_HOTFIX_HOOK(void, "__MountWash__OnClickSave_Void__Delegate", this);
    // The dialog callback captures this copy, so the save goes to the mount that was selected at
    // the click even if the page has changed since.
    const int32_t id = _selectMountId;
    // A stronger result is saved at once, while an equal or weaker one needs confirmation: 1200
    // against 1200 asks.
    if (_curcompt < _washCombt) {
        CServicesMount::SendWashMountMsg(kSave, id, {});
    } else if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        // Its cancel keeps the unsaved result as it is.
        tips->ShowDialogTip(Text("WashHelpTip2"), [id] { CServicesMount::SendWashMountMsg(kSave, id, {}); }, [] {});
    }
    bagtips::ClickSound();
}

void MountWash::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MountWash__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    // The holder around the page is switched off too, not just the page.
    if (Father && Father->SecondPanelObj) Father->SecondPanelObj->SetActive(false);
    bagtips::ClickSound();
}
