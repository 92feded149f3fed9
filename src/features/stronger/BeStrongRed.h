#pragma once
// The role's be-stronger list: one entry per growth feature, registered from the feature's own
// red-dot check. The list holds its entries weakly: a feature data object renewed at logout
// leaves no dangling entry, and its new entry takes the place of the dead one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/stronger/IStrong.h"
#include "features/stronger/StrongBase.h"
#include "hotfix/Hook.h"

class BeStrongRed {
public:
    // Appends the entry unless a living entry with the same sort index is listed.
    void AddList(const std::shared_ptr<IStrong>& strongRed);
    // Some listed entry, in registration order, is active.
    bool CheckCanShow();
    // The active entries, by sort index (lowest first; registration order among equals): ShowList,
    // rebuilt on each call, so every caller holds the same list.
    const std::vector<std::shared_ptr<IStrong>>& GetShowList();
    // Empties the list and the shown list.
    void Clear();
    // Living entries listed.
    size_t Count() const;
    void Reset() {
        CORV_HOTFIX_HOOK(void, "__BeStrongRed__Reset_Void__Delegate", this);
        Clear();
    }

    // Whether the entry of that id (decimal text) is enabled for the role (the role home sets
    // it; unset, no entry that asks is enabled).
    static inline std::function<bool(const std::string& idStr)> CheckStrongLimit;

    std::vector<std::weak_ptr<IStrong>> RedList;
    // What the last GetShowList found active, until the next call, Clear, or (for an entry whose
    // feature is gone) the next AddList.
    std::vector<std::shared_ptr<IStrong>> ShowList;
};
