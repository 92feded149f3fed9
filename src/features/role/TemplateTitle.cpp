/*
 * Fills a title card from a row of the title table and from the role's owned titles, then keeps
 * the time left up to date. InitTitleContent chooses between the owned and the locked look and
 * stores the id, worn state and end time. OnClickBtn and Update work from those stored values, so
 * the card must be filled again to show a change in the owned list. Scripts reach the same fill
 * through a static entry that turns a title id into its row.
 */
#include "features/role/TemplateTitle.h"

#include <algorithm>
#include <any>
#include <string>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_title.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/BagTitle.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "net/CServicesPlayer.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

namespace {
// Only the scripts fill a card from outside the title page: they name the card by its object and
// the title by its id in the title table.
void ScriptInitTitleContent(engine::Ref<engine::GameObject> card, int titleId) {
    // The object may carry no such card; the call then does nothing.
    TemplateTitle* t = ILH::DoorTarget<TemplateTitle>(card);
    if (!t) return;
    const auto* table = LoadConfigManager::TitleContainer;
    // A table that is not loaded and an id it does not hold both give a null row. Both are logged
    // and leave the card as it was.
    const T_base_title* row = table ? table->dict.Get(titleId) : nullptr;
    if (!row) {
        engine::LogErrorF("TemplateTitle.InitTitleContent: no title {} in the title table", titleId);
        return;
    }
    t->InitTitleContent(row);
}

// The card's toggle calls SelectItem by name without an argument: the selection is then the
// toggle's own on/off. Scripts call it with the selection.
engine::TypeMember SelectItemMethod() {
    // Takes the ordinary binding and swaps only its call, so an empty argument is dealt with
    // before MethodArg reads a bool from it.
    engine::TypeMember m = Method("SelectItem", &TemplateTitle::SelectItem);
    m.method.call = [](engine::Object& o, const std::any& arg) {
        // The cast relies on this member being registered on TemplateTitle alone.
        auto& card = static_cast<TemplateTitle&>(o);
        // Without a current toggle the selection counts as off.
        if (!arg.has_value())
            card.SelectItem(UIToggle::current && UIToggle::current->value());
        else
            card.SelectItem(engine::detail::MethodArg<bool>(arg));
    };
    return m;
}
}  // namespace

// Scripts get InitTitleContent as the static function that takes an id; the member that takes a
// row is not registered.
CORV_TYPE(TemplateTitle, engine::Behaviour, Field("TitleLab", &TemplateTitle::TitleLab),
          Field("TitleDes", &TemplateTitle::TitleDes), Field("TitleDes1", &TemplateTitle::TitleDes1),
          Field("TitleDes2", &TemplateTitle::TitleDes2), Field("ButtonLab", &TemplateTitle::ButtonLab),
          Field("ButtonObj", &TemplateTitle::ButtonObj), Field("ButtonSpr", &TemplateTitle::ButtonSpr),
          Field("TitleSpr", &TemplateTitle::TitleSpr), Field("LockObj", &TemplateTitle::LockObj),
          Field("SelectSpr", &TemplateTitle::SelectSpr), Method("OnClickBtn", &TemplateTitle::OnClickBtn),
          SelectItemMethod(),
          engine::StaticMethod("InitTitleContent", &ScriptInitTitleContent));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}

// A title past its end reads as none left, not as a count that wrapped round.
std::string Remaining(int32_t seconds) { return UIUtility::FormatTotalSeconds(uint32_t(std::max(seconds, 0)), true); }

}  // namespace

