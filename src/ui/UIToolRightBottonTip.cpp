/*
 * Offers queued bag items one at a time in a tip and carries out the button's action. SetShowData
 * starts ShowNext, which takes the front of ItemList_ and hands it to UpdateData; that fills the
 * widgets and sets _type. OnClickBtn acts on _type and then calls CLoseThis, which calls
 * SetShowData again for the next item. lastReturnTrue is the gate between items: ShowNext lowers
 * it when it takes one, and closing the tip or dropping an item raises it. Requests go out through
 * TipServices and PadHost callbacks, which are tested before use.
 */
#include "ui/UIToolRightBottonTip.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/Clock.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "ui/utility/TextSplit.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

// The auto-run driver's command kinds live above this layer; the tip only names "use item".
enum class eAutoGameCommandType : int32_t;

using M = UIToolRightBottonTip;
CORV_TYPE(UIToolRightBottonTip, engine::Behaviour, engine::Field("NewFlag", &M::NewFlag),
          engine::Field("NewFlag2", &M::NewFlag2), engine::Field("Bg", &M::Bg), engine::Field("NameBg", &M::NameBg),
          engine::Field("UseButton", &M::UseButton), engine::Field("Name", &M::Name),
          engine::Field("PowerValue", &M::PowerValue), engine::Field("GUI_Bagitem", &M::GUI_Bagitem),
          engine::Field("Timer", &M::Timer), engine::Field("BtnName", &M::BtnName), engine::Field("CloseSp", &M::CloseSp),
          engine::Method("OnClickBtn", &M::OnClickBtn), engine::Method("OnClickPlus", &M::OnClickPlus),
          engine::Method("OnClickMinus", &M::OnClickMinus), engine::Method("CLoseThis", &M::CLoseThis));

namespace {

constexpr int32_t kUseItemCommand = 3;  // eAutoGameCommandType::UseItem
// Row keys of the ext constant table: 120 fills _needCover, whose items may replace a shown one,
// and 85 lists the items with the special look.
constexpr int32_t kNeedCoverKey = 120, kSpecialTipsKey = 85;

// The item ids of an ext constant's VALUE ("a,b,c", lenient numbers); none without the row.
std::vector<int32_t> ExtIds(int32_t key) {
    std::vector<int32_t> out;
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = table ? table->Dic.Get(key) : nullptr;
    if (!row) return out;
    for (std::string_view piece : ui_utility::Split(row->VALUE, ',')) out.push_back(ExtensionMethods::ToInt(piece));
    return out;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Record points go to the operator only on the inland channel.
void RecordPoint(const std::string& key, const std::string& value) {
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    if (!post || post->VALUE != "True" || !TipServices::Get().recordPoint) return;
    TipServices::Get().recordPoint(key, value);
}

int RoleLevel() { return TipServices::Get().roleLevel ? TipServices::Get().roleLevel() : 0; }

void RunLink(const std::string& url) {
    if (PadHost::Linkfun) PadHost::Linkfun(url, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else engine::LogError("quick-use tip: no link dispatcher for " + url);
}

// The put-on of a better piece: its slot by where it lies, the pet first for slot 18.
void PutOnBetter(const BagItem& item) {
    // The caller must pass an item with a config row, since ItemConfig is read without a test;
    // UpdateData keeps no other kind as _curItem.
    const TipServices& s = TipServices::Get();
    const int level = RoleLevel();
    if (level == 14) RecordPoint("Level14", "3");
    else if (level == 10) RecordPoint("Level10", "6");
    int slot = -1, putOnType = 0;
    const int32_t subType = item.ItemConfig->SUB_TYPE;
    // The bag the piece lies in decides both the slot lookup's second argument and putOnType; a
    // piece lying elsewhere sends no request.
    switch (item.posType) {
        case PositionType::SuitBag: slot = s.equipSvrPos ? s.equipSvrPos(subType, true) : -1, putOnType = 1; break;
        case PositionType::SignetBag: slot = s.equipSvrPos ? s.equipSvrPos(subType, true) : -1, putOnType = 2; break;
        case PositionType::Bag: slot = s.equipSvrPos ? s.equipSvrPos(subType, false) : -1, putOnType = 0; break;
        default: return;
    }
    // An unset equipSvrPos also ends here, through its -1.
    if (slot == -1 || slot == 0) return;
    // The pet request does not replace the usual one: the put-on below is sent as well.
    if (slot == 18 && item.PetId >= 1) {
        if (s.petPutFeed) s.petPutFeed(1, item.PetId);
        else engine::LogError("quick-use tip: no pet put-on request");
    }
    if (s.equipPutOn) s.equipPutOn(item.PlayerBackpackID, slot, putOnType);
    else engine::LogError("quick-use tip: no put-on request");
}

}  // namespace

void UIToolRightBottonTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__Awake_Void__Delegate", this);
    if (GuiBagItem::links().loadTexture) {
        if (NewFlag) GuiBagItem::links().loadTexture(NewFlag, "newflag");
        if (NewFlag2) GuiBagItem::links().loadTexture(NewFlag2, "newflag2");
    }
    _needCover = ExtIds(kNeedCoverKey);
}

const std::vector<int32_t>& UIToolRightBottonTip::SpecialTips() {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__UIToolRightBottonTip__SpecialTips_List__Delegate", this);
    // The flag, not the list's size, records the read, so an empty list is not looked up again on
    // each call.
    if (!_specialTpisRead) {
        _specialTpis = ExtIds(kSpecialTipsKey);
        _specialTpisRead = true;
    }
    return _specialTpis;
}

void UIToolRightBottonTip::PlayNotice() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__PlayNotice_Void__Delegate", this);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void UIToolRightBottonTip::SetShowData() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__SetShowData_Void__Delegate", this);
    if (ItemList_.empty()) {
        gameObject()->SetActive(false);
        PlayNotice();
        return;
    }
    // An item on show gives way here to the first queued item whose id is in _needCover. That item
    // skips both the queue order and the lastReturnTrue gate.
    if (gameObject()->activeSelf()) {
        for (auto it = ItemList_.begin(); it != ItemList_.end(); ++it)
            if (*it && Contains(_needCover, (*it)->ItemId)) {
                BagItemPtr cover = *it;
                ItemList_.erase(it);
                UpdateData(std::move(cover));
                return;
            }
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("quick-use tip: no tip manager to run the queue");
        return;
    }
    // Runs on the manager, not on this tip, which CLoseThis hides just before it calls here. When
    // lastReturnTrue is still false, ShowNext ends without touching the queue.
    tips->StartCoroutine(ShowNext(engine::Ref<UIToolRightBottonTip>(this)));
}

