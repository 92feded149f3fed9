/*
 * Builds the guide panel from the stronger table and rates the role's score. InitGameObject
 * creates the categories and collects the grade sprites; InitData fills the header and replays the
 * click of the selected category, which comes back through DeActiveAllToggle and ShowContent to
 * fill the row grid. The static scoring methods turn a score into a share of the full score and
 * look up its grade, for the header as well as for StrongerItem. InitLeftPanel must run before
 * InitData, because it sets the overall row and the category list that InitData reads.
 */
#include "features/stronger/panel/Pad_Stronger.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/Utf16.h"
#include "common/WrapInt.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_player.h"
#include "config/tables/T_base_stronger.h"
#include "config/tables/T_base_stronger_requirement.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/stronger/panel/Growth_Categroy.h"
#include "features/stronger/panel/StrongerItem.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Requirement = T_base_stronger_requirement;

CORV_TYPE(Pad_Stronger, PadBase, Field("tempCategroy", &Pad_Stronger::tempCategroy),
          Field("StrongerItemPrefab", &Pad_Stronger::StrongerItemPrefab), Field("LeftTable", &Pad_Stronger::LeftTable),
          Field("ItemScrollView", &Pad_Stronger::ItemScrollView), Field("NowAppraise", &Pad_Stronger::NowAppraise),
          Field("NowAppraiseValue", &Pad_Stronger::NowAppraiseValue),
          Field("NowAppraiseName", &Pad_Stronger::NowAppraiseName), Field("NextAppraise", &Pad_Stronger::NextAppraise),
          Field("NextAppraiseValue", &Pad_Stronger::NextAppraiseValue),
          Field("NextAppraiseName", &Pad_Stronger::NextAppraiseName), Field("Content", &Pad_Stronger::Content),
          Field("AllTitleValueShow", &Pad_Stronger::AllTitleValueShow),
          Method("ToggleValueChange", &Pad_Stronger::ToggleValueChange), Method("Close", &Pad_Stronger::Close));

namespace {

// Tab toggles of group 100 by name.
constexpr std::pair<std::string_view, int32_t> kTabs[] = {
    {"strongSelf", 1}, {"friendStrong", 2}, {"getExp", 3}, {"getMoney", 4}, {"getInte", 5}};

// Label style of a grade's name.
constexpr std::pair<int32_t, std::string_view> kGradeStyles[] = {{1, "a10"}, {2, "a5"}, {3, "a2"},
                                                                   {4, "a4"}, {5, "a4"}, {6, "a4"}};

std::string Text(std::string_view key) { return common::GameTexts::Language("padStronger", key); }

void SetText(const Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(const Ref<UILabel>& label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

std::string AppraiseName(int32_t key) {
    return common::GameTexts::Language("padStronger", common::StringFormat::Format("appraiseName_{0}", key));
}

void StyleGrade(const Ref<UILabel>& label, int32_t key) {
    if (label) UIUtility::ChangeFontStyle(*label, Pad_Stronger::GetRequirementColor(key));
}

const RoleInfo* Role() { return PlayerManager::characterInfo; }

const T_base_strongerContainer* Table() { return LoadConfigManager::StrongerContainer; }

}  // namespace

Pad_Stronger::Pad_Stronger() { needCallBackUrl = "openui_padstronger"; }

// ---------------------------------------------------------------- lifecycle

void Pad_Stronger::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__InitGameObject_Void__Delegate", this);
    if (Pad_StrongerData* data = Pad_StrongerData::Get()) {
        // Fight values already held by the data object are kept; only an empty set is refreshed,
        // and that happens before the single red check.
        if (data->AllFightValueData.empty()) data->RefreshAllFightValue();
        data->CheckSingleRed();
    }
    InitLeftPanel();
    InitTitleValue();
}

void Pad_Stronger::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__InitLanguage_Void__Delegate", this);
    SetText(NowAppraise, Text("NowAppraise"));
    SetText(NextAppraise, Text("NextAppraise"));
}

void Pad_Stronger::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadStrongerEvents>();
    // Seen today: the guide's red dot stays off until tomorrow.
    if (Pad_StrongerData* data = Pad_StrongerData::Get()) data->firstStrongerRed = true;
}

void Pad_Stronger::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__Close_Void__Delegate", this);
    ShowPad(false);
}

// ---------------------------------------------------------------- left column

