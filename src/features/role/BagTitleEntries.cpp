/*
 * Fills the title entries of both tabs and turns a tap on a title into a ShowTitleTips post. A
 * sub-type group makes one item per table row; on update it refreshes its items, asks which titles
 * are owned and shows itself only while one is missing. Ownership and end times come from the
 * shared Pad_RoleInfoData at the moment of the update, so the groups need another update after
 * that list changes. The drawing itself goes through the static functions of BagTitle. The check
 * box handlers registered here are defined with the title slots, since wearing depends on the open
 * slots.
 */
#include "features/role/BagTitleEntries.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_title.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/BagTitle.h"
#include "features/role/RolePosts.h"
#include "hotfix/Hook.h"
#include "ui/PadBagEvents.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

// Only the listed members are registered by name. The running state (titleID, isToggleOn, _config)
// is left out and comes from SetData and the check box handlers.
CORV_TYPE(template_got_title, engine::Behaviour, Field("bg", &template_got_title::bg),
          Field("title_bg", &template_got_title::title_bg), Field("title_lab", &template_got_title::title_lab),
          Field("title_name", &template_got_title::title_name), Field("checkbox", &template_got_title::checkbox),
          Method("OnToggleValueChange", &template_got_title::OnToggleValueChange),
          Method("OnSelectTitle", &template_got_title::OnSelectTitle));
CORV_TYPE(template_title_categroy, engine::Behaviour, Field("ScrollView", &template_title_categroy::ScrollView),
          Field("arrow", &template_title_categroy::arrow),
          Field("categroy_title", &template_title_categroy::categroy_title),
          Field("tween", &template_title_categroy::tween), Field("parent", &template_title_categroy::parent),
          Field("template_item", &template_title_categroy::template_item),
          Method("OnToggleValue", &template_title_categroy::OnToggleValue),
          Method("OnClickToggle", &template_title_categroy::OnClickToggle));
CORV_TYPE(template_title_item, engine::Behaviour, Field("TitleBg", &template_title_item::TitleBg),
          Field("titleIcon", &template_title_item::titleIcon), Field("title_lab", &template_title_item::title_lab),
          Method("OnToggleValue", &template_title_item::OnToggleValue),
          Method("OnClickItem", &template_title_item::OnClickItem));
CORV_TYPE(template_title_attr, engine::Behaviour, Field("bg", &template_title_attr::bg),
          Field("left", &template_title_attr::left), Field("right", &template_title_attr::right));

void PostShowTitleTips(const T_base_title* row) {
    PostUi<const T_base_title*>(uint16_t(PadBagEvents::ShowTitleTips), row);
}

namespace {

// Null when the id is not in the owned list; the items of tab 2 use that as their test for a
// missing title.
const RoleTitleData* Owned(int32_t id) { return Pad_RoleInfoData::Instance().TitleOwnedList().Find(id); }

}  // namespace

// ---------------------------------------------------------------- owned title

void template_got_title::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__template_got_title__OnEnable_Void__Delegate", this);
    // OnEnable runs at each activation, so bound_ keeps the handler from being set again. It is
    // set only once title_bg exists; until then a later activation tries again.
    if (bound_ || !title_bg) return;
    bound_ = true;
    engine::Ref<template_got_title> self(this);
    UIEventListener::Get(title_bg)->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->OnClickTitle(go);
    };
}

void template_got_title::SetData(const RoleTitleData& data) {
    CORV_HOTFIX_HOOK(void, "__template_got_title__SetData_RoleTitleData_Void__Delegate", this, data);
    _data = data;
    titleID = data.TitleID;
    CreatTime = data.CreatTime;
    const T_base_title* row = BagTitle::Row(titleID);
    // For an id without a table row the record and id are already stored, but the drawing and the
    // check box stay as they were.
    if (!row) return;
    _config = row;
    BagTitle::DrawTitle(*row, title_lab.get(), title_name.get());
    if (title_bg)
        if (engine::Ref<UISprite> sp = title_bg->GetComponent<UISprite>()) BagTitle::SetTitleBg(sp.get(), row);
    if (checkbox) {
        // Setting the box can run OnToggleValueChange, which writes isToggleOn too. The value is
        // then read back from the box, so the flag matches what is shown. No wear request goes out
        // from here; that is left to OnSelectTitle.
        checkbox->Set(data.isTakeOn, true);
        isToggleOn = checkbox->value();
    }
}

void template_got_title::OnClickTitle(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__template_got_title__OnClickTitle_GameObject_Void__Delegate", this, go);
    // The row is looked up again by id, so a tap on an entry with an unknown id posts nothing.
    const T_base_title* row = BagTitle::Row(titleID);
    if (!row) return;
    _config = row;
    PostShowTitleTips(row);
}

// ---------------------------------------------------------------- sub-type group