// The tip is held by a Ref and tested after the wait, because it may be destroyed in the meantime.
// With a queue of A without a config row and then B, A is dropped, B is shown, and the sound plays
// once.
engine::Routine UIToolRightBottonTip::ShowNext(engine::Ref<UIToolRightBottonTip> tip) {
    co_await engine::NextFrame{};
    // Items without a config row are dropped and the next one is taken.
    while (tip && tip->lastReturnTrue && !tip->ItemList_.empty()) {
        // Lowered before UpdateData, which raises it again for a dropped item. It also stops a
        // second routine started in the same frame from taking another item.
        tip->lastReturnTrue = false;
        BagItemPtr next = tip->ItemList_.front();
        tip->ItemList_.erase(tip->ItemList_.begin());
        tip->UpdateData(next);
        if (tip->_curItem) {
            tip->PlayNotice();
            break;
        }
    }
}

void UIToolRightBottonTip::UpdateData(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__UpdateData_BagItem_Void__Delegate", this, item);
    if (!item || !item->ItemConfig) {
        engine::LogError("quick-use tip: item " + std::to_string(item ? item->ItemId : 0) + " has no config row, dropped");
        // A null _curItem and a raised lastReturnTrue are the two things ShowNext checks before it
        // goes on to the next item.
        _curItem = nullptr;
        lastReturnTrue = true;
        return;
    }
    _curItem = item;
    const T_base_item& row = *item->ItemConfig;
    _setItemName(common::GameTexts::Language("ItemName", std::to_string(item->ItemId)));
    // Size and style are set every time, because the special cases below change them.
    if (Name) {
        Name->SetFontSize(20);
        UIUtility::ChangeFontStyle(*Name, "c2");
    }
    // Emptied first, as only the equipment branch writes a score; otherwise a former item's score
    // would stay.
    if (PowerValue) PowerValue->SetText("");
    std::string btn = "Use";
    const bool equipment = row.TYPE == 6000 || row.TYPE == 11000 || row.TYPE == 750;
    // The order of the tests matters: the special id comes first, then equipment, so a piece of
    // gear with USE_TYPE 2 still gets PutOn rather than AllUse. The special-id branch leaves _type
    // as it was, and OnClickBtn tests that id before its switch.
    if (item->ItemId == _specialId) {
        btn = "Buy";
        _setItemName(common::GameTexts::Language("tooltip", "offlinetip"));
        if (Name) {
            Name->SetFontSize(16);
            UIUtility::ChangeFontStyle(*Name, "c17");
        }
    } else if (equipment) {
        _type = UseType::msg_betterequip;
        btn = "PutOn";
        if (PowerValue) PowerValue->SetText(std::to_string(item->GetBaseEquipScore()));
    } else if (row.SUB_TYPE == 11100) {
        _type = UseType::openShenHun;
        curMaxNum = curNum = item->Num;
    } else if (row.USE_TYPE == 2 && row.TYPE != 4000) {
        _type = UseType::batchuse;
        btn = "AllUse";
        curMaxNum = curNum = item->Num;
    } else if (row.USE_TYPE == 1 && row.TYPE == 13000 && row.SUB_TYPE == 13009) {
        _type = UseType::mountUse;
        curMaxNum = curNum = item->Num;
    } else {
        _type = UseType::item;
    }
    _setguibagitem(item);
    _setBntlabel(common::GameTexts::Language("ToopTip", btn));
    // Has to follow the name styling above, because the special look puts its own font on Name.
    SetNomalOrSpecial(Contains(SpecialTips(), item->ItemId));
    gameObject()->SetActive(true);
    GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                        static_cast<eAutoGameCommandType>(kUseItemCommand));
}

