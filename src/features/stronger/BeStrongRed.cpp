/*
 * Tracks growth entries through weak pointers in RedList and collects the active ones as owning
 * pointers in ShowList. Check() is asked afresh on each query, so no activity result is cached.
 */
#include "features/stronger/BeStrongRed.h"

#include <algorithm>

#include "hotfix/Hook.h"

void BeStrongRed::AddList(const std::shared_ptr<IStrong>& strongRed) {
    CORV_HOTFIX_HOOK(void, "__BeStrongRed__AddList_IStrong_Void__Delegate", this, strongRed);
    if (!strongRed) return;
    // An entry only the shown list still holds belongs to a feature that is gone.
    std::erase_if(ShowList, [](const std::shared_ptr<IStrong>& s) { return s.use_count() == 1; });
    // Must follow the ShowList pass: dropping the last owner there is what makes the weak pointer
    // expire here. Otherwise the dead entry would still lock below and block its replacement with
    // the same sort index.
    std::erase_if(RedList, [](const std::weak_ptr<IStrong>& w) { return w.expired(); });
    const int32_t index = strongRed->GetSortIndex();
    for (const auto& w : RedList)
        if (auto s = w.lock(); s && s->GetSortIndex() == index) return;
    RedList.push_back(strongRed);
}

bool BeStrongRed::CheckCanShow() {
    CORV_HOTFIX_HOOK(bool, "__BeStrongRed__CheckCanShow_Boolean__Delegate", this);
    for (const auto& w : RedList)
        if (auto s = w.lock(); s && s->Check()) return true;
    return false;
}

const std::vector<std::shared_ptr<IStrong>>& BeStrongRed::GetShowList() {
    CORV_HOTFIX_HOOK(const std::vector<std::shared_ptr<IStrong>>&, "__BeStrongRed__GetShowList_List__Delegate", this);
    ShowList.clear();
    for (const auto& w : RedList)
        if (auto s = w.lock(); s && s->Check()) ShowList.push_back(std::move(s));
    // Indexes 30, 10, 10 become 10, 10, 30, the two tens keeping their RedList order.
    std::stable_sort(ShowList.begin(), ShowList.end(),
                     [](const auto& a, const auto& b) { return a->GetSortIndex() < b->GetSortIndex(); });
    return ShowList;
}

void BeStrongRed::Clear() {
    CORV_HOTFIX_HOOK(void, "__BeStrongRed__Clear_Void__Delegate", this);
    RedList.clear();
    ShowList.clear();
}

size_t BeStrongRed::Count() const {
    CORV_HOTFIX_HOOK(size_t, "__BeStrongRed__Count_Int32__Delegate", this);
    // Expired entries stay in RedList until AddList or Clear, so its size could be too high.
    return size_t(std::count_if(RedList.begin(), RedList.end(), [](const auto& w) { return !w.expired(); }));
}
