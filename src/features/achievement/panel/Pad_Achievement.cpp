/*
 * Runs the achievement panel: a column of category toggles with child toggles, a summary page, an
 * achievement page, and the points and red dots over them. Awake builds the toggles once from the
 * table, and each OnEnable requests fresh data, whose reply comes back through ProcessEvent.
 * currentCategory and currentType hold the selection as object names, which are the table's
 * numbers in text form, and line lists are chosen by parsing them back. Lines are pooled per page
 * and refilled whenever the selection or the data changes.
 */
#include "features/achievement/panel/Pad_Achievement.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_achievement.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/achievement/CServicesAchievement.h"
#include "features/achievement/PadAchievementEvents.h"
#include "features/achievement/Pad_AchievementData.h"
#include "features/achievement/panel/template_achievement_line.h"
#include "features/achievement/panel/template_summary_line.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITable.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Ev = PadAchievementEvents;

CORV_TYPE(Pad_Achievement, PadBase, Field("Bg", &Pad_Achievement::Bg), Field("totalTitle", &Pad_Achievement::totalTitle),
          Field("ProgressBar", &Pad_Achievement::ProgressBar), Field("totalValue", &Pad_Achievement::totalValue),
          Field("summaryPage", &Pad_Achievement::summaryPage), Field("achievementPage", &Pad_Achievement::achievementPage),
          Field("template_toggle_am_category", &Pad_Achievement::template_toggle_am_category),
          Field("template_toggle_am_child", &Pad_Achievement::template_toggle_am_child),
          Field("summaryTitleParent", &Pad_Achievement::summaryTitleParent),
          Field("summaryParent", &Pad_Achievement::summaryParent),
          Field("achievementParent", &Pad_Achievement::achievementParent),
          Field("categoryParent", &Pad_Achievement::categoryParent),
          Field("_template_achievement_line", &Pad_Achievement::_template_achievement_line),
          Field("_template_summary_line", &Pad_Achievement::_template_summary_line),
          Field("template_summary_title", &Pad_Achievement::template_summary_title),
          Method("OnClickCategory", &Pad_Achievement::OnClickCategory),
          Method("OnToggleChild", &Pad_Achievement::OnToggleChild), Method("OnClickClose", &Pad_Achievement::OnClickClose));

namespace {

std::string Text(const std::string& key) { return common::GameTexts::Language("achievement", key); }
void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void PlayClick() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
Pad_AchievementData* Data() { return PadDataManager::Get<Pad_AchievementData>("AchievementData"); }
const std::vector<T_base_achievement>* Rows() {
    const auto* t = LoadConfigManager::AchievementContainer;
    return t ? &t->list : nullptr;
}
// The selection strings are empty until something is chosen; that counts as 0.
int ToInt(const std::string& s) { return s.empty() ? 0 : ExtensionMethods::ToInt(s); }

// A clone of a template under parent, placed at its origin.
Ref<engine::GameObject> CloneUnder(const Ref<engine::GameObject>& templ, const Ref<engine::Transform>& parent) {
    Ref<engine::GameObject> go = engine::Instantiate(templ, parent);
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    go->transform()->SetLocalScale(engine::Vector3::one());
    // Switched on explicitly, so the clone shows even if the template itself is kept inactive.
    go->SetActive(true);
    return go;
}

// The red dot of a toggle: its direct child at the index.
void ShowRed(const Ref<engine::GameObject>& go, int index, bool on) {
    if (go && go->transform()->childCount() > index) go->transform()->GetChild(index)->gameObject()->SetActive(on);
}
bool RedOn(const Ref<engine::GameObject>& go) {
    Ref<engine::Transform> red = go ? go->transform()->FindDeep("Red") : Ref<engine::Transform>();
    return red && red->gameObject()->activeSelf();
}

// Ignores the award state, so it serves both claimed rows (the points sum) and unclaimed ones (the
// red dots).
bool Reached(const Com::Message::achievementMsg& e) {
    const int n = e.trackinfo_size();
    return n >= 2 && e.trackinfo(n - 1) >= e.trackinfo(n - 2);
}

int LineCompare(engine::Transform* a, engine::Transform* b) {
    // A child without an AchievementLine yields null, which Compare places at the end of the grid.
    const AchievementLine* la = a ? a->gameObject()->GetComponent<AchievementLine>().get() : nullptr;
    const AchievementLine* lb = b ? b->gameObject()->GetComponent<AchievementLine>().get() : nullptr;
    return AchievementLine::Compare(la, lb);
}

}  // namespace

