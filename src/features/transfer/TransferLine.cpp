/*
 * Draws one connecting line from two sprites: a base sprite whose image depends on career and lit
 * state, and an effect sprite that is switched on only while lit. SetData stores the start star
 * and the sizes, then draws; the reveal animation later redraws through the same Draw without
 * touching the stored data.
 */
#include "features/transfer/TransferLine.h"

#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/TranferStarData.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_TransferData.h"
#include "features/transfer/TransferStarLooks.h"
#include "hotfix/Hook.h"
#include "uikit/UISprite.h"

CORV_TYPE(TransferLine, engine::Behaviour, engine::Field("StarLine", &TransferLine::StarLine),
          engine::Field("LineEffect", &TransferLine::LineEffect));

void TransferLine::Awake() {
    CORV_HOTFIX_HOOK(void, "__TransferLine__Awake_Void__Delegate", this);
    CacheExtralTransforms.clear();
    // try_emplace keeps the first entry of a name, so a later duplicate in ExtralTransforms is
    // ignored.
    for (const CacheExtralTransform& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

int32_t TransferLine::StarLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__TransferLine__StarLevel_Int32__Delegate", this);
    return nowStarData && nowStarData->base_transfer_star ? nowStarData->base_transfer_star->STAR_LEVEL : 0;
}

void TransferLine::SetData(std::shared_ptr<TranferStarData> data, int lineWidth, bool bOpen) {
    CORV_HOTFIX_HOOK(void, "__TransferLine__SetData_TranferStarData_Int32_Boolean_Void__Delegate", this, data, lineWidth,
                     bOpen);
    nowStarData = std::move(data);
    _bOpen = bOpen;
    // Cleared first because the lookup below may find no row, no data object or no list; the
    // previous star's levels would otherwise stay behind when a line is reused.
    ServerStarData.clear();
    const T_base_transfer_star* row = nowStarData ? nowStarData->base_transfer_star : nullptr;
    if (const Pad_TransferData* td = row ? Pad_TransferData::Get() : nullptr)
        if (const std::vector<int32_t>* lit = td->GetServerStarData(row->ZZ_LEVEL, row->STAR_ORDER_LEVEL))
            ServerStarData = *lit;
    if (StarLine) StarLine->SetWidth(lineWidth);
    if (LineEffect) LineEffect->SetWidth(lineWidth);
    Draw(bOpen);
}

// Changes only what is drawn: _bOpen keeps the value given to SetData, so BOpen() can differ from
// the picture while the animation runs.
void TransferLine::SetAnimationLineShow(bool show) {
    CORV_HOTFIX_HOOK(void, "__TransferLine__SetAnimationLineShow_Boolean_Void__Delegate", this, show);
    if (!nowStarData) return;
    Draw(show);
}

void TransferLine::Draw(bool lit) {
    CORV_HOTFIX_HOOK(void, "__TransferLine__Draw_Boolean_Void__Delegate", this, lit);
    const T_base_transfer_star* row = nowStarData ? nowStarData->base_transfer_star : nullptr;
    // Without a star row the line is still drawn, with career 0 passed to the looks.
    const int32_t career = row ? row->CAREER : 0;
    if (LineEffect) {
        LineEffect->gameObject()->SetActive(lit);
        LineEffect->SetColor(TransferStarLooks::Glow(career));
    }
    if (StarLine) StarLine->SetSpriteName(TransferStarLooks::Line(career, lit));
}