void UIToolRightBottonTip::SetNomalOrSpecial(bool special) {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__SetNomalOrSpecial_Boolean_Void__Delegate", this, special);
    const std::string atlasName = special ? "TipsManager_Atlas2" : "TipsManager_Atlas";
    // Without an atlas the widgets keep the one they have, yet still get the new sprite names.
    const std::shared_ptr<UIAtlas> atlas = PadHost::GetPreloadUI ? PadHost::GetPreloadUI(atlasName) : nullptr;
    const std::string closeName = special ? "关闭2" : "穿戴提示关闭按钮";
    if (Bg) {
        if (atlas) Bg->SetAtlas(atlas);
        Bg->SetSpriteName(special ? "穿戴提示 特殊" : "穿戴提示");
    }
    if (CloseSp) {
        if (atlas) CloseSp->SetAtlas(atlas);
        CloseSp->SetSpriteName(closeName);
        // The button holds a normal sprite name of its own, so it has to change along with the
        // sprite, or a later state change would bring the old picture back.
        if (auto button = CloseSp->gameObject()->GetComponent<UIButton>()) button->SetNormalSprite(closeName);
    }
    if (NameBg) NameBg->gameObject()->SetActive(!special);
    if (special && Name) UIUtility::TransfromFont(Name.get(), &UIConst::Font_A5());
    if (UseButton) UseButton->SetLocalPosition(engine::Vector3(0, special ? -65.8f : -67.5f, 0));
    if (NewFlag) NewFlag->gameObject()->SetActive(!special);
    if (NewFlag2) NewFlag2->gameObject()->SetActive(special);
}

void UIToolRightBottonTip::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__OnClickBtn_Void__Delegate", this);
    const TipServices& s = TipServices::Get();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // An item no longer in the bag, or an unset bagHasItem, gets no action, but the tip still
    // closes.
    if (_curItem) {
        // Tested before the bag, so the special item can be offered for buying without lying in
        // it.
        if (_curItem->ItemId == _specialId) {
            if (tips) tips->ShowBuyAttrTipPad(true, LoadConfigManager::GetCommonConstant("2024"), true, nullptr);
        } else if (s.bagHasItem && s.bagHasItem(_curItem->PlayerBackpackID)) {
            switch (_type) {
                case UseType::item: {
                    if (RoleLevel() == 10) RecordPoint("Level10", "9");
                    if (!_curItem->ItemConfig) return;  // the tip stays
                    if (_curItem->ItemConfig->SUB_TYPE == 21000 && s.setNewTitleAction)
                        s.setNewTitleAction([] { RunLink("openui_bag_3_0"); });
                    if (tips) tips->ShowToolUseItem(_curItem, UseItemType::None);
                    break;
                }
                case UseType::batchuse:
                    curNum = curMaxNum;
                    if (tips) tips->ShowToolUseItem(_curItem, UseItemType::None);
                    break;
                case UseType::mountUse: RunLink("openui_mount"); break;
                case UseType::msg_betterequip: PutOnBetter(*_curItem); break;
                case UseType::openShenHun: {
                    const auto* links = LoadConfigManager::LinkContainer;
                    const T_base_link* row = links ? links->Dic.Get(_curItem->ItemConfig->SUB_TYPE) : nullptr;
                    // Leaves the switch only; the tip still closes below.
                    if (!row) break;
                    std::string url = row->LINK;
                    // Strips the markup and keeps the target: "[url=openui_mount][/url]" becomes
                    // "openui_mount". The inner loop repeats until no occurrence is left.
                    for (const std::string_view cut : {std::string_view("[url="), std::string_view("][/url]")})
                        for (size_t at = url.find(cut); at != std::string::npos; at = url.find(cut))
                            url.erase(at, cut.size());
                    RunLink(url);
                    break;
                }
                case UseType::openbackpack: break;
            }
        }
    }
    // Stands outside the item tests, so it works with no current item at all.
    if (_type == UseType::openbackpack) {
        if (s.openBagCells) s.openBagCells(1);
        else engine::LogError("quick-use tip: no bag to open a cell in");
    }
    CLoseThis();
}