const std::string& Pad_Achievement::TypeKey(int32_t largeType, int32_t category) {
    CORV_HOTFIX_HOOK(const std::string&, "__Pad_Achievement__TypeKey_Int32_Int32_String__Delegate", this, largeType,
                     category);
    // The result lives in one member buffer that the next call overwrites, so copy it if it must
    // outlast another TypeKey call. The dash keeps pairs apart: (1, 12) gives "1-12" and (11, 2)
    // gives "11-2".
    updateTypeString.clear();
    updateTypeString += std::to_string(largeType);
    updateTypeString += '-';
    updateTypeString += std::to_string(category);
    return updateTypeString;
}

void Pad_Achievement::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_achivement";
    InitGo();
}

void Pad_Achievement::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    // Both grids sort by the lines' keys, so a claimed line moves to the end at the next
    // Reposition.
    if (summaryParent) summaryParent->onCustomSort = LineCompare;
    if (achievementParent) achievementParent->onCustomSort = LineCompare;
    SetText(totalTitle, Text("totalTitle"));
}

void Pad_Achievement::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registered before the request is sent, so the panel is already listening when the reply is
    // announced.
    RegistMsgId<PadAchievementEvents>();
    CServicesAchievement::GetAchievementData();
}

void Pad_Achievement::InitGo() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__InitGo_Void__Delegate", this);
    // An engaged categoryDict marks the toggles as built. It is set before the check for missing
    // templates, so a failed build is not tried again.
    if (categoryDict) return;
    categoryDict.emplace();
    childDict.Clear();
    categoryPoint.Clear();
    categoryGetPoint.Clear();
    const auto* rows = Rows();
    if (!rows || !template_toggle_am_category || !template_toggle_am_child || !categoryParent) {
        engine::LogInfo("Pad_Achievement: no achievement table or toggle templates; the panel stays empty");
        return;
    }
    // Makes one category per LARGE_TYPE and one child per pair of LARGE_TYPE and CATEGORY: rows
    // (1, 1), (1, 1) and (1, 2) give one category with two children, in table order.
    for (const T_base_achievement& row : *rows) {
        Ref<engine::GameObject> category;
        if (Ref<engine::GameObject>* found = categoryDict->Find(row.LARGE_TYPE)) {
            category = *found;
        } else {
            category = CloneUnder(template_toggle_am_category, categoryParent->transform());
            // The name is data: currentCategory is taken from it and later parsed back into the
            // LARGE_TYPE, so it must stay a plain number.
            category->SetName(std::to_string(row.LARGE_TYPE));
            std::vector<Ref<UILabel>> labels = category->GetComponentsInChildren<UILabel>(true);
            if (labels.size() >= 2) {
                labels[0]->SetText(Text("dangqian"));
                labels[1]->SetText(Text("category" + std::to_string(row.LARGE_TYPE)));
            }
            if (Ref<TweenScale> tween = category->GetComponentInChildren<TweenScale>(true)) {
                Ref<Pad_Achievement> self(this);
                // The column is laid out again some time after the scale animation ends, when the
                // category's size has changed. self is tested in both callbacks because the panel
                // can be gone by the time either one runs.
                tween->AddOnFinished(EventDelegate([self] {
                    if (self) self->DelayAction(3, [self] {
                            if (self && self->categoryParent) self->categoryParent->Reposition();
                        });
                }));
            }
            categoryDict->Set(row.LARGE_TYPE, category);
            // The first category in table order is the one that starts as current.
            if (currentCategory.empty()) currentCategory = category->name();
        }
        // Copied out of TypeKey's shared buffer, because the key is needed again at the end of
        // this pass.
        const std::string key = TypeKey(row.LARGE_TYPE, row.CATEGORY);
        if (childDict.ContainsKey(key)) continue;
        Ref<engine::Transform> holder = category->transform()->FindDeep("child");
        if (!holder) continue;
        Ref<engine::GameObject> child = CloneUnder(template_toggle_am_child, holder);
        child->SetName(std::to_string(row.CATEGORY));
        if (Ref<UIToggle> toggle = child->GetComponent<UIToggle>()) {
            Ref<Pad_Achievement> self(this);
            toggle->onChange.push_back(EventDelegate([self] {
                if (self) self->OnToggleChild();
            }));
        }
        SetText(child->GetComponentInChildren<UILabel>(true),
                Text("child_" + std::to_string(row.LARGE_TYPE) + "_" + std::to_string(row.CATEGORY)));
        childDict.Set(key, child);
    }
    UpdateCategory();
}

