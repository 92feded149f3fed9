/*
 * Turns the panel's plain page reference into the shop interface by a run-time cast, logging an
 * empty field and a wrong page type separately.
 */
#include "features/pvp/panel/PvpShopCalls.h"

#include "engine/Log.h"
#include "ui/PageBase.h"

PvpShopCalls* PvpShopOf(const engine::Ref<PageBase>& page, const char* wantedBy) {
    if (!page) {
        engine::LogErrorF("{}: the PvP panel has no shop page; left out", wantedBy);
        return nullptr;
    }
    auto* calls = dynamic_cast<PvpShopCalls*>(page.get());
    if (!calls) engine::LogErrorF("{}: the PvP shop page does not take the shop calls; left out", wantedBy);
    return calls;
}