void template_title_categroy::SetData(const std::vector<const T_base_title*>& data) {
    CORV_HOTFIX_HOOK(void, "__template_title_categroy__SetData_List_Void__Delegate", this, data);
    _data = data;
    // The items are made once, on the first call that finds both the template and the grid. A
    // later call replaces _data and lays the grid out again, but keeps the existing items.
    if (!made_ && template_item && parent) {
        made_ = true;
        for (const T_base_title* row : _data) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(template_item->gameObject(), parent->transform());
            // The name is the index before the item is added: "0" for the first, "1" for the
            // second.
            go->SetName(std::to_string(itemList.size()));
            go->SetActive(true);
            engine::Ref<template_title_item> item = go->GetComponent<template_title_item>();
            item->SetData(row);
            itemList.push_back(item);
        }
    }
    if (parent) parent->Reposition();
}

void template_title_categroy::SetTitle(int type) {
    CORV_HOTFIX_HOOK(void, "__template_title_categroy__SetTitle_Int32_Void__Delegate", this, type);
    // The text key is built from the type: type 3 reads "sub_type3" of the group "bagtitle".
    if (categroy_title)
        categroy_title->SetText(common::GameTexts::Language("bagtitle", "sub_type" + std::to_string(type)));
}

void template_title_categroy::Updata() {
    CORV_HOTFIX_HOOK(void, "__template_title_categroy__Updata_Void__Delegate", this);
    bool anyMissing = false;
    // The loop has no early exit because every item must refresh its own visibility. A group
    // without items leaves anyMissing false and is hidden as well.
    for (const auto& item : itemList) {
        if (!item) continue;
        item->Updata();
        anyMissing = anyMissing || !item->IsGet();
    }
    // A group whose titles are all owned is hidden.
    gameObject()->SetActive(anyMissing);
    // Laid out last, after the items and the group have been switched on or off.
    if (parent) parent->Reposition();
}

void template_title_categroy::OnToggleValue() {
    CORV_HOTFIX_HOOK(void, "__template_title_categroy__OnToggleValue_Void__Delegate", this);
    // OnClickToggle sets isClick while it moves the arrow and the tween; a toggle change raised in
    // that time is ignored, so the list is not played twice.
    if (isClick) return;
    UIToggle* cur = UIToggle::current;
    if (!cur) return;
    const bool open = cur->value();
    // The arrow stands at -180 degrees for an open list and at -90 for a closed one; OnClickToggle
    // ends at the same angles.
    if (arrow) arrow->transform()->SetLocalEulerAngles({0, 0, open ? -180.0f : -90.0f});
    if (tween) tween->Play(open);
}

void template_title_categroy::OnClickToggle() {
    CORV_HOTFIX_HOOK(void, "__template_title_categroy__OnClickToggle_Void__Delegate", this);
    isClick = true;
    // The shared position only grows here: after 54, a group tapped at 20 leaves it at 54.
    if (ScrollView && ScrollView->localPosition().y > BagTitle::CurrentScrollPosion)
        BagTitle::CurrentScrollPosion = ScrollView->localPosition().y;
    // This is the state before the tap, read from the list's vertical scale and not from a toggle.
    // With a scale of 1 the list counts as open, so the arrow turns to -90 and the tween plays
    // towards closed.
    const bool open = parent && parent->transform()->localScale().y > 0;
    if (arrow) arrow->transform()->SetLocalEulerAngles({0, 0, open ? -90.0f : -180.0f});
    if (tween) tween->Play(!open);
    isClick = false;
}

// ---------------------------------------------------------------- title of tab 2

void template_title_item::SetData(const T_base_title* data) {
    CORV_HOTFIX_HOOK(void, "__template_title_item__SetData_T_base_title_Void__Delegate", this, data);
    _data = data;
    if (!data) return;
    BagTitle::DrawTitle(*data, title_lab.get(), titleIcon.get());
    BagTitle::SetTitleBg(TitleBg.get(), data);
}

void template_title_item::Updata() {
    CORV_HOTFIX_HOOK(void, "__template_title_item__Updata_Void__Delegate", this);
    gameObject()->SetActive(true);
    const RoleTitleData* owned = _data ? Owned(_data->TITLE_ID) : nullptr;
    // An owned title with less than one second left is hidden. With endTime 100 it still shows at
    // server second 99 and is hidden at 100. A negative endTime skips this check.
    if (owned && owned->endTime >= 0 && owned->endTime - TimerManager::Main().GetServerSeconds() < 1)
        gameObject()->SetActive(false);
}

bool template_title_item::IsGet() const {
    CORV_HOTFIX_HOOK(bool, "__template_title_item__IsGet_Boolean__Delegate", this);
    // Only presence in the owned list counts, not the end time: a title hidden by Updata as
    // expired is still owned here while its record stays in the list.
    return _data && Owned(_data->TITLE_ID);
}

void template_title_item::OnToggleValue() {
    CORV_HOTFIX_HOOK(void, "__template_title_item__OnToggleValue_Void__Delegate", this);
}

void template_title_item::OnClickItem() {
    CORV_HOTFIX_HOOK(void, "__template_title_item__OnClickItem_Void__Delegate", this);
    PostShowTitleTips(_data);
}

// ---------------------------------------------------------------- attribute line

void template_title_attr::SetLeft() { CORV_HOTFIX_HOOK(void, "__template_title_attr__SetLeft_Void__Delegate", this); }

void template_title_attr::SetRight() {
    CORV_HOTFIX_HOOK(void, "__template_title_attr__SetRight_Void__Delegate", this);
}