void Pad_Stronger::InitLeftPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__InitLeftPanel_Void__Delegate", this);
    AllCategroyList.clear();
    // The overall row points into the table: a table read anew must not leave an old one.
    AllStrongerData = nullptr;
    const T_base_strongerContainer* table = Table();
    // Without the table the guide has no categories, as with an empty one.
    if (!table) return;
    for (const auto& [type, info] : table->dict) {
        // TYPE 0 is not a category. The first row of its first group becomes the overall row, and
        // without it GetAllRequirementInfo gives no grade and GetNextAppraise gives 0.
        if (type == 0) {
            if (!info.empty() && !info.begin()->second.empty()) AllStrongerData = info.begin()->second.front();
            continue;
        }
        if (!CheckCanShow(&info)) continue;
        if (!tempCategroy || !LeftTable) {
            engine::LogError("Pad_Stronger: the category template or its table is missing");
            return;
        }
        Ref<engine::GameObject> go = UITools::AddChild(LeftTable->gameObject(), tempCategroy->gameObject());
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // The TYPE number becomes the object's name, the key by which DeActiveAllToggle later
        // finds the clicked category.
        go->SetName(std::to_string(type));
        go->SetActive(true);
        Ref<Growth_Categroy> categroy = go->GetComponent<Growth_Categroy>();
        if (!categroy) continue;
        // The category keeps this address into the table's dictionary, so the table has to stay in
        // place for as long as the category is used.
        categroy->InitData(type, &info);
        AllCategroyList.push_back(categroy);
    }
    // The lambda holds its own reference to the table instead of the panel's member, and tests it
    // again because it runs later, when the object may be gone.
    Ref<UITable> left = LeftTable;
    DelayAction(1, [left] {
        if (left) left->Reposition();
    });
}

// Without a role the level counts as 0. At level 30 a row of LEVEL 30 is open and one of LEVEL 31
// is closed, while a row of LEVEL -1 is open at every level. The comparison is made in 64 bits, so
// the conversion of the role's level cannot change its sign.
bool Pad_Stronger::IsOpen(const T_base_stronger& row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Stronger__IsOpen_Object_Boolean__Delegate", nullptr, &row);
    const RoleInfo* role = Role();
    const int64_t level = role ? int64_t(role->level) : 0;
    return row.LEVEL < 0 || int64_t(row.LEVEL) <= level;
}

bool Pad_Stronger::CheckCanShow(const StrongerInfo* info) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Stronger__CheckCanShow_Dictionary_Boolean__Delegate", nullptr, info);
    if (!info || info->empty()) return false;
    const StrongerRows& first = info->begin()->second;
    // A single-page category is judged by its first group alone, because that is the group
    // Growth_Categroy::InitData will show. A multi-page category needs one open row in any of its
    // groups.
    if (!first.empty() && first.front()->PAGE_TYPE == 0) return Growth_Categroy::CheckCanShow(&first);
    for (const auto& [sub, rows] : *info)
        if (Growth_Categroy::CheckCanShow(&rows)) return true;
    return false;
}

// ---------------------------------------------------------------- grade header

void Pad_Stronger::InitTitleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__InitTitleValue_Void__Delegate", this);
    TitleShowSprites.clear();
    if (!AllTitleValueShow) return;
    Ref<engine::Transform> grid = AllTitleValueShow->transform();
    // The sprites are collected in child order, and DecodeGradelevel writes its characters in that
    // same order. Children without a UISprite are passed over and take no character.
    for (int i = 0; i < grid->childCount(); ++i)
        if (Ref<UISprite> s = grid->GetChild(i)->gameObject()->GetComponent<UISprite>()) TitleShowSprites.push_back(s);
}

void Pad_Stronger::DecodeGradelevel(const std::string& Gradelevel) {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__DecodeGradelevel_String_Void__Delegate", this, Gradelevel);
    // The characters of the text are sprite names, counted as the game counts them.
    const size_t length = common::Utf16::Length(Gradelevel);
    // Each sprite shows one character. With five sprites and a text of two characters, the first
    // two are shown and the other three hidden; characters beyond the last sprite are dropped.
    for (size_t i = 0; i < TitleShowSprites.size(); ++i) {
        const Ref<UISprite>& s = TitleShowSprites[i];
        if (!s) continue;
        // Hiding comes first, so that a short grade text leaves no sprite over from a longer one.
        s->gameObject()->SetActive(false);
        if (i >= length) continue;
        s->gameObject()->SetActive(true);
        s->SetSpriteName(common::Utf16::Substring(Gradelevel, i, 1));
        // The size is taken from the sprite just named, hence the call after SetSpriteName.
        s->MakePixelPerfect();
    }
    // The grid is laid out last, once it is settled which sprites are shown.
    if (AllTitleValueShow) AllTitleValueShow->Reposition();
}

