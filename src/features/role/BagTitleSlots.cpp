// The title slots of the title page and the wearing check box of an owned title.
#include <string>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/BagTitle.h"
#include "features/role/BagTitleEntries.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// No methods are registered for a slot: its tap handler is attached in OnEnable.
CORV_TYPE(template_title_used, engine::Behaviour, Field("title_bg", &template_title_used::title_bg),
          Field("title_name", &template_title_used::title_name), Field("title_lab", &template_title_used::title_lab),
          Field("title_lock", &template_title_used::title_lock),
          Field("needLevelObj", &template_title_used::needLevelObj),
          Field("needLevelLab", &template_title_used::needLevelLab));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

int32_t Const(int32_t id) { return LoadConfigManager::GetCommonConstant(id); }

// Null while there is no character info; the callers test for it before reading level or VIP
// level.
const RoleInfo* Role() { return PlayerManager::characterInfo; }

// Without a tool tip manager nothing is shown and the sure callback never runs.
void Dialog(const std::string& text, std::function<void()> sure) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(text, std::move(sure), nullptr, false, false);
}

// The "buytips" offer priced by a price constant.
std::string BuyText(int32_t priceId) { return DebugTrace::Printf(Text("bagtitle", "buytips"), std::to_string(Const(priceId))); }

// Opens the feature of a link id: the first link of the link row's text.
void OpenLinkId(int32_t linkId) {
    const auto* links = LoadConfigManager::LinkContainer;
    const T_base_link* row = links ? links->Dic.Get(linkId) : nullptr;
    if (!row) {
        engine::LogErrorF("link {} is not in the link table; nothing opens", linkId);
        return;
    }
    std::string_view url = row->LINK;
    // Cuts the target out of the first link tag: "[url=abc]text" gives "abc". The 5 is the length
    // of "[url=". Without a closing bracket the rest of the text is used, and without a tag the
    // whole text.
    if (const size_t at = url.find("[url="); at != std::string_view::npos) {
        url.remove_prefix(at + 5);
        url = url.substr(0, url.find(']'));
    }
    if (PadHost::Linkfun) PadHost::Linkfun(std::string(url), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

}  // namespace

// ---------------------------------------------------------------- the slot row

void BagTitle::UpdateUsedList() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__UpdateUsedList_Void__Delegate", this);
    // The slots are made on the first call that has both template and grid, then reused by later
    // calls.
    if (usedList.empty() && template_used && usedParent) {
        for (int i = 0; i < kSlotCount; ++i) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(template_used->gameObject(), usedParent->transform());
            // The name is more than a label: SlotNumber parses it back, and the price, the needed
            // level and the purchase check depend on it. Numbers run from 0 to 6.
            go->SetName(std::to_string(i));
            go->SetActive(true);
            usedList.push_back(go->GetComponent<template_title_used>());
        }
    }
    const Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
    for (size_t i = 0; i < usedList.size(); ++i) {
        if (!usedList[i]) continue;
        // With titleOpened 3, slots 0 to 2 open and 3 to 6 lock. The index is cast to a signed
        // type so that a negative count would open none, where an unsigned comparison would open
        // all of them.
        if (int32_t(i) < data.titleOpened)
            usedList[i]->SetOpen();
        else
            usedList[i]->SetLock();
    }
    // Worn titles are packed from the left in list order; a record names no slot of its own. With
    // three open slots and the list worn, not worn, worn, the first title takes slot 0, the third
    // takes slot 1 and slot 2 stays empty. This must follow the loop above, because SetOpen clears
    // a slot's title.
    size_t filled = 0;
    for (const auto& [id, record] : data.TitleOwnedList()) {
        if (int32_t(filled) >= data.titleOpened || filled >= usedList.size()) break;
        if (!record.isTakeOn) continue;
        if (usedList[filled]) usedList[filled]->SetData(&record);
        ++filled;
    }
    if (usedParent) usedParent->Reposition();
}

// ---------------------------------------------------------------- one slot

int32_t template_title_used::PriceConstId(int32_t slot) {
    CORV_HOTFIX_HOOK(int32_t, "__template_title_used__PriceConstId_Int32_Int32__Delegate", nullptr, slot);
    // Slots 1 to 6 map to the constants 2000 to 2005; any other number, such as 0 or 7, falls back
    // to 2000.
    return slot >= 1 && slot <= 6 ? 1999 + slot : 2000;
}

