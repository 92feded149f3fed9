/*
 * Fills one collection-bonus row: its description, its attributes, and the player's progress
 * against a target. SetData only stores the config row, so UpdateData must be called afterwards to
 * draw it. UpdateData compares Progress, which reads counters from the shared panel data, with
 * Target, which reads only the row. Both are static, so a row's standing can be asked for without
 * a widget.
 */
#include "features/fashion/template_fashion_add.h"

#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "config/tables/T_base_fashion_add.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/fashion/FashionWidgetTools.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

CORV_TYPE(template_fashion_add, engine::Behaviour, engine::Field("desc", &template_fashion_add::desc),
          engine::Field("condition", &template_fashion_add::condition),
          engine::Field("attrname", &template_fashion_add::attrname),
          engine::Field("attrvalue", &template_fashion_add::attrvalue),
          engine::Field("done", &template_fashion_add::done), engine::Field("bg", &template_fashion_add::bg));

namespace {
// The progress of a row's TYPE: an owned-fashion counter, or a count by fashion type.
enum class Counter { Activated, Stars, FullStars, Listed, ByType, None };
// fashionType and needStar are read only when the counter is ByType; other entries leave them at 0
// and false.
struct ProgressRow {
    int32_t type;
    Counter counter;
    int32_t fashionType;
    bool needStar;
};
// Types 11 to 13 and 21 to 23 count the same fashion types, 2, 3 and 1 in that order; the second
// group also sets needStar. A row of TYPE 22 thus asks for GetFashionNumByType(3, true). A new
// TYPE needs an entry here, or its progress stays 0.
constexpr ProgressRow kProgress[] = {
    {1, Counter::Activated, 0, false}, {2, Counter::Stars, 0, false},  {3, Counter::FullStars, 0, false},
    {4, Counter::Listed, 0, false},    {11, Counter::ByType, 2, false}, {12, Counter::ByType, 3, false},
    {13, Counter::ByType, 1, false},   {21, Counter::ByType, 2, true},  {22, Counter::ByType, 3, true},
    {23, Counter::ByType, 1, true},
};
constexpr int32_t kListedType = 4;
}  // namespace

// The start step has no behaviour of its own (scripts may give it one).
void template_fashion_add::Start() { CORV_HOTFIX_HOOK(void, "__template_fashion_add__Start_Void__Delegate", this); }

int32_t template_fashion_add::Progress(const T_base_fashion_add& row) {
    CORV_HOTFIX_HOOK(int32_t, "__template_fashion_add__Progress_Object_Int32__Delegate", nullptr, &row);
    const Pad_FasionShowData* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    if (!d) return 0;
    for (const ProgressRow& p : kProgress) {
        if (p.type != row.TYPE) continue;
        switch (p.counter) {
            case Counter::Activated: return d->GetActivityFashionNum();
            case Counter::Stars: return d->GetActivtyStars();
            case Counter::FullStars: return d->GetActivtyFullStarsNum();
            case Counter::Listed: return d->FindConditionFashion(row.CONDITION_VALUE);
            case Counter::ByType: return d->GetFashionNumByType(p.fashionType, p.needStar);
            case Counter::None: return 0;
        }
    }
    return 0;
}

// For the listed type the target is the length of the list: "101,102,103" gives 3. For other types
// the value is the number itself, so "20" gives 20.
int32_t template_fashion_add::Target(const T_base_fashion_add& row) {
    CORV_HOTFIX_HOOK(int32_t, "__template_fashion_add__Target_Object_Int32__Delegate", nullptr, &row);
    if (row.TYPE == kListedType) return int32_t(ExtensionMethods::StringSplit(row.CONDITION_VALUE, ",").size());
    return ExtensionMethods::ToInt(row.CONDITION_VALUE);
}

void template_fashion_add::ShowPro() {
    CORV_HOTFIX_HOOK(void, "__template_fashion_add__ShowPro_Void__Delegate", this);
    if (!_data) return;
    // The texts are built from nothing on each call, so repeated calls do not pile up lines.
    // Values are shown as written in the table, with no scaling.
    std::string names, values;
    for (const std::string& pair : ExtensionMethods::StringSplit(_data->PRO, ";")) {
        const std::vector<std::string> kv = ExtensionMethods::StringSplit(pair, ",");
        if (kv.size() < 2) continue;
        names += fashionui::AttName(ExtensionMethods::ToInt(kv[0])) + "\n";
        values += kv[1] + "\n";
    }
    fashionui::CutLast(names);
    fashionui::CutLast(values);
    if (attrname) attrname->SetText(names);
    if (attrvalue) attrvalue->SetText(values);
}

void template_fashion_add::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_fashion_add__UpdateData_Void__Delegate", this);
    if (!_data) return;
    if (desc) desc->SetText(_data->DESC);
    ShowPro();
    const int32_t n = Progress(*_data);
    const int32_t t = Target(*_data);
    // Reaching the target exactly counts as done: 19 of 20 is grey, 20 of 20 gets the badge. A
    // target of 0 is met at once.
    if (n < t) {
        if (bg) bg->SetSpriteName("侧标签_灰化");
        fashionui::Show(done, false);
    } else {
        if (bg) bg->SetSpriteName("侧标签_未选中");
        fashionui::Show(done, true);
        DynamicUIManager::LoadTexture("yidachen", done, nullptr, true, nullptr);
    }
    // The count is not capped at the target, so a finished row may read "23/20".
    if (condition) condition->SetText(std::to_string(n) + "/" + std::to_string(t));
}