void Pad_Achievement::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__ProcessEvent_MsgBase_Void__Delegate", this, msg);
    switch (Ev(msg.msgId)) {
        case Ev::UpdateData:
            // The order matters: UpdateData fills the per-category points, IniteSummaryPage makes
            // one title for each of those categories, and UpdateSummaryPage writes the numbers
            // into the titles. Passing false keeps the player's selection where it is.
            UpdateData();
            UpdateAllLine(false);
            IniteSummaryPage();
            UpdateSummaryPage();
            CheckThisRedPoint(0);
            break;
        case Ev::UpdateSingleData: {
            auto* h = dynamic_cast<MsgOneParam<const Com::Message::achievementMsg*>*>(&msg);
            const Com::Message::achievementMsg* entry = h ? h->Data() : nullptr;
            UpdateData();
            // After a claim the panel may move on to the next claimable group, hence true. The
            // titles already exist by then, so only their numbers are rewritten.
            UpdateAllLine(true);
            UpdateSummaryPage();
            CheckThisRedPoint(entry ? entry->aimid() : 0);
            break;
        }
        default: break;
    }
}

// Adds up the points of all rows and of the claimed ones from scratch, so repeated calls do not
// accumulate. With rows worth 10 and 20 of which only the first is claimed, the text is "10/30"
// and the bar stands at one third. Rows of LARGE_TYPE 0 are left out of both sums.
void Pad_Achievement::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateData_Void__Delegate", this);
    totalPoint = totalGetPoint = 0;
    categoryPoint.Clear();
    categoryGetPoint.Clear();
    const auto* rows = Rows();
    const Pad_AchievementData* data = Data();
    if (rows)
        for (const T_base_achievement& row : *rows) {
            if (row.LARGE_TYPE == 0) continue;
            totalPoint += row.ACHIEVEMENT_VALUE;
            categoryPoint.GetOrAdd(row.LARGE_TYPE) += row.ACHIEVEMENT_VALUE;
            const Com::Message::achievementMsg* entry = data ? data->Find(row.AIM_ID) : nullptr;
            if (entry && Reached(*entry) && entry->awardstate() != 0) {
                totalGetPoint += row.ACHIEVEMENT_VALUE;
                categoryGetPoint.GetOrAdd(row.LARGE_TYPE) += row.ACHIEVEMENT_VALUE;
            }
        }
    SetText(totalValue, std::to_string(totalGetPoint) + "/" + std::to_string(totalPoint));
    // No points at all shows an empty bar.
    if (ProgressBar) ProgressBar->SetValue(totalPoint > 0 ? float(double(totalGetPoint) / double(totalPoint)) : 0.0f);
}

void Pad_Achievement::IniteSummaryPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__IniteSummaryPage_Void__Delegate", this);
    // A filled summaryValue means the titles exist. As long as it is empty, for instance because
    // no points were known yet, a later data reply tries again.
    if (summaryValue.size() > 0 || !template_summary_title || !summaryTitleParent) return;
    for (const auto& [key, points] : categoryPoint) {
        Ref<engine::GameObject> title = CloneUnder(template_summary_title, summaryTitleParent->transform());
        SetText(title->GetComponent<UILabel>(), Text("summarytitle" + std::to_string(key)));
        std::vector<Ref<UILabel>> labels = title->GetComponentsInChildren<UILabel>(true);
        // The second label found takes the numbers; a title with fewer labels is not recorded and
        // so is never updated.
        if (labels.size() >= 2) summaryValue.Set(key, labels[1]);
    }
    if (Ref<UIGrid> grid = summaryTitleParent->GetComponent<UIGrid>()) grid->Reposition();
}

void Pad_Achievement::UpdateSummaryPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateSummaryPage_Void__Delegate", this);
    // A category in which nothing is claimed has no entry in categoryGetPoint and shows 0.
    for (const auto& [key, label] : summaryValue)
        SetText(label, "(" + std::to_string(categoryGetPoint.GetOr(key, 0)) + "/" +
                           std::to_string(categoryPoint.GetOr(key, 0)) + ")");
}

