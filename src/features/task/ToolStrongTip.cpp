/*
 * Lists the current growth suggestions as buttons. A show fetches the list, then SetBtn prepares
 * the buttons, SetBg sizes the background and SetData writes names and click handlers. SetBtn must
 * run before SetData, which works on the Btns it collects. Buttons stay in the grid between shows
 * and are reused.
 */
#include "features/task/ToolStrongTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/MissionData.h"
#include "features/stronger/BeStrongRed.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using engine::Field;
using S = ToolStrongTip;
CORV_TYPE(ToolStrongTip, engine::Behaviour, Field("Father", &S::Father), Field("BtnObj", &S::BtnObj),
          Field("Grid", &S::Grid), Field("Bg", &S::Bg), Field("ScrollView", &S::ScrollView),
          Field("TestCount", &S::TestCount), engine::Method("Test", &S::Test));

void ToolStrongTip::ShowStrongTip(bool show) {
    CORV_HOTFIX_HOOK(void, "__ToolStrongTip__ShowStrongTip_Boolean_Void__Delegate", this, show);
    gameObject()->SetActive(show);
    if (!show) return;
    // While no provider is set the list is empty, and the tip opens with no active button.
    const std::vector<std::shared_ptr<IStrong>> list =
        MissionLinks::StrongShowList ? MissionLinks::StrongShowList() : std::vector<std::shared_ptr<IStrong>>{};
    SetBtn(int32_t(list.size()));
    SetBg(int32_t(list.size()));
    SetData(&list);
}

void ToolStrongTip::SetBtn(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__ToolStrongTip__SetBtn_Int32_Void__Delegate", this, count);
    if (!Grid) return;
    engine::Ref<engine::Transform> parent = Grid->transform();
    // Buttons are generated only when the grid has too few, and surplus ones are switched off.
    // With 5 children and a count of 2, children 0 and 1 are active and 2 to 4 are not.
    if (parent->childCount() < count) UIUtility::GeneratePrefab(count, BtnObj, parent, Grid.get(), true);
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i < count);
    // The grid may hold more buttons than there are suggestions, so SetData stops at the shorter
    // of the two lists.
    Btns = Grid->gameObject()->GetComponentsInChildren<UIButton>(true);
    if (count > kShownRows && ScrollView) ScrollView->SetDragAmount(0.1f, 0, false);
}

void ToolStrongTip::SetBg(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__ToolStrongTip__SetBg_Int32_Void__Delegate", this, count);
    // Two suggestions give 2 * 70 + 28 = 168 and three give 238. From four on the height stays at
    // 263 and the list scrolls.
    if (Bg) Bg->SetHeight(count > kShownRows ? kBgMax : count * kRowHeight + kBgEdge);
}

void ToolStrongTip::SetData(const std::vector<std::shared_ptr<IStrong>>* list) {
    CORV_HOTFIX_HOOK(void, "__ToolStrongTip__SetData_List_Void__Delegate", this, list);
    if (list) {
        engine::Ref<UIToolTipManager> father = Father;
        for (size_t i = 0; i < Btns.size() && i < list->size(); ++i) {
            const engine::Ref<UIButton>& btn = Btns[i];
            const std::shared_ptr<IStrong>& strong = (*list)[i];
            if (!btn || !strong) continue;
            engine::Ref<engine::Transform> t = btn->transform();
            if (t->childCount() > 0)
                if (auto label = t->GetChild(0)->gameObject()->GetComponent<UILabel>()) label->SetText(strong->GetBtnName());
            // Reused buttons still carry the handlers of the last show; without the clear, one tap
            // would run the old link as well.
            btn->onClick.clear();
            // Weakly: a suggestion's data object renewed at logout is not kept alive by a button.
            btn->onClick.emplace_back([weak = std::weak_ptr<IStrong>(strong)] {
                if (auto s = weak.lock()) s->LinkFun();
            });
            // Added second, after the link handler. The tips layer is told of the tap even if the
            // suggestion has expired.
            btn->onClick.emplace_back([father] {
                if (father) father->OnClick();
            });
        }
    }
    if (Grid) Grid->Reposition();
}

// Lays out TestCount rows without SetData, so labels and click handlers stay as they were.
void ToolStrongTip::Test() {
    CORV_HOTFIX_HOOK(void, "__ToolStrongTip__Test_Void__Delegate", this);
    SetBtn(TestCount);
    SetBg(TestCount);
}