void UIToolRightBottonTip::OnClickPlus() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__OnClickPlus_Void__Delegate", this);
    // The count stays between 0 and curMaxNum; OnClickMinus keeps the lower end.
    if (curNum < curMaxNum) ++curNum;
}

void UIToolRightBottonTip::OnClickMinus() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__OnClickMinus_Void__Delegate", this);
    if (curNum > 0) --curNum;
}

void UIToolRightBottonTip::CLoseThis() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__CLoseThis_Void__Delegate", this);
    // Hidden first: SetShowData takes its path for replacing a shown item when the tip is active.
    gameObject()->SetActive(false);
    // A countdown still running would press the button of the next item.
    if (_timerHandle != 0) {
        Tavik::Util::TimerHeap::DelTimer(_timerHandle);
        _timerHandle = 0;
    }
    // Without this, ShowNext would find the gate shut and the queue would stop.
    lastReturnTrue = true;
    SetShowData();
    PlayNotice();
}

void UIToolRightBottonTip::leftTime() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__leftTime_Void__Delegate", this);
    // Counting from 3, the label shows 2s, 1s and 0s on three calls, and the fourth call presses
    // the button as a click would.
    if (atime < 1) {
        OnClickBtn();
        return;
    }
    --atime;
    if (Timer) Timer->SetText(std::to_string(atime) + "s");
}

void UIToolRightBottonTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__Update_Void__Delegate", this);
    limitTime += engine::Time().deltaTime();
    // With frames of 0.2 s the check runs on every third one, at 0.6; the part above 0.5 is
    // dropped, not carried over.
    if (limitTime < 0.5f) return;
    limitTime = 0;
    CheckCanClose();
}

void UIToolRightBottonTip::CheckCanClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__CheckCanClose_Void__Delegate", this);
    // IsKeep items stay up even after they leave the bag. The test for a hidden tip is needed
    // because closing does not clear _curItem.
    if (!_curItem || !gameObject()->activeSelf() || _curItem->IsKeep) return;
    const TipServices& s = TipServices::Get();
    // Closes the tip when the item has left the bag by some other way. With no bagHasItem callback
    // that cannot be told, so the tip stays.
    if (s.bagHasItem && !s.bagHasItem(_curItem->PlayerBackpackID)) CLoseThis();
}

void UIToolRightBottonTip::_setItemName(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip___setItemName_String_Void__Delegate", this, text);
    if (Name) Name->SetText(text);
}

void UIToolRightBottonTip::_setBntlabel(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip___setBntlabel_String_Void__Delegate", this, text);
    if (BtnName) BtnName->SetText(text);
}

void UIToolRightBottonTip::_setguibagitem(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip___setguibagitem_BagItem_Void__Delegate", this, item);
    if (GUI_Bagitem) GUI_Bagitem->SetBagItemValue(std::move(item));
}

void UIToolRightBottonTip::_setguibagitem(int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip___setguibagitem_item_Void__Delegate", this, itemId);
    if (GUI_Bagitem) GUI_Bagitem->SetIntValue(itemId);
}

void UIToolRightBottonTip::_setdesc(const std::string& text) {
    // No widget takes this text; the body is only the hook.
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip___setdesc_String_Void__Delegate", this, text);
}