void Pad_Achievement::CheckThisRedPoint(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__CheckThisRedPoint_Int32_Void__Delegate", this, id);
    std::string typekey;
    const auto* table = LoadConfigManager::AchievementContainer;
    // An id without a table row leaves typekey empty, which makes UpdateType refresh every child
    // toggle instead of one.
    if (const T_base_achievement* row = table ? table->GetAchievement(id) : nullptr)
        typekey = TypeKey(row->LARGE_TYPE, row->CATEGORY);
    UpdateType(typekey);
}

void Pad_Achievement::UpdateType(const std::string& typekey) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateType_String_Void__Delegate", this, typekey);
    Pad_AchievementData* data = Data();
    if (!data) return;
    // Must come before the CanRed calls below, because it builds the tree on first use and
    // refreshes the flags they read.
    data->CheckAllRedPoint();
    if (categoryDict && data->Red)
        for (const auto& [largeType, go] : *categoryDict)
            if (const auto* red = data->Red->Find(largeType)) ShowRed(go, kCategoryRed, red->CanRed());
    const auto* table = LoadConfigManager::AchievementContainer;
    const auto childRed = [&](const std::string& key) {
        for (const auto& [aim, entry] : data->achievementList) {
            // The same conditions as the data object's CanGet, tested here on the held entries
            // directly: unclaimed, target reached, and current in its chain.
            if (!entry || entry->awardstate() != 0 || !Reached(*entry) || !data->CheckAchivementIsShow(*entry)) continue;
            const T_base_achievement* row = table ? table->GetAchievement(aim) : nullptr;
            if (row && TypeKey(row->LARGE_TYPE, row->CATEGORY) == key) return true;
        }
        return false;
    };
    if (typekey.empty()) {
        for (const auto& [key, go] : childDict) ShowRed(go, kChildRed, childRed(key));
    } else if (const Ref<engine::GameObject>* go = childDict.Find(typekey)) {
        // childRed calls TypeKey, which rewrites the shared buffer. The copy keeps the compared
        // key stable even if typekey refers to that buffer.
        const std::string key = typekey;
        ShowRed(*go, kChildRed, childRed(key));
    }
}

// Forward is the closing direction, since every category other than the current one plays it. The
// current one flips: with a scale above 0 it closes, and at 0 it plays in reverse and opens, so a
// second click on an open category folds it.
void Pad_Achievement::UpdateCategory() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateCategory_Void__Delegate", this);
    if (!categoryDict) return;
    for (const auto& [largeType, go] : *categoryDict) {
        Ref<TweenScale> tween = go ? go->GetComponentInChildren<TweenScale>(true) : Ref<TweenScale>();
        if (!tween) continue;
        if (go->name() != currentCategory)
            tween->PlayForward();
        else if (tween->value().y > 0)
            tween->PlayForward();
        else
            tween->PlayReverse();
    }
}

// Gives the toggles in the holder's child order, which is the order InitGo made them in; a null
// category or one without a "child" holder gives an empty list.
std::vector<Ref<UIToggle>> Pad_Achievement::ChildToggles(const Ref<engine::GameObject>& category) const {
    CORV_HOTFIX_HOOK(std::vector<Ref<UIToggle>>, "__Pad_Achievement__ChildToggles_GameObject_List__Delegate", this,
                     category);
    std::vector<Ref<UIToggle>> out;
    Ref<engine::Transform> holder = category ? category->transform()->FindDeep("child") : Ref<engine::Transform>();
    if (!holder) return out;
    for (int i = 0; i < holder->childCount(); ++i)
        if (Ref<UIToggle> t = holder->GetChild(i)->gameObject()->GetComponent<UIToggle>()) out.push_back(t);
    return out;
}

void Pad_Achievement::OpenCategory(const Ref<engine::GameObject>& category) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__OpenCategory_GameObject_Void__Delegate", this, category);
    // Set before a child toggle is switched on, because OnToggleChild reads currentCategory to
    // choose the page and the rows.
    currentCategory = category->name();
    const std::vector<Ref<UIToggle>> children = ChildToggles(category);
    if (!children.empty()) {
        Ref<engine::Transform> red = category->transform()->Find("Red");
        // With the category's dot on, the first child that has a dot is selected, so the player
        // lands on something to claim; otherwise the first child is.
        if (red && red->gameObject()->activeSelf()) {
            for (const Ref<UIToggle>& t : children)
                if (RedOn(t->gameObject())) {
                    t->Set(true);
                    break;
                }
        } else {
            children.front()->Set(true);
        }
    }
    UpdateCategory();
}

