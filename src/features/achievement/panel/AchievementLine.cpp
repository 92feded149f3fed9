/*
 * Fills one line of the achievement panel from a table row and the player's entry for it. SetData
 * stores the row and runs UpdateData, which sets the texts, the claim button, the status image and
 * the sort key; derived lines add their own parts through ShowRow, ShowProgress and AfterStatus.
 * The claim button only sends the request, and the line changes when the panel calls SetData again
 * after the reply.
 */
#include "features/achievement/panel/AchievementLine.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_achievement.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/achievement/CServicesAchievement.h"
#include "features/achievement/Pad_AchievementData.h"
#include "features/achievement/panel/Pad_Achievement.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;

CORV_TYPE(AchievementLine, engine::Behaviour, Field("Father", &AchievementLine::Father), Field("bg", &AchievementLine::bg),
          Field("name", &AchievementLine::name), Field("desc", &AchievementLine::desc), Field("num", &AchievementLine::num),
          Field("point", &AchievementLine::point), Field("bagitems", &AchievementLine::bagitems),
          Field("status", &AchievementLine::status), Field("btn_get", &AchievementLine::btn_get),
          Field("btn_get_text", &AchievementLine::btn_get_text), Field("TempBagItem", &AchievementLine::TempBagItem),
          Method("OnClickGet", &AchievementLine::OnClickGet));

namespace {

void SetLineText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void AchievementLine::Start() {
    CORV_HOTFIX_HOOK(void, "__AchievementLine__Start_Void__Delegate", this);
    SetLineText(btn_get_text, common::GameTexts::Language("achievement", "get"));
}

void AchievementLine::SetData(const T_base_achievement* row) {
    CORV_HOTFIX_HOOK(void, "__AchievementLine__SetData_T_base_achievement_Void__Delegate", this, row);
    // A null row clears _data and AIMID, but UpdateData then returns early, so the texts of the
    // previous row stay on the line.
    _data = row;
    AIMID = row ? row->AIM_ID : 0;
    UpdateData();
}

void AchievementLine::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__AchievementLine__UpdateData_Void__Delegate", this);
    if (!_data) return;
    // Lines are reused for other rows, so key and button go back to "not reached" first. A row
    // with no entry, or with fewer than two progress values, keeps this state.
    order = "B";
    if (btn_get) btn_get->SetActive(false);
    SetLineText(name, common::GameTexts::Language("achievement", "achievement" + std::to_string(_data->AIM_ID)));
    SetLineText(point, std::to_string(_data->ACHIEVEMENT_VALUE));
    const std::vector<std::string> values = config::SplitKeep(_data->REQUIRE_VALUE, ',');
    // The target is the last comma-separated piece: "3,50" gives "50".
    ShowRow(values.back());
    const auto* held = PadDataManager::Get<Pad_AchievementData>("AchievementData");
    const Com::Message::achievementMsg* entry = held ? held->Find(_data->AIM_ID) : nullptr;
    if (entry && entry->trackinfo_size() >= 2) {
        const int n = entry->trackinfo_size();
        const int32_t current = entry->trackinfo(n - 1), target = entry->trackinfo(n - 2);
        SetLineText(num, "(" + ExtensionMethods::ToShortInt(current, true) + "/" + ExtensionMethods::ToShortInt(target, true) +
                         ")");
        ShowProgress(current, target);
        // With values {50, 60} the text is built from 60 and 50, and the line becomes "A" with its
        // button while unclaimed or "C" once claimed.
        if (current >= target && entry->awardstate() == 0) {
            if (btn_get) btn_get->SetActive(true);
            order = "A";
            if (status) status->gameObject()->SetActive(false);
            // This path bypasses ShowStatus, so it calls AfterStatus itself; thus the hook runs
            // once on each path for a non-null row, after ShowProgress.
            AfterStatus();
            return;
        }
        if (current >= target) {
            order = "C";
            ShowStatus("got");
            return;
        }
    }
    ShowStatus("notreach");
}

void AchievementLine::ShowStatus(const char* image) {
    CORV_HOTFIX_HOOK(void, "__AchievementLine__ShowStatus_String_Void__Delegate", this, image);
    if (status) {
        status->gameObject()->SetActive(true);
        // The image is loaded through the panel, so a line without Father shows its status object
        // but loads nothing into it.
        if (Father) Father->LoadTextrue(image, status, false);
    }
    AfterStatus();
}

void AchievementLine::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__AchievementLine__OnClickGet_Void__Delegate", this);
    // No local guard: the server answers a second claim.
    CServicesAchievement::GetAchievementAward(AIMID);
}

int AchievementLine::Compare(const AchievementLine* a, const AchievementLine* b) {
    CORV_HOTFIX_HOOK(int, "__AchievementLine__Compare_AchievementLine_AchievementLine_Int32__Delegate", nullptr, a, b);
    // Null lines sort last, and two nulls compare equal.
    if (!a || !b) return a ? -1 : (b ? 1 : 0);
    if (a->order == b->order) return a->AIMID < b->AIMID ? -1 : (a->AIMID > b->AIMID ? 1 : 0);
    // The key outranks the id: "A" with id 30 comes before "B" with id 5, while within one key id
    // 5 comes before id 30.
    return a->order < b->order ? -1 : 1;
}
