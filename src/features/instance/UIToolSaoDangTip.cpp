/*
 * Builds a list of reward rows, scrolls it by itself and runs a stored action when the user closes
 * it. ShowAwardItemWindow copies the awards, grows a pool of rows cloned from tempItem through
 * CreateItem, fills the ones it needs and starts a position tween on the grid. The grid's
 * children, award_items and CacheAwards are matched by index. ShowAwardItemWindow does not
 * activate the tip's own object, so Show(true) is a separate call. OnClickClose rewinds the view,
 * stops the tween, hides the tip and only then runs the action.
 */
#include "features/instance/UIToolSaoDangTip.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/ItemsPanle.h"
#include "features/instance/SaoDangData.h"
#include "hotfix/Hook.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

using engine::Field;
using engine::Method;
CORV_TYPE(UIToolSaoDangTip, engine::Behaviour, Field("buttonLab", &UIToolSaoDangTip::buttonLab),
          Field("tempItem", &UIToolSaoDangTip::tempItem), Field("award_items_parent", &UIToolSaoDangTip::award_items_parent),
          Field("items_Grid", &UIToolSaoDangTip::items_Grid), Method("OnClickClose", &UIToolSaoDangTip::OnClickClose));

namespace {
// Each row scrolls through the view in 0.8 s, 200 units high.
constexpr float kRowHeight = 200.0f, kRowSeconds = 0.8f;
}  // namespace

void UIToolSaoDangTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolSaoDangTip__Awake_Void__Delegate", this);
    if (buttonLab) buttonLab->SetText(common::GameTexts::Language("common", "confirm"));
    // The template row serves only as the source for clones; ShowAwardItemWindow activates the
    // clones it fills.
    if (tempItem) tempItem->gameObject()->SetActive(false);
}

engine::Ref<ItemsPanle> UIToolSaoDangTip::CreateItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<ItemsPanle>, "__UIToolSaoDangTip__CreateItem_Transform_ItemsPanle__Delegate", this,
                     parent);
    if (!tempItem || !parent) return {};
    engine::Ref<engine::GameObject> go = engine::Instantiate(tempItem->gameObject(), parent);
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale({1, 1, 1});
    return go->GetComponent<ItemsPanle>();
}

void UIToolSaoDangTip::ShowAwardItemWindow(const std::vector<SaoDangData>* awards, std::function<void()> closeAc) {
    CORV_HOTFIX_HOOK(void, "__UIToolSaoDangTip__ShowAwardItemWindow_List_Action_Void__Delegate", this, awards,
                     closeAc);
    if (!awards) {
        CacheAwards.clear();
        return;
    }
    CacheAwards = *awards;
    if (!items_Grid) return;
    engine::Ref<engine::Transform> grid = items_Grid->transform();
    // Rows are kept between openings and only the shortfall is created: with 3 children and 5
    // awards, two are added.
    while (CacheAwards.size() > size_t(grid->childCount())) {
        engine::Ref<ItemsPanle> row = CreateItem(grid);
        // Without a template no child is ever added, so the loop condition would stay true
        // forever.
        if (!row) break;
        award_items.push_back(row);
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = grid->GetChild(i)->gameObject();
        // Hiding first means that rows left over from a longer list stay hidden when the continue
        // below skips them.
        child->SetActive(false);
        if (size_t(i) >= CacheAwards.size() || size_t(i) >= award_items.size()) continue;
        const SaoDangData& run = CacheAwards[size_t(i)];
        award_items[size_t(i)]->ShowDropAwardItem(&run.dropItems, run.exp, run.gold, i);
        award_items[size_t(i)]->ShowFanPaiAwardItem(&run.fanPaiItems);
        child->SetActive(true);
    }
    grid->SetLocalPosition({0, 0, 0});
    if (auto view = award_items_parent ? award_items_parent->gameObject()->GetComponent<UIScrollView>()
                                       : engine::Ref<UIScrollView>())
        view->SetDragAmount(0, 0, false);
    items_Grid->Reposition();
    items_Grid->SetRepositionNow(true);  // again once the rows shown now have settled
    const float n = float(CacheAwards.size());
    // Duration and distance both grow with the row count, which keeps the speed constant: 3 awards
    // give 2.4 s and a target y of 600. The grid was put back at the origin above.
    tweenPos = TweenPosition::Begin(grid->gameObject(), kRowSeconds * n, {0, kRowHeight * n, 0});
    if (closeAc) OnPanelCloseAc = std::move(closeAc);
}

void UIToolSaoDangTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolSaoDangTip__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

void UIToolSaoDangTip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolSaoDangTip__OnClickClose_Void__Delegate", this);
    if (items_Grid) items_Grid->transform()->SetLocalPosition({0, 0, 0});
    if (auto view = award_items_parent ? award_items_parent->gameObject()->GetComponent<UIScrollView>()
                                       : engine::Ref<UIScrollView>())
        view->ResetPosition();
    // A tween still running would go on moving the grid after the reset above.
    if (tweenPos) {
        tweenPos->SetEnabled(false);
        tweenPos->from = {0, 0, 0};
    }
    Show(false);
    // The action is taken out of the member before it runs, so it runs once, and a new action it
    // stores by reopening the tip is not wiped afterwards.
    std::function<void()> ac = std::move(OnPanelCloseAc);
    OnPanelCloseAc = nullptr;
    if (ac) ac();
}
