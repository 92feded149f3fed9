/*
 * Runs the page that rerolls the attribute lines of one worn equipment slot, at a normal or a high
 * level, paid with free tries or materials and optionally with ingots. SetCurrnEqpData brings in a
 * slot: it stores the position message, fills the rows, and then restores the high-level tick
 * saved for that fighter and slot, which picks the button and the material shown. The rows hold
 * the lock states; GetLockNum collects them into _LockAttId, from which prices are looked up and
 * the request is built. Click handlers check the costs on the client and send a request; they do
 * not change the attribute lines themselves.
 */
#include "features/equip/forge/LianHuaPanle.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/TempEqpItem.h"
#include "features/equip/forge/TempLianHuaAtt.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// Ties each member to the string name it is looked up by. Renaming a member in C++ alone keeps the
// name outside the same, while changing the string breaks whatever refers to it.
CORV_TYPE(LianHuaPanle, engine::Behaviour, Field("NowBagItem", &LianHuaPanle::NowBagItem),
          Field("EqpNameLab", &LianHuaPanle::EqpNameLab), Field("EqpStatrSpr", &LianHuaPanle::EqpStatrSpr),
          Field("LianHuaInfo", &LianHuaPanle::LianHuaInfo), Field("InfoObj", &LianHuaPanle::InfoObj),
          Field("MaxTextureObj", &LianHuaPanle::MaxTextureObj), Field("PropertyList", &LianHuaPanle::PropertyList),
          Field("NeedBagItem", &LianHuaPanle::NeedBagItem), Field("NeedItemsObj", &LianHuaPanle::NeedItemsObj),
          Field("FreeCountLab", &LianHuaPanle::FreeCountLab), Field("HuaQianLab", &LianHuaPanle::HuaQianLab),
          Field("SelectHuaQianCheck", &LianHuaPanle::SelectHuaQianCheck),
          Field("SelectGaoJiCheck", &LianHuaPanle::SelectGaoJiCheck), Field("LianHuaBtn", &LianHuaPanle::LianHuaBtn),
          Field("GaoJiLianHuaBtn", &LianHuaPanle::GaoJiLianHuaBtn), Field("HelpObj", &LianHuaPanle::HelpObj),
          Field("desText", &LianHuaPanle::desText),
          Method("OnClickGaoJiCheckBox", &LianHuaPanle::OnClickGaoJiCheckBox),
          Method("OnClickHuaQianBox", &LianHuaPanle::OnClickHuaQianBox),
          Method("OnClickLock", &LianHuaPanle::OnClickLock), Method("OnClickLianHua", &LianHuaPanle::OnClickLianHua),
          Method("OnClickGaoJiLianHua", &LianHuaPanle::OnClickGaoJiLianHua),
          Method("OnClickOpenAtt", &LianHuaPanle::OnClickOpenAtt));

namespace {

// The paid option's price of a high-level refine, its material ("item,count") and the most
// free refines.
constexpr int32_t kGaoJiPriceKey = 36, kGaoJiItemKey = 38, kFreeMaxKey = 1826;
// Colour tags put in front of label text: green for enough, red for too little.
constexpr const char* kEnough = "[198F4E]";
constexpr const char* kShort = "[E74444]";

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

std::string Text(const char* group, const std::string& key) { return common::GameTexts::Language(group, key); }

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void NotEnoughTip(int32_t itemId) {
    Tip(common::StringFormat::Format(Text("ItemNotEnough", "base"), UIUtility::GetItemNameByItemId(itemId)));
}

// Both ingot balances count together for every price check on this page. Without role data the sum
// is 0, so any positive price is refused.
int64_t Ingots() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->yb + role->bndyb : 0;
}

std::string FighterId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->fighterId : std::string();
}

Pad_BuildEquipData* Forge() { return Pad_BuildEquipData::Instance(); }

// Without forging data this is 0, which sends the callers down the path that needs materials.
int32_t FreeLeft() {
    const Pad_BuildEquipData* d = Forge();
    return d ? d->SuccinctProNum : 0;
}

// The price of the paid option rises or falls with the number of locked lines, so it has to be
// asked for again whenever a lock changes.
int32_t FixedPrice(int32_t locks) {
    Pad_BuildEquipData* d = Forge();
    return d ? d->GetFixedPrice(locks) : 0;
}

