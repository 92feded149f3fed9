#pragma once
// The strengthen and inlay pages of the forging panel are built beside the panel in files of
// their own; until both are in the tree the panel builds without them and their calls do
// nothing. With them, the panel takes them from its template fields or, when those are not set,
// from its page objects (ChildPanel 1 and 2).
#if __has_include("features/equip/forge/StrengthenPanle.h")
#include "features/equip/forge/StrengthenPanle.h"
#define FORGE_HAS_STRENGTHEN_PAGE 1
#define FORGE_STRENGTHEN_CALL(call)              \
    do {                                         \
        if (StrengthenClass) StrengthenClass->call; \
    } while (0)
#define FORGE_STRENGTHEN_FIELD(Cls) engine::Field("StrengthenClass", &Cls::StrengthenClass),
#else
#define FORGE_HAS_STRENGTHEN_PAGE 0
#define FORGE_STRENGTHEN_CALL(call) \
    do {                            \
    } while (0)
#define FORGE_STRENGTHEN_FIELD(Cls)
#endif

#if __has_include("features/equip/forge/InlayPanle.h")
#include "features/equip/forge/InlayPanle.h"
#define FORGE_HAS_INLAY_PAGE 1
#define FORGE_INLAY_CALL(call)          \
    do {                                \
        if (InlayClass) InlayClass->call; \
    } while (0)
#define FORGE_INLAY_FIELD(Cls) engine::Field("InlayClass", &Cls::InlayClass),
#else
#define FORGE_HAS_INLAY_PAGE 0
#define FORGE_INLAY_CALL(call) \
    do {                       \
    } while (0)
#define FORGE_INLAY_FIELD(Cls)
#endif

#define FORGE_PAGE_FIELDS(Cls) FORGE_STRENGTHEN_FIELD(Cls) FORGE_INLAY_FIELD(Cls)

// Inside a Pad_BuildEquip member: the two pages from the page objects when the template left
// their fields empty.
#if FORGE_HAS_STRENGTHEN_PAGE
#define FORGE_STRENGTHEN_FROM_CHILD_PANEL()                                             \
    if (!StrengthenClass && ChildPanel.size() > 1 && ChildPanel[1])                     \
    StrengthenClass = ChildPanel[1]->GetComponent<StrengthenPanle>()
#else
#define FORGE_STRENGTHEN_FROM_CHILD_PANEL() (void)0
#endif
#if FORGE_HAS_INLAY_PAGE
#define FORGE_INLAY_FROM_CHILD_PANEL() \
    if (!InlayClass && ChildPanel.size() > 2 && ChildPanel[2]) InlayClass = ChildPanel[2]->GetComponent<InlayPanle>()
#else
#define FORGE_INLAY_FROM_CHILD_PANEL() (void)0
#endif
#define FORGE_PAGES_FROM_CHILD_PANELS()    \
    do {                                   \
        FORGE_STRENGTHEN_FROM_CHILD_PANEL(); \
        FORGE_INLAY_FROM_CHILD_PANEL();      \
    } while (0)
