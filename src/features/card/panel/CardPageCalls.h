#pragma once
#include "hotfix/Hook.h"
// What the card panel calls on its collection and ability pages. Each page is a component of
// the panel's template that also derives from this, so the panel reaches every page through
// one cast and needs none of the pages' headers.
struct CardPageCalls {
    virtual ~CardPageCalls() = default;
    // Redraws the page from the card data.
    virtual void UpdateData() = 0;
    // The red dots of the page's own tabs (the collection pages have them).
    virtual void UpdateUpTogRed() { CORV_HOTFIX_HOOK(void, "__CardPageCalls__UpdateUpTogRed_Void__Delegate", this); }
    // Resources prepared before each opening of the panel (the equipment page pre-creates
    // its cells there).
    virtual void InitResource() { CORV_HOTFIX_HOOK(void, "__CardPageCalls__InitResource_Void__Delegate", this); }
};
