/*
 * Shows one wash slot and holds its lock. SetData puts the slot into one of four states: washed,
 * open but not washed, closed and ready to open, or closed with a text explaining why. The page
 * reads the lock through GetLockValue, and a click on the lock button calls back into the page so
 * that it can price the locks again. For a slot that is ready to open, the needed items are
 * remembered, which lets RefreshItem check the bag again without new data.
 */
#include "features/mount/MountWashAtt.h"

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountWash.h"
#include "features/pet/WashAttData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

// The two method names are the ones Init binds to the buttons, so they have to stay the same in
// both places.
CORV_TYPE(MountWashAtt, engine::Behaviour, Field("Father", &MountWashAtt::Father),
          Field("ActiveObj", &MountWashAtt::ActiveObj), Field("LockBtn", &MountWashAtt::LockBtn),
          Field("AttIcon", &MountWashAtt::AttIcon), Field("AttNameLab", &MountWashAtt::AttNameLab),
          Field("AttValLab", &MountWashAtt::AttValLab), Field("UnLockObj", &MountWashAtt::UnLockObj),
          Field("LockObj", &MountWashAtt::LockObj), Field("NotActive", &MountWashAtt::NotActive),
          Field("Item", &MountWashAtt::Item), Field("CountLab", &MountWashAtt::CountLab),
          Field("OpenBoxButton", &MountWashAtt::OpenBoxButton), Field("OpenBoxLab", &MountWashAtt::OpenBoxLab),
          Field("OpenLevel", &MountWashAtt::OpenLevel), Method("OnClickLock", &MountWashAtt::OnClickLock),
          Method("OnClickAciveBox", &MountWashAtt::OnClickAciveBox));