// The material of a lock count: (item, count), or none.
bool LianHuaNeed(int32_t locks, int32_t& item, int32_t& count) {
    // On false the two outputs are left untouched, which is why callers set them to 0 beforehand.
    Pad_BuildEquipData* d = Forge();
    const std::vector<int32_t>* need = d ? d->GetLianHuaNeedItem(locks) : nullptr;
    if (!need || need->size() < 2) return false;
    item = (*need)[0];
    count = (*need)[1];
    return true;
}

// True as soon as the constant exists, even if its list is short; absent entries become 0. A list
// holding just an item therefore gives a count of 0, which any held amount covers.
bool GaoJiNeed(int32_t& item, int32_t& count) {
    if (!config::GeneralValues::HasCommonConstantExt(kGaoJiItemKey)) return false;
    const std::vector<int32_t> v = config::GeneralValues::GetCommonConstantExtIntList(kGaoJiItemKey);
    item = v.size() > 0 ? v[0] : 0;
    count = v.size() > 1 ? v[1] : 0;
    return true;
}

}  // namespace

// The tick is saved per fighter and slot: fighter "77" at position 3 uses "GaoJiBox_77_3". A
// change to this pattern makes ticks saved earlier unreachable.
std::string LianHuaPanle::GaoJiKey(int32_t pos) {
    CORV_HOTFIX_HOOK(std::string, "__LianHuaPanle__GaoJiKey_Int32_String__Delegate", nullptr, pos);
    return common::StringFormat::Format("GaoJiBox_{0}_{1}", FighterId(), pos);
}

bool LianHuaPanle::QualifiesForGaoJi(const Com::Message::playerPosInfoMsg& info) {
    CORV_HOTFIX_HOOK(bool, "__LianHuaPanle__QualifiesForGaoJi_Object_Boolean__Delegate", nullptr, &info);
    // high counts colours above 2 and includes those equal to 3, so high minus three is the number
    // of lines above colour 3. All kLineCount lines must be above 2 and at least two of them above
    // 3. Colours 3, 3, 4, 5 give 4 - 2 = 2 and pass that last test; 3, 3, 3, 4 give 1 and fail it.
    int32_t high = 0, three = 0;
    for (const auto& line : info.succinctpro()) {
        if (line.colorid() > 2) ++high;
        if (line.colorid() == 3) ++three;
    }
    return high == kLineCount && high - three > 1 && info.succinctpro_size() > 3;
}

// Derived from the item on show through its sub-type, not from the stored message. 0 means that no
// configured item is shown.
int32_t LianHuaPanle::SlotPos() const {
    CORV_HOTFIX_HOOK(int32_t, "__LianHuaPanle__SlotPos_Int32__Delegate", this);
    if (!NowBagItem || !NowBagItem->bagItem() || !NowBagItem->bagItem()->ItemConfig) return 0;
    return EquipConst::GetEquipSvrPosBySubType(NowBagItem->bagItem()->ItemConfig->SUB_TYPE);
}

void LianHuaPanle::Awake() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__Awake_Void__Delegate", this);
    if (config::GeneralValues::HasCommonConstantExt(kGaoJiPriceKey)) {
        // The price is stored as text, and stoi throws on text without a leading number or out of
        // range. The catch keeps the member's earlier value and lets the rest of Awake run.
        try {
            _gaoJiPrice = std::stoi(config::GeneralValues::GetCommonConstantExt(kGaoJiPriceKey));
        } catch (const std::exception&) {
            engine::LogErrorF("LianHuaPanle: constant-ext {} is no number", kGaoJiPriceKey);
        }
    }
    if (config::GeneralValues::HasCommonConstant(kFreeMaxKey))
        _freeMaxNum = config::GeneralValues::GetCommonConstant(kFreeMaxKey);
}

void LianHuaPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__Start_Void__Delegate", this);
    if (HelpObj) {
        engine::Ref<LianHuaPanle> self(this);
        // The handler holds its own reference and tests it at click time, since the panel may be
        // gone by then.
        UIEventListener::Get(HelpObj)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickHelp();
        };
    }
    // Each row's lock box locks that row.
    for (const engine::Ref<TempLianHuaAtt>& row : PropertyList) {
        if (!row || !row->LockBoxObj) continue;
        engine::Ref<LianHuaPanle> self(this);
        // The row is captured by value, so each box keeps its own row after the loop has ended.
        UIEventListener::Get(row->LockBoxObj)->onClick = [self, row](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickLock(row);
        };
    }
    // Label i takes the text "destext_i", so the order of the labels in the list decides which
    // text each one gets.
    for (size_t i = 0; i < desText.size(); ++i) SetText(desText[i], Text("buildlianhua", "destext_" + std::to_string(i)));
    SetText(HuaQianLab, common::StringFormat::Format(Text("buildlianhua", "bichuzise"), FixedPrice(0)));
    // Loads the success effect ahead of its first use. If it has not arrived when a success is
    // reported, PlaySuccEff asks for it itself.
    if (_effObj || !NowBagItem) return;
    engine::Ref<LianHuaPanle> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (self && eff) self->_effObj = eff;
    });
}

void LianHuaPanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnDestroy_Void__Delegate", this);
    // The replay timer must not outlive the panel whose effect it works on.
    ForgeEffect::Cancel(addTimerId);
}

void LianHuaPanle::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnClickHelp_Void__Delegate", this);
    helpTip = Text("helptips", "lianhuahelp");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, false, engine::Vector3{});
    ClickSound();
}

void LianHuaPanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetActive_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    // Hidden on opening as well as on closing, so an effect cut short by leaving the page does not
    // show on return.
    ForgeEffect::Hide(_effObj);
}

// Entry point for a slot's data, used for a new selection and for refreshes; isResettingState
// tells whether the ticks start over. A cell without a configured item returns early and leaves
// the page as it was.
void LianHuaPanle::SetCurrnEqpData(engine::Ref<TempEqpItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo,
                                   bool isResettingState) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetCurrnEqpData_TempEqpItem_playerPosInfoMsg_Boolean_Void__Delegate", this,
                     bagitem, posinfo, isResettingState);
    engine::Ref<GuiBagItem> cell = bagitem ? bagitem->ChildBagItem() : engine::Ref<GuiBagItem>();
    if (!cell || !cell->bagItem() || !cell->bagItem()->ItemConfig) return;
    Show(LianHuaInfo, true);
    if (isResettingState) ResettingDefData();
    // Must be stored before InitGaoJiBoxData below, which builds the key of the saved tick from
    // this message's position.
    _curnPosInfo = posinfo;
    // The page's cell works on a clone, so it does not share the item object with the cell it was
    // selected from.
    if (NowBagItem) NowBagItem->SetValue(cell->bagItem()->Clone(), false);
    SetText(EqpNameLab, Text("ItemName", std::to_string(cell->bagItem()->ItemConfig->ITEM_ID)));
    const int32_t free = FreeLeft();
    // A free try replaces the material, so the material block shows only when none are left.
    if (free < 1) {
        SetText(FreeCountLab, "");
        Show(NeedItemsObj, true);
    } else {
        SetText(FreeCountLab, common::StringFormat::Format(Text("buildlianhua", "freenum"), free, _freeMaxNum));
        Show(NeedItemsObj, false);
    }
    if (EqpStatrSpr) EqpStatrSpr->SetWidth(kStripPerLine * LineCount());
    // A message with no opened holes still counts as one, so the first line is open in every slot.
    const int32_t holes = posinfo.succinctholenum() == 0 ? 1 : posinfo.succinctholenum();
    for (size_t i = 0; i < PropertyList.size(); ++i) {
        if (!PropertyList[i]) continue;
        const int32_t index = int32_t(i);
        // Rows beyond the slot's lines get a null line instead of an index outside the message's
        // list.
        const Com::Message::SuccinctProMsg* line = index < LineCount() ? &posinfo.succinctpro(index) : nullptr;
        PropertyList[i]->SetData(posinfo.pos(), index, line, index < holes);
        // Lines open one after another. With 2 holes, rows 0 and 1 are open, row 2 has a usable
        // open button because 2 > 2 is false, and row 3 has a grey one.
        PropertyList[i]->SetOpenButtonGray(index > holes, index < holes);
    }
    OpenGaoJiCheck = QualifiesForGaoJi(posinfo);
    // Reads the values from the rows, so it has to follow the loop that fills them.
    const bool allMax = AllProIsMax();
    if (allMax) ResettingAllData();
    ProMaxGaoJiCheck = allMax;
    // Comes after both resets because it reads the saved tick again; they clear the tick on screen
    // but not the setting.
    InitGaoJiBoxData();
    Show(InfoObj, !allMax);
    Show(MaxTextureObj, allMax);
}

// Changes only what is seen, so callers set isSelectGaoJiBox themselves. The two refine buttons
// share the tick and are never shown together.
void LianHuaPanle::SetGaoJiView(bool ticked) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetGaoJiView_Boolean_Void__Delegate", this, ticked);
    Show(SelectGaoJiCheck, ticked);
    Show(GaoJiLianHuaBtn, ticked);
    Show(LianHuaBtn, !ticked);
    for (const auto& row : PropertyList)
        if (row) row->SetGaoJiState(ticked);
}

