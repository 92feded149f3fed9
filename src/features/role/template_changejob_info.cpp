/*
 * Fills one list entry from a transfer row: the branch digit of the career number picks the sprite
 * pair, and career and level together pick the text.
 */
#include "features/role/template_changejob_info.h"

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_transfer_pro.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(template_changejob_info, engine::Behaviour, engine::Field("bg", &template_changejob_info::bg),
          engine::Field("line", &template_changejob_info::line), engine::Field("name", &template_changejob_info::name));

// Keeps the pointer, not a copy, so the row must outlive this entry. A null row leaves the
// previous look in place.
void template_changejob_info::SetData(const T_base_transfer_pro* data) {
    CORV_HOTFIX_HOOK(void, "__template_changejob_info__SetData_T_base_transfer_pro_Void__Delegate", this, data);
    _data = data;
    UpdateData();
}

void template_changejob_info::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_changejob_info__UpdateData_Void__Delegate", this);
    if (!_data) return;
    const int c = _data->TRANSFER_CARR;
    const char* bgName = nullptr;
    const char* lineName = nullptr;
    // Career 21 ends in 1 and takes the orange pair, 32 the blue one. Careers up to 10 and other
    // last digits keep the sprites already set.
    if (c > 10 && c % 10 == 1) {
        bgName = "橙色底";
        lineName = "橙色条";
    } else if (c > 10 && c % 10 == 2) {
        bgName = "蓝色底";
        lineName = "蓝色条";
    }
    if (bgName) {
        if (bg) bg->SetSpriteName(bgName);
        if (line) line->SetSpriteName(lineName);
    }
    // Career 21 at level 3 looks up the key "zzCarrer_21_3".
    if (name)
        name->SetText(common::GameTexts::Language("padTransfer", common::StringFormat::Format("zzCarrer_{0}_{1}", c, _data->LEVEL)));
}