namespace {

// Request kind for opening a slot, next to the page's 1 for wash and 2 for save.
constexpr int32_t kOpenSlot = 3;

void SetLab(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void ShowObj(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// Tests the whole hierarchy, so an object that is switched on under a hidden parent counts as not
// shown.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

}  // namespace

// Runs its setup once, on the first SetData. Repeating it on later fills would put the padlock
// pictures back to unlocked while _lockTog could still be true.
void MountWashAtt::Init() {
    CORV_HOTFIX_HOOK(void, "__MountWashAtt__Init_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    const engine::Ref<engine::Behaviour> self(this);
    if (LockBtn) EventDelegate::Set(LockBtn->onClick, EventDelegate(self, "OnClickLock"));
    if (OpenBoxButton) EventDelegate::Set(OpenBoxButton->onClick, EventDelegate(self, "OnClickAciveBox"));
    SetLab(OpenBoxLab, MountWash::Text("Active"));
    ShowObj(UnLockObj, true);
    ShowObj(LockObj, false);
}

void MountWashAtt::SetData(const WashAttData& data, int32_t id, int32_t groupId, bool reset) {
    CORV_HOTFIX_HOOK(void, "__MountWashAtt__SetData_WashAttData_Int32_Int32_Boolean_Void__Delegate", this, data, id,
                     groupId, reset);
    Init();
    SelectMountId = id;
    // Both flags are cleared before the branches, because the slot may have shown an openable
    // state earlier and RefreshItem would then keep working with the old items.
    _canAcive = false;
    _lastClosedCanOpen = false;
    ShowObj(ActiveObj, data.IsAcitve);
    ShowObj(NotActive, false);
    if (data.IsAcitve) {
        // Without reset a refill keeps the player's lock. With it the lock is dropped, and the
        // page sets stored locks again afterwards.
        if (reset) RefreshLock(false);
        // An open slot with no attribute has nothing to lock. Hiding the button also makes
        // GetLockValue false for it.
        ShowWidget(LockBtn, data.AttInt > 0);
        if (data.AttInt < 1) {
            if (AttIcon) AttIcon->SetSpriteName("");
            SetLab(OpenLevel, std::string(UIConst::Font_C16) + MountWash::Text("NotWash"));
            return;
        }
        // The colour depends on the group, the attribute and its value, and the same prefix goes
        // before both name and value.
        const std::string c = UIUtility::GetAttColor(groupId, data.AttInt, int32_t(data.AttValue));
        if (AttIcon) AttIcon->SetSpriteName(UIUtility::GetAttIconName(data.AttInt));
        SetLab(AttNameLab, c + UIUtility::GetSpeicalAttName(data.AttInt));
        SetLab(AttValLab, c + common::NumberFormat::ToString(data.AttValue));
        SetLab(OpenLevel, "");
        return;
    }
    // A closed slot drops its lock but keeps the padlock pictures as they are.
    if (reset) _lockTog = false;
    ShowObj(NotActive, data.CanActive);
    ShowWidget(OpenBoxButton, data.CanActive);
    if (!data.CanActive) {
        SetLab(OpenLevel, std::string(UIConst::Font_C16) + data.OpenStr);
        return;
    }
    ShowOpenItem(data);
    SetLab(OpenLevel, "");
}

// Remembers what opening the slot costs, shows the first needed item and works out _canAcive from
// all of them.
void MountWashAtt::ShowOpenItem(const WashAttData& data) {
    CORV_HOTFIX_HOOK(void, "__MountWashAtt__ShowOpenItem_Object_Void__Delegate", this, &data);
    // A slot that can be opened but has no opening item cannot be opened from here.
    if (data.NeedItem.empty()) {
        SetLab(CountLab, "");
        return;
    }
    _lastClosedCanOpen = true;
    _lastTpid = int32_t(data.NeedItem[0].tpid);
    _lastCnt = int64_t(data.NeedItem[0].cnt);
    // HasEngouchItem is given pointers to non-const items while data is const, so it gets copies.
    // The pointers refer into this local vector, which must not grow after they are taken;
    // _lastNeed keeps plain ids and counts for later.
    std::vector<BaseItemInfo> copies = data.NeedItem;
    std::vector<BaseItemInfo*> need;
    _lastNeed.clear();
    for (BaseItemInfo& item : copies) {
        need.push_back(&item);
        _lastNeed.emplace_back(int32_t(item.tpid), int64_t(int32_t(item.cnt)));
    }
    if (Item) Item->SetIntValue(_lastTpid);
    SetLab(CountLab, std::string(UIConst::Font_C16) + UIUtility::GetOwnItemStr(_lastTpid, int32_t(_lastCnt), "/"));
    // All needed items count, though one is displayed: with 7 of 5 for the first and 1 of 2 for
    // the second, the shown count looks sufficient and _canAcive is still false.
    _canAcive = UIUtility::HasEngouchItem(&need);
}

// Changes the flag and both pictures together, so the padlock matches what GetLockValue reads.
void MountWashAtt::RefreshLock(bool locked) {
    CORV_HOTFIX_HOOK(void, "__MountWashAtt__RefreshLock_Boolean_Void__Delegate", this, locked);
    _lockTog = locked;
    ShowObj(LockObj, locked);
    ShowObj(UnLockObj, !locked);
}

void MountWashAtt::RefreshItem() {
    CORV_HOTFIX_HOOK(void, "__MountWashAtt__RefreshItem_Void__Delegate", this);
    // The remembered items are valid only if the last SetData left the slot closed and openable
    // with a cost.
    if (!_lastClosedCanOpen) return;
    if (Item) Item->SetIntValue(_lastTpid);
    SetLab(CountLab, std::string(UIConst::Font_C16) + UIUtility::GetOwnItemStr(_lastTpid, int32_t(_lastCnt), "/"));
    _canAcive = std::all_of(_lastNeed.begin(), _lastNeed.end(),
                            [](const auto& n) { return UIUtility::HasEngouchItem(n.first, n.second); });
}

// The flag alone is not enough: the lock button and the active part must both be visible. A stored
// lock applied to a closed slot is therefore neither counted nor sent.
bool MountWashAtt::GetLockValue() const {
    CORV_HOTFIX_HOOK(bool, "__MountWashAtt__GetLockValue_Boolean__Delegate", this);
    return LockBtn && LockBtn->gameObject()->activeInHierarchy() && Shown(ActiveObj) && _lockTog;
}

void MountWashAtt::OnClickLock() {
    CORV_HOTFIX_HOOK(void, "__MountWashAtt__OnClickLock_Void__Delegate", this);
    if (_lockTog) {
        RefreshLock(false);
        MountWash::Pop(MountWash::Text("LockAttTip2"));
    } else {
        // The cap follows the mount's wash level. At a cap of 2 with two slots locked, 2 >= 2
        // refuses a third, and a cap of 0 refuses any. Releasing a lock skips this check.
        const int32_t cap = MountWash::LockCap(Father ? Father->GetCurLockLevel() : 1);
        if (cap < 1 || (Father && Father->GetLockAttCount() >= cap)) {
            MountWash::Pop(MountWash::Text("LockAttTip7"));
            return;
        }
        RefreshLock(true);
        MountWash::Pop(MountWash::Text("LockAttTip1"));
    }
    // Comes after the toggle because the page counts the locks anew. A refused lock returns
    // earlier, as the price has not changed.
    if (Father) Father->UpDateLockCost();
}

void MountWashAtt::OnClickAciveBox() {
    CORV_HOTFIX_HOOK(void, "__MountWashAtt__OnClickAciveBox_Void__Delegate", this);
    if (_canAcive) {
        // The request carries the mount's id and an empty lock list; the slot's own position is
        // not sent.
        CServicesMount::SendWashMountMsg(kOpenSlot, SelectMountId, {});
        return;
    }
    MountWash::Pop(MountWash::Text("CantUpStarStr"));
}
