/*
 * Fills the rows of a wrap list from PvpData: Start registers the callback, and the list then
 * hands DragItem a row together with the index it now stands for.
 */
#include "features/pvp/panel/PvpRankWrap.h"

#include <cstdlib>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvoRankLog.h"
#include "hotfix/Hook.h"
#include "uikit/UIWrapContent.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(PvpRankWrap, engine::Behaviour, Field("Warp", &PvpRankWrap::Warp));

void PvpRankWrap::Start() {
    CORV_HOTFIX_HOOK(void, "__PvpRankWrap__Start_Void__Delegate", this);
    if (!Warp) return;
    // The callback is stored in the list, so it holds a Ref and tests it before calling back into
    // this component.
    Ref<PvpRankWrap> self(this);
    Warp->onInitializeItem = [self](Ref<engine::GameObject> go, int wrapIndex, int realIndex) {
        if (self) self->DragItem(go, wrapIndex, realIndex);
    };
}

void PvpRankWrap::Update() { CORV_HOTFIX_HOOK(void, "__PvpRankWrap__Update_Void__Delegate", this); }

void PvpRankWrap::DragItem(Ref<engine::GameObject> go, int wrapIndex, int realIndex) {
    CORV_HOTFIX_HOOK(void, "__PvpRankWrap__DragItem_GameObject_Int32_Int32_Void__Delegate", this, go, wrapIndex,
                     realIndex);
    const PvpData& pvp = PvpData::Instance();
    if (!go || !pvp.PlayerPvpRank || !pvp.PlayerPvpRank->RankList) return;
    const std::vector<PlayerArena>& rows = *pvp.PlayerPvpRank->RankList;
    // With 10 entries, realIndex -9 reads the last one, while -10 returns before the row is
    // touched.
    const size_t n = size_t(std::abs(realIndex));
    if (n >= rows.size()) return;
    if (Ref<PvoRankLog> row = go->GetComponent<PvoRankLog>()) row->SetInfo(&rows[n]);
}