std::string Pad_Stronger::GetRequirementColor(int32_t key) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Stronger__GetRequirementColor_Int32_String__Delegate", nullptr, key);
    for (const auto& [k, style] : kGradeStyles)
        if (k == key) return std::string(style);
    // A key that is not in the table gets the style of grade 1.
    return "a10";
}

void Pad_Stronger::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__InitData_Void__Delegate", this);
    const Pad_StrongerData* data = Pad_StrongerData::Get();
    const int32_t total = data ? data->GetAllFightNum() : 0;
    // The result is null without the overall row or the grade table. The grade sprites then keep
    // their previous state, and the name and style fall back to those of grade 1.
    AllRequirement = GetAllRequirementInfo(total, AllStrongerData);
    if (AllRequirement) DecodeGradelevel(AllRequirement->GRADE_LEVEL);
    SetText(NowAppraiseValue, std::to_string(total));
    const int32_t key = AllRequirement ? AllRequirement->KEY : 1;
    SetText(NowAppraiseName, AppraiseName(key));
    StyleGrade(NowAppraiseName, key);

    SetShown(NextAppraise, false);
    SetShown(NextAppraiseValue, false);
    SetShown(NextAppraiseName, false);
    const auto* grades = LoadConfigManager::GrowthRequire;
    // The next grade is looked up under the following KEY: from grade 3 it asks for 4. A null
    // result, which also comes without a current grade, selects the OnMaxAppraise caption below.
    const Requirement* next = (grades && AllRequirement) ? grades->GetRequireByKey(AllRequirement->KEY + 1) : nullptr;
    // The caption label is shown in both cases, as it also carries the top-grade text. The value
    // and name labels stay hidden unless a next grade is found.
    SetShown(NextAppraise, true);
    if (NextAppraise) {
        Ref<engine::Transform> t = NextAppraise->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            Ref<engine::GameObject> child = t->GetChild(i)->gameObject();
            // Child sprites of the caption appear only together with a next grade; children
            // without a sprite are left as they are.
            if (child->GetComponent<UISprite>()) child->SetActive(next != nullptr);
        }
    }
    if (next) {
        SetText(NextAppraise, Text("NextAppraise"));
        SetShown(NextAppraiseValue, true);
        SetText(NextAppraiseValue, std::to_string(GetNextAppraise(next, AllStrongerData)));
        SetShown(NextAppraiseName, true);
        SetText(NextAppraiseName, AppraiseName(next->KEY));
        StyleGrade(NextAppraiseName, next->KEY);
    } else {
        SetText(NextAppraise, Text("OnMaxAppraise"));
    }

    if (AllCategroyList.empty()) return;
    // The toggles are set from the stored index first, so that the highlighted category and the
    // one clicked below are the same.
    for (size_t i = 0; i < AllCategroyList.size(); ++i)
        if (AllCategroyList[i])
            if (Ref<UIToggle> tog = AllCategroyList[i]->gameObject()->GetComponent<UIToggle>())
                tog->Set(int32_t(i) == NowSelectCategray, true);
    // A negative index is mapped to the list's size, which the range check then rejects. The check
    // is needed because NowSelectCategray is static: an index of 6 kept from an earlier opening
    // matches nothing in a list of five categories, and then no click is replayed.
    const size_t selected = NowSelectCategray >= 0 ? size_t(NowSelectCategray) : AllCategroyList.size();
    if (selected < AllCategroyList.size() && AllCategroyList[selected]) AllCategroyList[selected]->OnClickThis();
}

// ---------------------------------------------------------------- scores