// The one place that writes the flag, which keeps it equal to the mark on screen.
void LianHuaPanle::SetPaidTick(bool ticked) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetPaidTick_Boolean_Void__Delegate", this, ticked);
    isSelectHuaQian = ticked;
    Show(SelectHuaQianCheck, ticked);
}

// Leaves the locks alone; ResettingAllData is the variant that also opens them.
void LianHuaPanle::ResettingDefData() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__ResettingDefData_Void__Delegate", this);
    isSelectGaoJiBox = false;
    SetGaoJiView(false);
    SetPaidTick(false);
}

void LianHuaPanle::ResettingAllData() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__ResettingAllData_Void__Delegate", this);
    ResettingDefData();
    for (const auto& row : PropertyList)
        if (row) row->SetLockState(false);
}

// A line counts only if it is unlocked, has a configuration and has reached the maximum of its
// type. The count must equal kLineCount, so a single locked or unfilled row makes the result
// false.
bool LianHuaPanle::AllProIsMax() {
    CORV_HOTFIX_HOOK(bool, "__LianHuaPanle__AllProIsMax_Boolean__Delegate", this);
    Pad_BuildEquipData* d = Forge();
    int32_t count = 0;
    for (const auto& row : PropertyList)
        if (row && !row->IsLock() && row->FitCof() && d && row->AttValue() >= d->GetProMaxNum(row->FitCof()->TYPE))
            ++count;
    return count == kLineCount;
}

void LianHuaPanle::InitGaoJiBoxData() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__InitGaoJiBoxData_Void__Delegate", this);
    // A slot that was never ticked has no saved value, which differs from "1" and therefore means
    // unticked.
    isSelectGaoJiBox = engine::Settings::GetString(GaoJiKey(_curnPosInfo.pos())) == "1";
    SetGaoJiView(isSelectGaoJiBox);
    if (isSelectGaoJiBox)
        SetGaoJiNeedItem();
    else
        SetNeedItem();
}

// Redraws the cost after gold or bag changes, for whichever mode is ticked, without touching ticks
// or locks.
void LianHuaPanle::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__RefreshGoldAndItem_Void__Delegate", this);
    if (isSelectGaoJiBox)
        SetGaoJiNeedItem();
    else
        SetNeedItem();
}

// Holding 3 of 5 shows "3/5" in red with the click effect on; exactly 5 of 5 counts as enough.
void LianHuaPanle::ShowMaterial(int32_t itemId, int32_t count) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__ShowMaterial_Int32_Int32_Void__Delegate", this, itemId, count);
    if (!NeedBagItem) return;
    const int32_t held = BagPacks::Instance().GetItemCount(itemId);
    const bool shortOf = held < count;
    NeedBagItem->SetValue(itemId, BagItemType::Generic, count, false);
    NeedBagItem->SetCountLabel(std::string(shortOf ? kShort : kEnough) + std::to_string(held) + "/" +
                               std::to_string(count));
    NeedBagItem->SetClickEffect(shortOf);
}

void LianHuaPanle::SetNeedItem() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetNeedItem_Void__Delegate", this);
    // Zeroed on each call and set again only if the material is short and the shop sells it.
    // OnClickLianHua then offers to buy it; a missing item the shop lacks is reported by
    // OnLianHuaAction instead.
    BuyTpid = 0;
    const int32_t locks = GetLockNum();
    int32_t item = 0, count = 0;
    if (LianHuaNeed(locks, item, count)) {
        ShowMaterial(item, count);
        if (BagPacks::Instance().GetItemCount(item) < count && Pad_ShoppingMallData::GetShopIDByItemID(item) != 0)
            BuyTpid = item;
    }
    SetText(HuaQianLab, common::StringFormat::Format(Text("buildlianhua", "bichuzise"), FixedPrice(locks)));
}

// The high-level price and material are constants that do not depend on locks, so GetLockNum is
// not needed here.
void LianHuaPanle::SetGaoJiNeedItem() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetGaoJiNeedItem_Void__Delegate", this);
    SetText(HuaQianLab, common::StringFormat::Format(Text("buildlianhua", "gaojishuxing"), _gaoJiPrice));
    int32_t item = 0, count = 0;
    if (GaoJiNeed(item, count)) ShowMaterial(item, count);
}