int32_t template_title_used::LevelConstId(int32_t slot) {
    CORV_HOTFIX_HOOK(int32_t, "__template_title_used__LevelConstId_Int32_Int32__Delegate", nullptr, slot);
    // Runs parallel to PriceConstId, six ids higher: slot 1 gives 2006 and slot 6 gives 2011.
    return slot >= 1 && slot <= 6 ? 2005 + slot : 2006;
}

int32_t template_title_used::SlotNumber() const {
    CORV_HOTFIX_HOOK(int32_t, "__template_title_used__SlotNumber_Int32__Delegate", this);
    return ExtensionMethods::ToInt(gameObject()->name());
}

bool template_title_used::IsLocked() const {
    CORV_HOTFIX_HOOK(bool, "__template_title_used__IsLocked_Boolean__Delegate", this);
    // The lock sprite's own active flag is the only record of the locked state, so switching that
    // sprite changes how taps are handled. A slot without the sprite counts as open.
    return title_lock && title_lock->gameObject()->activeSelf();
}

void template_title_used::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__template_title_used__OnEnable_Void__Delegate", this);
    // Allows one automatic unlock check per activation; SetLock uses it up through
    // CheckAutoUnlock.
    needCheckAutoUnlock = true;
    if (bound_ || !title_bg) return;
    bound_ = true;
    engine::Ref<template_title_used> self(this);
    UIEventListener::Get(title_bg->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->OnClickTitleBox(go);
    };
}

void template_title_used::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__template_title_used__OnDisable_Void__Delegate", this);
    needCheckAutoUnlock = false;
}

void template_title_used::SetOpen() {
    CORV_HOTFIX_HOOK(void, "__template_title_used__SetOpen_Void__Delegate", this);
    if (title_lab) title_lab->gameObject()->SetActive(false);
    if (title_name) title_name->gameObject()->SetActive(false);
    if (title_lock) title_lock->gameObject()->SetActive(false);
    if (title_bg) title_bg->SetSpriteName("默认栏");
    if (needLevelObj) needLevelObj->SetActive(false);
    // An open slot shows no earlier title until it is given one.
    _config = nullptr;
    // _data keeps its old record, so hasData must be tested before it is read.
    hasData = false;
}

void template_title_used::SetLock() {
    CORV_HOTFIX_HOOK(void, "__template_title_used__SetLock_Void__Delegate", this);
    if (title_lab) title_lab->gameObject()->SetActive(false);
    if (title_name) title_name->gameObject()->SetActive(false);
    if (title_lock) title_lock->gameObject()->SetActive(true);
    if (title_bg) title_bg->SetSpriteName("称号栏");
    _config = nullptr;
    hasData = false;
    // Comes after the lock sprite is switched on, since SetNeedLevel returns at once for a slot
    // that is not locked.
    SetNeedLevel();
    if (needCheckAutoUnlock) CheckAutoUnlock();
}

void template_title_used::SetData(const RoleTitleData* data) {
    CORV_HOTFIX_HOOK(void, "__template_title_used__SetData_RoleTitleData_Void__Delegate", this, data);
    if (!data) return;
    // The record is copied, so the slot does not depend on the owned list keeping it in place.
    _data = *data;
    hasData = true;
    const T_base_title* row = BagTitle::Row(data->TitleID);
    // After SetOpen an unknown id leaves _config null: the slot looks empty and a tap on it does
    // nothing.
    if (!row) return;
    _config = row;
    BagTitle::DrawTitle(*row, title_lab.get(), title_name.get());
}

void template_title_used::SetNeedLevel() {
    CORV_HOTFIX_HOOK(void, "__template_title_used__SetNeedLevel_Void__Delegate", this);
    if (!IsLocked()) return;
    const int32_t n = SlotNumber();
    const int32_t level = Const(LevelConstId(n));
    // Slot 1 has its own text because VIP can open it too, as CheckAutoUnlock does.
    const std::string raw = n == 1 ? Text("bagtitle", "titleNeedVipAndLv") : Text("textmsg", "text37");
    if (needLevelLab) needLevelLab->SetText(common::StringFormat::Format(raw, level));
    const RoleInfo* role = Role();
    // Both levels are widened to 64 bits, so the comparison does not depend on the type of the
    // role's level. For a needed level of 30 the hint shows at level 29 and is gone at 30. It is
    // also hidden for a negative needed level or without a role.
    const bool below = role && int64_t(role->level) < int64_t(level);
    if (needLevelObj) needLevelObj->SetActive(level >= 0 && below);
}

