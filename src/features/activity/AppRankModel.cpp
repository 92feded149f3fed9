/*
 * Orders one ranking's rows and answers lookups by rank number over two public lists that the
 * owner fills. Both lookups scan from the front and return pointers into those vectors, so a
 * result must not be kept once its list is refilled or sorted.
 */
#include "features/activity/AppRankModel.h"

#include <algorithm>

#include "hotfix/Hook.h"

AppRankModel::AppRankModel() = default;

AppRankModel::~AppRankModel() {
    Awd.clear();
    Rank.clear();
}

void AppRankModel::RankSort() {
    CORV_HOTFIX_HOOK(void, "__AppRankModel__RankSort_Void__Delegate", this);
    std::sort(Rank.begin(), Rank.end(),
              [](const Com::Message::AppRankMsg& a, const Com::Message::AppRankMsg& b) { return a.idx() < b.idx(); });
}

const Com::Message::AppRankAwdMsg* AppRankModel::GetAppRankAwd(int32_t index) const {
    CORV_HOTFIX_HOOK(const Com::Message::AppRankAwdMsg*, "__AppRankModel__GetAppRankAwd_Int32_AppRankAwdMsg__Delegate",
                     this, index);
    // Both ends are inclusive, so a band from 4 to 10 covers 4 and 10.
    for (const Com::Message::AppRankAwdMsg& a : Awd)
        if (a.startidx() <= index && index <= a.endidx()) return &a;
    return nullptr;
}

const Com::Message::AppRankMsg* AppRankModel::GetAppRankInfo(int32_t index) const {
    CORV_HOTFIX_HOOK(const Com::Message::AppRankMsg*, "__AppRankModel__GetAppRankInfo_Int32_AppRankMsg__Delegate", this,
                     index);
    for (const Com::Message::AppRankMsg& r : Rank)
        if (r.idx() == index) return &r;
    return nullptr;
}