// Also rebuilds _LockAttId, which goes out with the request, so this has to run before sending.
// The list holds row indexes in rising order, not attribute ids: with rows 1 and 3 locked it
// becomes {1, 3} and the result is 2.
int32_t LianHuaPanle::GetLockNum() {
    CORV_HOTFIX_HOOK(int32_t, "__LianHuaPanle__GetLockNum_Int32__Delegate", this);
    _LockAttId.clear();
    for (size_t i = 0; i < PropertyList.size(); ++i)
        if (PropertyList[i] && PropertyList[i]->IsLock()) _LockAttId.push_back(int32_t(i));
    return int32_t(_LockAttId.size());
}

void LianHuaPanle::OnClickLock(engine::Ref<TempLianHuaAtt> item) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnClickLock_TempLianHuaAtt_Void__Delegate", this, item);
    if (!item) return;
    // Opening a lock is never refused; it just needs the cost worked out again for fewer locks.
    if (item->IsLock()) {
        item->SetLockState(false);
        SetNeedItem();
        ClickSound();
        return;
    }
    const int32_t locks = GetLockNum();
    // One line of a slot always stays unlocked.
    const bool atLimit = locks >= LineCount() - 1;
    if (atLimit) Tip(Text("buildlianhua", "maxLockNum"));
    // With the paid option ticked, the ingots must cover the price after this lock is added, hence
    // locks + 1.
    if (isSelectHuaQian && Ingots() < int64_t(FixedPrice(locks + 1))) {
        Tip(Text("common", "noyb"));
        ClickSound();
        return;
    }
    if (!atLimit) {
        item->SetLockState(true);
        SetNeedItem();
    }
    ClickSound();
}

// Taking the tick away needs no check; setting it needs the ingots for the present number of
// locks. OnLianHuaAction checks again, as the balance or the locks may have changed by then.
void LianHuaPanle::OnClickHuaQianBox() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnClickHuaQianBox_Void__Delegate", this);
    if (isSelectHuaQian)
        SetPaidTick(false);
    else if (Ingots() < int64_t(FixedPrice(GetLockNum())))
        Tip(Text("common", "noyb"));
    else
        SetPaidTick(true);
    ClickSound();
}

void LianHuaPanle::OnClickGaoJiCheckBox() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnClickGaoJiCheckBox_Void__Delegate", this);
    // Tested before the colour condition, so a slot with all lines at maximum gets its own message
    // and the tick cannot be changed.
    if (ProMaxGaoJiCheck) {
        Tip(Text("buildlianhua", "proMaxTips"));
    } else if (OpenGaoJiCheck) {
        isSelectGaoJiBox = !isSelectGaoJiBox;
        // Saved at once, so the choice is found again by InitGaoJiBoxData the next time this slot
        // is shown.
        engine::Settings::SetString(GaoJiKey(_curnPosInfo.pos()), isSelectGaoJiBox ? "1" : "0");
        SetGaoJiView(isSelectGaoJiBox);
        if (isSelectGaoJiBox)
            SetGaoJiNeedItem();
        else
            SetNeedItem();
        // The two modes have different ingot prices, so agreement to pay in one is not carried
        // over to the other.
        SetPaidTick(false);
    } else {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(Text("buildlianhua", "gaojiDialogDes"), [] {}, nullptr, false, true);
        Tip(Text("buildlianhua", "gaojitips"));
    }
    ClickSound();
}

void LianHuaPanle::OnClickLianHua() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnClickLianHua_Void__Delegate", this);
    if (!NowBagItem) {
        ClickSound();
        return;
    }
    // First of the gates before a refine. Each gate returns after its own tip or dialog, so at
    // most one opens per click, and the request is sent directly only when none applies.
    if (BuyTpid > 0) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyAttrTipPad(true, BuyTpid, true, nullptr);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    engine::Ref<LianHuaPanle> self(this);
    auto action = [self] {
        if (self) self->OnLianHuaAction();
    };
    // With nothing left to gain, the player has to confirm; the refine runs only from the dialog's
    // action.
    if (AllProIsMax()) {
        if (tips) tips->ShowDialogTip(Text("buildlianhua", "ProAllMaxTipDes"), action, [] {});
        ClickSound();
        return;
    }
    Pad_BuildEquipData* d = Forge();
    // Warns when an unlocked line has a colour above 3, because a refine replaces unlocked lines.
    // A single such line is enough, and the flag in the forging data can turn the warning off.
    const bool warn = d && d->ShowLockWashAttFlag &&
                      std::any_of(PropertyList.begin(), PropertyList.end(), [](const engine::Ref<TempLianHuaAtt>& r) {
                          return r && !r->IsLock() && r->AttColorId() > 3;
                      });
    if (warn) {
        if (tips)
            tips->ShowDialogTip(
                Text("buildlianhua", "ChengSeNoLock"), action, [] {},
                [](bool ticked) {
                    // The forging data is fetched anew because this runs later, from the dialog,
                    // and the pointer read above may no longer hold.
                    if (Pad_BuildEquipData* f = Pad_BuildEquipData::Instance()) f->SetShowLockWashAttFlag(ticked);
                },
                Text("buildlianhua", "LockAttTip"), false, true, Text("buildlianhua", "Continue"), "");
        return;
    }
    OnLianHuaAction();
    ClickSound();
}