// A null row changes only _curCof; the id, worn state, end time and widgets keep their earlier
// values.
void TemplateTitle::InitTitleContent(const T_base_title* cof) {
    CORV_HOTFIX_HOOK(void, "__TemplateTitle__InitTitleContent_T_base_title_Void__Delegate", this, cof);
    _curCof = cof;
    if (!cof) return;
    TitleId = cof->TITLE_ID;
    // TitleId has to be set first, as it is the search key. The record found is copied into
    // _curData, so the card holds no pointer into the owned list.
    if (const RoleTitleData* owned = Pad_RoleInfoData::Instance().TitleOwnedList().Find(TitleId)) {
        _curData = *owned;
        TitleState = owned->isTakeOn;
        endTime = owned->endTime;
        SetText(TitleDes, cof->DES);
        SetText(TitleDes2, cof->CONTENT);
        // The permanent text goes in first and is overwritten when there is an end time, so an
        // endTime of 0 or less means the title does not expire. With endTime 1000 and server time
        // 940, the text shows 60 seconds formatted.
        SetText(TitleDes1, std::string(UIConst::Font_C7) + Text("common", "AllTime") + "[-]");
        if (endTime > 0)
            SetText(TitleDes1, std::string(UIConst::Font_C17) +
                                   Remaining(endTime - TimerManager::Main().GetServerSeconds()) + "[-]");
        // The button shows the action a click will ask for: a worn title offers "putdown", an
        // owned but unworn one "puton".
        if (ButtonSpr) ButtonSpr->SetSpriteName(TitleState ? "黄色按钮小" : "绿色按钮");
        SetText(ButtonLab, Text("bagtitle", TitleState ? "putdown" : "puton"));
        if (LockObj) LockObj->SetActive(false);
        if (ButtonObj) ButtonObj->SetActive(true);
    } else {
        if (LockObj) LockObj->SetActive(true);
        if (ButtonObj) ButtonObj->SetActive(false);
        // Zero stops Update from writing a countdown, left from an earlier title, over the
        // "gotoget" text.
        endTime = 0;
        SetText(TitleDes1, "[6d6d6d]" + Text("bagtitle", "gotoget") + "[-]");
    }
    // Category 1 is drawn as text in TitleLab, other categories as the sprite called NAME. Each
    // branch blanks the other widget, so a card filled again does not show two titles at once.
    if (cof->CATEGORY == 1) {
        BagTitle::SetTitleNameShow(TitleLab.get(), cof);
        if (TitleSpr) TitleSpr->gameObject()->SetActive(false);
    } else {
        if (TitleSpr) {
            TitleSpr->gameObject()->SetActive(true);
            TitleSpr->SetSpriteName(cof->NAME);
            // Comes after SetSpriteName so that the size is taken from the new sprite.
            TitleSpr->MakePixelPerfect();
        }
        SetText(TitleLab, "");
    }
}

void TemplateTitle::Update() {
    CORV_HOTFIX_HOOK(void, "__TemplateTitle__Update_Void__Delegate", this);
    // Refreshes on every fifth frame only, and skips permanent and locked titles, whose endTime is
    // not positive.
    if (engine::Time().frameCount() % 5 != 0 || endTime <= 0) return;
    const int32_t remaining = endTime - TimerManager::Main().GetServerSeconds();
    // Writes only while time remains; from zero on, the label keeps the text it has.
    if (remaining > 0) SetText(TitleDes1, "[e74444]" + Remaining(remaining) + "[-]");
}

// TitleState is as of the last fill and is not flipped here, so a second click before the next
// fill sends the same request again.
void TemplateTitle::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__TemplateTitle__OnClickBtn_Void__Delegate", this);
    // The card does not check the open slots: the server decides.
    if (TitleState)
        CServicesPlayer::SendPutDownTitle(TitleId);
    else
        CServicesPlayer::SendPutOnTitle(TitleId);
}

void TemplateTitle::SelectItem(bool isSelect) {
    CORV_HOTFIX_HOOK(void, "__TemplateTitle__SelectItem_Boolean_Void__Delegate", this, isSelect);
    // The highlight is hidden by its alpha, so its object stays active.
    if (SelectSpr) SelectSpr->SetAlpha(isSelect ? 1.0f : 0.0f);
}
