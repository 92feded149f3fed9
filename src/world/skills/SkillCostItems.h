#pragma once
// A skill level's item cost: pooled bag items shared by a record and its display copies, given
// back to the pool when the last holder goes.
#include <memory>
#include <optional>
#include <vector>
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

class SkillCostItems {
public:
    SkillCostItems() = default;
    // Takes the items over; none stays none.
    SkillCostItems& operator=(std::optional<std::vector<BagItemPtr>> items);

    explicit operator bool() const { return items_ != nullptr; }
    const std::vector<BagItemPtr>& operator*() const { return *items_; }
    const std::vector<BagItemPtr>* operator->() const { return items_.get(); }
    const std::vector<BagItemPtr>* get() const {
        CORV_HOTFIX_HOOK(const std::vector<BagItemPtr>*, "__SkillCostItems__get_List__Delegate", this);
        return items_.get();
    }
    bool empty() const {
        CORV_HOTFIX_HOOK(bool, "__SkillCostItems__empty_Boolean__Delegate", this);
        return !items_ || items_->empty();
    }
    void reset() {
        CORV_HOTFIX_HOOK(void, "__SkillCostItems__reset_Void__Delegate", this);
        items_.reset();
    }

private:
    std::shared_ptr<const std::vector<BagItemPtr>> items_;
};
