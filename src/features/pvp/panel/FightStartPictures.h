#pragma once
// The five-second start countdown of the ladder and multi-player battle pages: the box and the
// picture shown, "ready", 3, 2, 1 and "start" a second each, then both hidden and the picture
// cleared. The page may go while it runs (the routine runs on the system behaviour); then only
// the waits go on, so the caller's last step still comes.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "uikit/UITexture.h"

namespace pvppanel {

// P has Box (object), TipTexture (texture) and SetTexture(name).
template <class P>
engine::Routine ShowFightStartPictures(engine::Ref<P> page) {
    if (page) {
        SetVisible(page->Box, true);
        SetVisible(page->TipTexture, true);
    }
    for (const char* pic : {PvpConst::PVP_TIP5, PvpConst::PVP_TIP1, PvpConst::PVP_TIP2, PvpConst::PVP_TIP3,
                            PvpConst::PVP_TIP4}) {
        if (page) page->SetTexture(pic);
        co_await engine::WaitForSeconds{1.f};
    }
    if (page) {
        SetVisible(page->Box, false);
        if (page->TipTexture) {
            page->TipTexture->SetMainTexture(nullptr);
            SetVisible(page->TipTexture, false);
        }
    }
}

}  // namespace pvppanel