void Pad_Achievement::OnClickCategory() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__OnClickCategory_Void__Delegate", this);
    // The clicked object is known only through UIButton::current, so this does nothing outside a
    // button callback.
    UIButton* button = UIButton::current;
    if (!button) return;
    OpenCategory(button->gameObject());
    PlayClick();
}

void Pad_Achievement::ClickCategory(Ref<engine::GameObject> category) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__ClickCategory_GameObject_Void__Delegate", this, category);
    if (category) OpenCategory(category);
}

void Pad_Achievement::OnToggleChild() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__OnToggleChild_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // Changing the selection also reports the toggle that goes off; only the one now on, and only
    // in the child group, may change the page.
    if (!toggle || !toggle->value() || toggle->group != kChildGroup) return;
    currentType = toggle->gameObject()->name();
    if (summaryPage) summaryPage->SetActive(false);
    if (achievementPage) achievementPage->SetActive(false);
    // Category 0 is the summary page. Both pages are hidden beforehand, so only one can be
    // visible, and UpdateAllLine relies on that visibility to decide what to refresh.
    if (currentCategory == "0") {
        if (summaryPage) summaryPage->SetActive(true);
        UpdateSummaryLine();
    } else {
        if (achievementPage) achievementPage->SetActive(true);
        // The player picked this group, so the panel must not jump on to another one.
        UpdateAchievementLine(false);
    }
    UpdateTogLab();
    PlayClick();
}

void Pad_Achievement::UpdateTogLab() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateTogLab_Void__Delegate", this);
    for (const auto& [key, go] : childDict) {
        Ref<UIToggle> t = go ? go->GetComponent<UIToggle>() : Ref<UIToggle>();
        Ref<UILabel> label = go ? go->GetComponentInChildren<UILabel>(true) : Ref<UILabel>();
        if (label) UIUtility::ChangeFontStyle(*label, t && t->value() ? "m22" : "m23");
    }
}

std::vector<const T_base_achievement*> Pad_Achievement::GetAchivementList(int32_t category, int32_t type) const {
    CORV_HOTFIX_HOOK(std::vector<const T_base_achievement*>,
                     "__Pad_Achievement__GetAchivementList_Int32_Int32_List__Delegate", this, category, type);
    std::vector<const T_base_achievement*> out;
    const auto* rows = Rows();
    const Pad_AchievementData* data = Data();
    // Without character data the level counts as 0, which hides rows with a positive LEVEL.
    const int64_t level = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0;
    if (!rows) return out;
    for (const T_base_achievement& row : *rows) {
        if (row.LARGE_TYPE != category || row.CATEGORY != type) continue;
        // A negative LEVEL means no limit. LEVEL 30 is left out at level 29 and listed from level
        // 30 on.
        if (row.LEVEL >= 0 && row.LEVEL > level) continue;
        if (row.CLIEN_TYPE != 0) {
            // A chain shows one row at a time, its current one; if the data object or the chain's
            // current row is missing, none of its rows is listed.
            const int32_t* current = data ? data->achievementTypeList.Find(row.CLIEN_TYPE) : nullptr;
            if (!current || *current != row.AIM_ID) continue;
        }
        // These pointers go into the table's own list, so they hold only as long as that list is
        // neither reloaded nor changed.
        out.push_back(&row);
    }
    return out;
}

template <class Line>
void Pad_Achievement::FillLines(const std::vector<const T_base_achievement*>& rows, const Ref<UIGrid>& grid,
                                const Ref<Line>& templ, std::vector<Ref<Line>>& pool) {
    if (!grid || !templ) return;
    // The pool only grows. With 3 lines and 5 rows, 2 are cloned; with 2 rows afterwards missing
    // is -3, nothing is cloned and the surplus lines are hidden below. The count comes from the
    // grid's children but the filling goes by the pool, so the grid should hold nothing except
    // pool lines.
    const int missing = int(rows.size()) - grid->transform()->childCount();
    for (int i = 0; i < missing; ++i) {
        Ref<engine::GameObject> go = CloneUnder(templ->gameObject(), grid->transform());
        go->SetName(std::to_string(pool.size()));
        pool.push_back(go->template GetComponent<Line>());
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i]) continue;
        pool[i]->gameObject()->SetActive(i < rows.size());
        if (i < rows.size()) pool[i]->SetData(rows[i]);
    }
}

