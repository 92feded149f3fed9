#pragma once
// The card panel (template "Pad_Card"). So far: its card-equipment page preparing its
// resources before the panel's own.
#include "engine/object/Ref.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class PageBase;

class Pad_Card : public PadBase, public CardResourceCalls {
public:
    // The card-equipment page's own resource set-up, when the panel has that page.
    void InitResource() override;

    // The card-equipment page (template-set; may be missing).
    engine::Ref<PageBase> cardEquipPage;
    int initResourceCount = 0;
};