void template_title_used::CheckAutoUnlock() {
    CORV_HOTFIX_HOOK(void, "__template_title_used__CheckAutoUnlock_Void__Delegate", this);
    const int32_t n = SlotNumber();
    const int32_t price = Const(PriceConstId(n));
    // Price id plus 6 is the same constant LevelConstId gives: slot 2 has price 2001 and level
    // 2007.
    const int32_t level = Const(PriceConstId(n) + 6);
    const RoleInfo* role = Role();
    // One request, whichever rule opens the slot: a second one would open the next slot too, which
    // may cost the player what nobody asked for.
    const bool vipSlot = n == 1 && role && role->viplvl > 0;
    // A free slot needs a price of 0 and the level reached. A negative level means no level
    // condition, so that case passes even without a role.
    const bool freeSlot = price == 0 && (level < 0 || (role && int64_t(role->level) >= int64_t(level)));
    if (vipSlot || freeSlot) CServicesPlayer::SendBuyTitleBox();
    // Cleared whether or not a request was sent, so further SetLock calls do not ask again until
    // the slot is next enabled.
    needCheckAutoUnlock = false;
}

void template_title_used::OnClickTitleBox(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__template_title_used__OnClickTitleBox_GameObject_Void__Delegate", this, go);
    if (IsLocked()) {
        const int32_t n = go ? ExtensionMethods::ToInt(go->name()) : SlotNumber();
        // Slots count from 0, so the number of open slots is also the number of the first locked
        // one. With 3 open, only slot 3 can be bought; a tap on slot 4 gets the refusal text.
        if (n == Pad_RoleInfoData::Instance().titleOpened)
            Dialog(BuyText(PriceConstId(n)), [] { CServicesPlayer::SendBuyTitleBox(); });
        else
            Dialog(Text("bagtitle", "cantbuytips"), [] {});
        return;
    }
    // An open slot responds only while it holds a worn title with a known table row.
    if (_config && hasData && _data.isTakeOn) PostShowTitleTips(_config);
}

// ---------------------------------------------------------------- the wearing check box

void template_got_title::OnToggleValueChange() {
    CORV_HOTFIX_HOOK(void, "__template_got_title__OnToggleValueChange_Void__Delegate", this);
    UIToggle* cur = UIToggle::current;
    // The toggle is known only through UIToggle::current, so a call from outside a toggle callback
    // changes nothing.
    if (!cur) return;
    isToggleOn = cur->value();
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    const RoleInfo* role = Role();
    // The record point is sent only at exactly level 14 and with the setting equal to "True",
    // compared with its capital letter.
    if (post && post->VALUE == "True" && PlatformSdkManager::Instance() && role && role->level == 14)
        PlatformSdkManager::Instance()->InlandGameRecordPoint(std::to_string(role->playerid), "Level14", "14");
}

void template_got_title::OnSelectTitle() {
    CORV_HOTFIX_HOOK(void, "__template_got_title__OnSelectTitle_Void__Delegate", this);
    // Relies on OnToggleValueChange having stored the new state first: true means the tap has just
    // ticked the box.
    if (isToggleOn) {
        const Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
        int32_t worn = 0;
        // Counted from the records, not the check boxes, so the title just ticked is not included
        // until its record says it is worn.
        for (const auto& [id, record] : data.TitleOwnedList()) worn += record.isTakeOn ? 1 : 0;
        // With 2 slots open and 1 title worn the request goes out; with 2 worn the other branch
        // runs. Only the request is sent here, and the record's isTakeOn is left as it is.
        if (worn < data.titleOpened) {
            CServicesPlayer::SendPutOnTitle(titleID);
        } else {
            // Every open slot is worn: the tick goes off again and a slot is offered.
            if (checkbox) checkbox->Set(false, true);
            // Set directly as well, so the flag is right even when there is no check box to raise
            // the change.
            isToggleOn = false;
            // With a single open slot the dialog leads to link 384 instead of sending a purchase.
            if (data.titleOpened == 1) {
                if (UIToolTipManager* tips = UIToolTipManager::Instance())
                    tips->ShowDialogTip(Text("bagtitle", "buytips1"), Text("bagtitle", "tipsSure"),
                                        Text("bagtitle", "tipsCancel"), [] { OpenLinkId(384); }, [] {}, 0, 0, false);
            } else {
                // The open count serves as the number of the next slot: with 3 open, the price
                // comes from constant 2002.
                Dialog(BuyText(template_title_used::PriceConstId(data.titleOpened)),
                       [] { CServicesPlayer::SendBuyTitleBox(); });
            }
        }
    } else {
        CServicesPlayer::SendPutDownTitle(titleID);
    }
    // Played on every path, also when the tick was taken back.
    ClickSound();
}