void Pad_Achievement::UpdateSummaryLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateSummaryLine_Void__Delegate", this);
    temp = GetAchivementList(ToInt(currentCategory), ToInt(currentType));
    initTypes.clear();
    FillLines(temp, summaryParent, _template_summary_line, summary_line);
}

void Pad_Achievement::UpdateAchievementLine(bool needcheck) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateAchievementLine_Boolean_Void__Delegate", this, needcheck);
    tempAchievement = GetAchivementList(ToInt(currentCategory), ToInt(currentType));
    // Remembers the old pool size, so that the loop after FillLines sets the background depth of
    // newly cloned lines only.
    const size_t before = achievement_line.size();
    FillLines(tempAchievement, achievementParent, _template_achievement_line, achievement_line);
    for (size_t i = before; i < achievement_line.size(); ++i)
        if (achievement_line[i] && achievement_line[i]->bg) achievement_line[i]->bg->SetDepth(0);
    // SetData may have changed the sort keys, so the grid is laid out again after the lines are
    // filled.
    RePositionGrid(true);
    Ref<Pad_Achievement> self(this);
    // The scroll position is reset from a timer, after the layout above; self is tested because
    // the panel may be gone by then.
    TimerManager::Main().doOnce(200, common::Action([self] {
        if (self) self->RePositionscroll();
    }));
    if (needcheck) SwitchToNextClaimable();
}

// Looks for the next group with something to claim, starting after the current child and going
// forward without wrapping round. With category 2, child 1 selected, it tries the later children
// of 2 and then all children of the categories after it. It stays put while the shown list still
// holds a claimable row.
bool Pad_Achievement::SwitchToNextClaimable() {
    CORV_HOTFIX_HOOK(bool, "__Pad_Achievement__SwitchToNextClaimable_Boolean__Delegate", this);
    const Pad_AchievementData* data = Data();
    if (!data || !categoryDict) return false;
    for (const T_base_achievement* row : tempAchievement)
        if (data->HaveCompleteAchivement(row->AIM_ID)) return false;
    bool reached = false;
    for (const auto& [largeType, category] : *categoryDict) {
        const bool isCurrent = category && category->name() == currentCategory;
        if (!reached && !isCurrent) continue;
        // In the current category children are skipped up to and including the selected one; in
        // later categories every child counts.
        bool pastType = !isCurrent;
        for (const Ref<UIToggle>& t : ChildToggles(category)) {
            if (!pastType) {
                pastType = t->gameObject()->name() == currentType;
                continue;
            }
            bool claimable = false;
            for (const T_base_achievement* row : GetAchivementList(largeType, ToInt(t->gameObject()->name())))
                claimable = claimable || data->HaveCompleteAchivement(row->AIM_ID);
            if (!claimable) continue;
            if (isCurrent) {
                // The active toggle of the group is switched off before the new one goes on.
                // Turning t on leads to OnToggleChild, which refills the lines with needcheck
                // false, so this search does not start again from there.
                if (Ref<UIToggle> on = UIToggle::GetActiveToggle(kChildGroup)) on->Set(false);
                t->Set(true);
            } else {
                // A different category has to be opened as well, and OpenCategory then picks the
                // child by its red dot.
                ClickCategory(category);
            }
            return true;
        }
        // Set once the current category has been searched, so that the categories after it are no
        // longer skipped.
        reached = true;
    }
    return false;
}

void Pad_Achievement::UpdateAllLine(bool needcheck) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__UpdateAllLine_Boolean_Void__Delegate", this, needcheck);
    // Only the visible page is refilled; a hidden one gets its rows when OnToggleChild opens it.
    if (summaryPage && summaryPage->activeSelf()) UpdateSummaryLine();
    if (achievementPage && achievementPage->activeSelf()) UpdateAchievementLine(needcheck);
}

void Pad_Achievement::RePositionGrid(bool needsort) {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__RePositionGrid_Boolean_Void__Delegate", this, needsort);
    for (const Ref<UIGrid>& grid : {summaryParent, achievementParent})
        if (grid) grid->Reposition();
}

void Pad_Achievement::RePositionscroll() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__RePositionscroll_Void__Delegate", this);
    // The scroll view is looked for on the grid's own object, and a grid without one is passed
    // over.
    for (const Ref<UIGrid>& grid : {summaryParent, achievementParent})
        if (grid)
            if (Ref<UIScrollView> view = grid->gameObject()->GetComponent<UIScrollView>()) view->ResetPosition();
}

void Pad_Achievement::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Achievement__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
