#include "features/stronger/BeStrongRed.h"

#include <algorithm>

#include "hotfix/Hook.h"

void BeStrongRed::AddList(const std::shared_ptr<IStrong>& strongRed) {
    CORV_HOTFIX_HOOK(void, "__BeStrongRed__AddList_IStrong_Void__Delegate", this, strongRed);
    if (!strongRed) return;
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

std::vector<std::shared_ptr<IStrong>> BeStrongRed::GetShowList() {
    std::vector<std::shared_ptr<IStrong>> shown;
    for (const auto& w : RedList)
        if (auto s = w.lock(); s && s->Check()) shown.push_back(std::move(s));
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->GetSortIndex() < b->GetSortIndex(); });
    return shown;
}

void BeStrongRed::Clear() { RedList.clear(); }

size_t BeStrongRed::Count() const {
    return size_t(std::count_if(RedList.begin(), RedList.end(), [](const auto& w) { return !w.expired(); }));
}