int32_t Pad_Stronger::GetSingleMaxCombat() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Stronger__GetSingleMaxCombat_Int32__Delegate", nullptr);
    const T_base_strongerContainer* table = Table();
    // The full score is made up of TYPE 1 alone, the same type that StrongerItem draws with a
    // score and a progress bar.
    const StrongerInfo* scored = table ? table->dict.Find(1) : nullptr;
    if (!scored) return 0;
    // The sum is kept in 64 bits because overflow of a signed 32-bit integer is undefined in C++.
    // The casts at the end keep the low 32 bits, so 2147483648 comes out as -2147483648.
    int64_t sum = 0;
    for (const auto& [sub, rows] : *scored)
        for (const T_base_stronger* row : rows)
            if (IsOpen(*row)) sum += row->MAX_COMBAT;
    return int32_t(uint32_t(uint64_t(sum)));  // the game's int sum wraps
}

// Rates the total score as a share of the full score: 3000 of 4000 looks up 0.75. The data row
// only acts as a switch here, null meaning no grade; none of its fields enter the ratio.
const Requirement* Pad_Stronger::GetAllRequirementInfo(int32_t fightNum, const T_base_stronger* data) {
    CORV_HOTFIX_HOOK(const Requirement*, "__Pad_Stronger__GetAllRequirementInfo_Int32_T_base_stronger_T_base_stronger_requirement__Delegate",
                     nullptr, fightNum, data);
    const auto* grades = LoadConfigManager::GrowthRequire;
    if (!data || !grades) return nullptr;
    // A full score of 0 gives +/-infinity (0 / 0 NaN, in no range): the grade lookup places both.
    return grades->GetRequireResult(float(fightNum) / float(GetSingleMaxCombat()));
}

// Works the other way round from GetAllRequirementInfo: the grade's ratio times the full score
// gives the score to reach, so 0.75 of 4000 gives 3000. The result is 0 when the grade, the
// overall row or the grade table is missing.
int32_t Pad_Stronger::GetNextAppraise(const Requirement* NextAppraise, const T_base_stronger* data) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Stronger__GetNextAppraise_T_base_stronger_requirement_T_base_stronger_Int32__Delegate",
                     nullptr, NextAppraise, data);
    const auto* grades = LoadConfigManager::GrowthRequire;
    if (!NextAppraise || !data || !grades) return 0;
    return common::WrapInt::CastToInt32(grades->GetNowRequireInfo(NextAppraise->KEY) * float(GetSingleMaxCombat()));
}

// Rates one feature's score against its own full score, scaled by level: score * top / (maxLevel *
// MAX_COMBAT). StrongerItem uses the result for its progress bar, and GetSingleRequirementInfo for
// the grade. A null row gives 0.
float Pad_Stronger::GetSingleRequirementValue(int32_t fightNum, const T_base_stronger* data) {
    CORV_HOTFIX_HOOK(float, "__Pad_Stronger__GetSingleRequirementValue_Int32_T_base_stronger_Single__Delegate", nullptr,
                     fightNum, data);
    if (!data) return 0;
    const RoleInfo* role = Role();
    const auto* players = LoadConfigManager::PlayerContainer;
    // Without a role or the player table the top level is 0, which makes the denominator below 0
    // as well.
    const int32_t maxLevel = (role && players) ? players->GetMaxLevel(role->CAREER) : 0;
    // The factor never falls below the career's top level. With a top level of 100, a MAX_COMBAT
    // of 2000 and a score of 1000, a MAX_LEVEL of 80 gives 1000 * 100 / 200000 = 0.5, while a
    // MAX_LEVEL of 120 gives 0.6.
    const int64_t top = std::max<int64_t>(data->MAX_LEVEL, maxLevel);
    // The game multiplies in int (wrapping) and divides in float.
    const int32_t num = int32_t(uint32_t(uint64_t(int64_t(fightNum) * top)));
    const int32_t den = int32_t(uint32_t(uint64_t(int64_t(maxLevel) * data->MAX_COMBAT)));
    // A career top level or a full score of 0 gives infinity, or NaN for a score of 0 too.
    return float(num) / float(den);
}

// Grades a single row by its own ratio, where GetAllRequirementInfo grades the total. Both use the
// same grade table, so their keys share one set of names.
const Requirement* Pad_Stronger::GetSingleRequirementInfo(int32_t fightNum, const T_base_stronger* data) {
    CORV_HOTFIX_HOOK(const Requirement*, "__Pad_Stronger__GetSingleRequirementInfo_Int32_T_base_stronger_T_base_stronger_requirement__Delegate",
                     nullptr, fightNum, data);
    const auto* grades = LoadConfigManager::GrowthRequire;
    if (!data || !grades) return nullptr;
    return grades->GetRequireResult(GetSingleRequirementValue(fightNum, data));
}

