/*
 * Builds item cells at run time by copying a template object under a parent and handing back the
 * cell component of each copy. The instance methods check the template once, work out local
 * positions and pass them to one shared helper that does the copying and placing. The static
 * variant copies a cell the caller supplies, so it needs neither the factory nor its template.
 * Lists come back in placement order, and a count of zero or less gives an empty list.
 */
#include "items/GuiBagItemTools.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"

CORV_TYPE(GuiBagItemTools, engine::Behaviour, engine::Field("guiBagItem", &GuiBagItemTools::guiBagItem));

// A null parent gives an empty ref without a log. The callers test only the template, so with a
// null parent the list methods still return their full count, made up of empty refs.
engine::Ref<GuiBagItem> GuiBagItemTools::Make(const engine::Ref<engine::Transform>& parent, engine::Vector3 at) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__GuiBagItemTools__Make_Object_Object_GuiBagItem__Delegate", this,
                     parent, at);
    if (!guiBagItem || !parent) return {};
    auto copy = engine::Instantiate(guiBagItem, parent);
    copy->SetActive(true);  // the factory keeps its template hidden
    copy->transform()->SetLocalPosition(at);
    // Position and scale are local and set after parenting, so the scale stored on the template
    // does not carry over to the copy.
    copy->transform()->SetLocalScale(engine::Vector3::one());
    return copy->GetComponent<GuiBagItem>();
}

namespace {
// Asking before the preload has set the template makes nothing: one logged error per call.
bool HaveTemplate(const engine::Ref<engine::GameObject>& tpl) {
    if (!tpl) engine::LogError("item cells not made: no bag-item template");
    return bool(tpl);
}
}  // namespace

engine::Ref<GuiBagItem> GuiBagItemTools::CreateGuiBagItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__GuiBagItemTools__CreateGuiBagItem_Transform_GuiBagItem__Delegate", this,
                     parent);
    if (!HaveTemplate(guiBagItem)) return {};
    return Make(parent, engine::Vector3::zero());
}

std::vector<engine::Ref<GuiBagItem>> GuiBagItemTools::CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column,
                                                                        float width) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<GuiBagItem>>,
                     "__GuiBagItemTools__CreateGuiBagItems_Transform_Int32_Single_List__Delegate", this, tf, column,
                     width);
    std::vector<engine::Ref<GuiBagItem>> out;
    // The count is tested first, so asking for no cells logs nothing even when the template is
    // unset.
    if (column <= 0 || !HaveTemplate(guiBagItem)) return out;
    out.reserve(size_t(column));
    for (int i = 0; i < column; ++i) out.push_back(Make(tf, {float(i) * width, 0.0f, 0.0f}));
    return out;
}

std::vector<engine::Ref<GuiBagItem>> GuiBagItemTools::CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column,
                                                                        float width, BagItemDiret direct,
                                                                        BagItemStartingPoint pivot,
                                                                        engine::Vector3 vec3Offset) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<GuiBagItem>>,
                     "__GuiBagItemTools__CreateGuiBagItems_Transform_Int32_Single_BagItemDiret_BagItemStartingPoint_"
                     "Vector3_List__Delegate",
                     this, tf, column, width, direct, pivot, vec3Offset);
    std::vector<engine::Ref<GuiBagItem>> out;
    if (column <= 0 || !HaveTemplate(guiBagItem)) return out;
    float start = 0.0f;
    // The pivot says which way the line extends from the origin, not which cell comes first. With
    // 3 cells of width 100, center starts at -100 (-100, 0, 100), left and up at -200 (-200, -100,
    // 0), right and down at 0 (0, 100, 200).
    switch (pivot) {
        case BagItemStartingPoint::center: start = -float(column - 1) * width * 0.5f; break;
        case BagItemStartingPoint::left:
        case BagItemStartingPoint::up: start = -float(column - 1) * width; break;
        default: break;
    }
    out.reserve(size_t(column));
    for (int i = 0; i < column; ++i) {
        const float t = start + float(i) * width;
        // The vertical case negates t so that a higher index sits lower. For 3 cells of width 100,
        // up gives y 200, 100, 0 and down gives 0, -100, -200. Here width is the vertical step.
        const engine::Vector3 at = direct == BagItemDiret::horizontal ? engine::Vector3(t, 0.0f, 0.0f)
                                                                       : engine::Vector3(0.0f, -t, 0.0f);
        out.push_back(Make(tf, at + vec3Offset));
    }
    return out;
}

std::vector<engine::Ref<GuiBagItem>> GuiBagItemTools::CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column,
                                                                        float width, int row, float height) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<GuiBagItem>>,
                     "__GuiBagItemTools__CreateGuiBagItems_Transform_Int32_Single_Int32_Single_List__Delegate", this,
                     tf, column, width, row, height);
    std::vector<engine::Ref<GuiBagItem>> out;
    if (column <= 0 || row <= 0 || !HaveTemplate(guiBagItem)) return out;
    // Both factors are widened before multiplying, so the product is not computed in int; the
    // guard above keeps negatives out of the casts.
    out.reserve(size_t(column) * size_t(row));
    // Cells are added row by row. With 4 columns, width 80 and height 90, row 1 column 2 is index
    // 6 at (160, -90, 0).
    for (int r = 0; r < row; ++r)
        for (int c = 0; c < column; ++c) out.push_back(Make(tf, {float(c) * width, -float(r) * height, 0.0f}));
    return out;
}

std::vector<engine::Ref<GuiBagItem>> GuiBagItemTools::CreateFrom(engine::Ref<GuiBagItem> templateBg,
                                                                 engine::Ref<engine::Transform> tf, int column,
                                                                 float width) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<GuiBagItem>>,
                     "__GuiBagItemTools__CreateFrom_GuiBagItem_Object_Int32_Single_List__Delegate", nullptr, templateBg,
                     tf, column, width);
    std::vector<engine::Ref<GuiBagItem>> out;
    // Unlike the factory methods, a missing source or parent gives an empty list with no log.
    if (!templateBg || !tf || column <= 0) return out;
    out.reserve(size_t(column));
    for (int i = 0; i < column; ++i) {
        // The cell's whole object is copied, and its active state is not set here, unlike in Make.
        auto copy = engine::Instantiate(templateBg->gameObject(), tf);
        copy->transform()->SetLocalPosition({float(i) * width, 0, 0});
        copy->transform()->SetLocalScale(engine::Vector3::one());
        out.push_back(copy->GetComponent<GuiBagItem>());
    }
    return out;
}