void LianHuaPanle::OnLianHuaAction() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnLianHuaAction_Void__Delegate", this);
    // Counted again because a dialog may have stood between the click and this call. It also
    // refreshes the list of locked rows sent below.
    const int32_t locks = GetLockNum();
    // A free try skips the material check altogether. Without one, a lock count that has no
    // material entry is refused like a shortage, with item 0 in the tip.
    if (FreeLeft() <= 0) {
        int32_t item = 0, count = 0;
        const bool has = LianHuaNeed(locks, item, count);
        if (!has || BagPacks::Instance().GetItemCount(item) < count) {
            NotEnoughTip(has ? item : 0);
            return;
        }
    }
    if (isSelectHuaQian && Ingots() < int64_t(FixedPrice(locks))) {
        Tip(Text("common", "noyb"));
        return;
    }
    CServicesBuildEquip::SendSuccinctPro(SlotPos(), isSelectHuaQian ? 1 : 0, _LockAttId);
}

void LianHuaPanle::OnClickGaoJiLianHua() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnClickGaoJiLianHua_Void__Delegate", this);
    // Ingots matter only when the paid option is ticked, and are compared with the fixed
    // high-level price instead of the price by locks.
    if (isSelectHuaQian && Ingots() < int64_t(_gaoJiPrice)) {
        Tip(Text("common", "noyb"));
        return;
    }
    if (FreeLeft() < 1) {
        int32_t item = 0, count = 0;
        if (!GaoJiNeed(item, count)) {
            NotEnoughTip(0);
            return;
        }
        if (BagPacks::Instance().GetItemCount(item) < count) {
            NotEnoughTip(item);
            return;
        }
    }
    // Carries no list of locked lines, unlike the normal request; the slot and the paid flag are
    // all it sends.
    CServicesBuildEquip::SendSuccinctHighPro(SlotPos(), isSelectHuaQian ? 1 : 0);
    ClickSound();
}

void LianHuaPanle::OnClickOpenAtt() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnClickOpenAtt_Void__Delegate", this);
    const int32_t pos = SlotPos();
    Pad_BuildEquipData* d = Forge();
    const int32_t holes = d ? d->GetPosInfo(pos).succinctholenum() : 0;
    // The price index is one less than the opened holes, and 0 is kept from becoming -1: no holes
    // and 1 hole both ask for index 0, while 3 holes ask for index 2.
    const int32_t price = d ? d->GetAttOpenPrice(pos, holes == 0 ? 0 : holes - 1) : 0;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(Text("buildlianhua", "openarrtips"), price),
                            [pos] { CServicesBuildEquip::SendSuccinctOpenHole(pos); }, nullptr);
    ClickSound();
}

void LianHuaPanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__PlaySuccEff_Void__Delegate", this);
    // Once loaded, the effect is reused. Otherwise it is loaded first and replayed from the
    // callback, which gives up if the panel or the effect is missing by then.
    if (_effObj) {
        ForgeEffect::Replay(_effObj, addTimerId);
        return;
    }
    if (!NowBagItem) return;
    engine::Ref<LianHuaPanle> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (!self || !eff) return;
        self->_effObj = eff;
        ForgeEffect::Replay(eff, self->addTimerId);
    });
}

// The type is used as a row index. Tips on all rows close first, so at most one stays visible; an
// index outside the list just closes them.
void LianHuaPanle::ExtraProData(int32_t type, int32_t value) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__ExtraProData_Int32_Int32_Void__Delegate", this, type, value);
    for (const auto& row : PropertyList)
        if (row) row->CloseAddTip();
    if (type >= 0 && type < int32_t(PropertyList.size()) && PropertyList[size_t(type)])
        PropertyList[size_t(type)]->SetAddTipShow(value);
}