// ---------------------------------------------------------------- categories and rows

void Pad_Stronger::DeActiveAllToggle(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__DeActiveAllToggle_String_Void__Delegate", this, key);
    for (size_t i = 0; i < AllCategroyList.size(); ++i) {
        const Ref<Growth_Categroy>& c = AllCategroyList[i];
        if (!c) continue;
        if (c->gameObject()->name() == key) {
            // The position in the list is stored rather than the name, and InitData uses it to
            // reselect the category at its next run.
            NowSelectCategray = int32_t(i);
            continue;
        }
        if (Ref<UIPlayTween> tween = c->gameObject()->GetComponent<UIPlayTween>()) {
            // Growth_Categroy::OnClickThis leaves the tween disabled after folding, so it is
            // enabled here before it plays backwards.
            tween->SetEnabled(true);
            tween->Play(false);
        }
    }
}

void Pad_Stronger::PlayCategroyAnim() { CORV_HOTFIX_HOOK(void, "__Pad_Stronger__PlayCategroyAnim_Void__Delegate", this); }

void Pad_Stronger::ShowContent(CategroyPageType pageType, const StrongerRows* data) {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__ShowContent_CategroyPageType_List_Void__Delegate", this, pageType, data);
    // Null rows leave the grid and its scroll position untouched.
    if (!data) return;
    ResetContent(pageType, *data, StrongerItemPrefab, Content);
    // A new set of rows starts from the beginning; the old offset could lie past the end of a
    // shorter list.
    if (ItemScrollView) ItemScrollView->ResetPosition();
}

void Pad_Stronger::ResetContent(CategroyPageType pageType, const StrongerRows& data, Ref<StrongerItem> temp,
                                Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__ResetContent_CategroyPageType_List_StrongerItem_UIGrid_Void__Delegate", this,
                     pageType, data, temp, grid);
    if (!grid) {
        engine::LogError("Pad_Stronger: the row grid is missing");
        return;
    }
    Ref<engine::Transform> parent = grid->transform();
    // Row objects are reused and the grid only grows: with eight objects and five rows none is
    // added, and the last three are hidden below. The loop ends because AddChild raises the child
    // count, so a missing template has to break out of it.
    while (size_t(parent->childCount()) < data.size()) {
        if (!temp) {
            engine::LogError("Pad_Stronger: the row template is missing");
            break;
        }
        Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), temp->gameObject());
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        go->SetName(std::to_string(AllStrongerItemList.size()));
        AllStrongerItemList.push_back(go->GetComponent<StrongerItem>());
    }
    for (size_t i = 0; i < size_t(parent->childCount()); ++i) {
        Ref<engine::GameObject> child = parent->GetChild(int(i))->gameObject();
        child->SetActive(false);
        if (i >= data.size()) continue;
        // A closed row is filled as well but stays hidden, since visibility follows IsOpen alone.
        // The grid can therefore show fewer rows than the list holds.
        if (Ref<StrongerItem> item = child->GetComponent<StrongerItem>()) item->SetInfo(pageType, data[i]);
        if (data[i] && IsOpen(*data[i])) child->SetActive(true);
    }
    // The layout comes after the loop, when the visibility of every row is settled.
    grid->SetRepositionNow(true);
    grid->Reposition();
}

void Pad_Stronger::ToggleValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__ToggleValueChange_Void__Delegate", this);
    UIToggle* changed = UIToggle::current;
    // Switching tabs changes two toggles, the one going off and the one coming on; only the latter
    // passes. Toggles of other groups do not select a tab.
    if (changed && changed->value() && changed->group == kTabGroup) {
        const std::string& name = changed->gameObject()->name();
        for (const auto& [tab, index] : kTabs)
            if (tab == name) RefreshContent(index);
    }
    if (ItemScrollView) ItemScrollView->ResetPosition();
}

void Pad_Stronger::RefreshContent(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Stronger__RefreshContent_Int32_Void__Delegate", this, index);
    // The tab index is recorded and the grid laid out as it stands; the rows themselves are
    // replaced through ShowContent.
    CurrentToggleIndex = index;
    if (Content) Content->Reposition();
}
