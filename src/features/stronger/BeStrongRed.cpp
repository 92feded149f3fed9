#include "features/stronger/BeStrongRed.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "ui/PadHost.h"

bool StrongBase::Check() {
    return std::any_of(flags_.begin(), flags_.end(), [](const auto& f) { return f.second; });
}

void StrongBase::Add(StrongEnum enumName, bool show) {
    auto it = flags_.find(enumName);
    if (it == flags_.end())
        flags_.emplace(enumName, show);
    else if (show)
        it->second = true;
}

bool StrongBase::Get(StrongEnum enumName) const {
    auto it = flags_.find(enumName);
    return it != flags_.end() && it->second;
}

void BeStrongRed::AddList(const std::shared_ptr<IStrong>& strongRed) {
    if (!strongRed) return;
    std::erase_if(RedList, [](const std::weak_ptr<IStrong>& w) { return w.expired(); });
    for (const auto& w : RedList)
        if (auto s = w.lock(); s && s->GetSortIndex() == strongRed->GetSortIndex()) return;
    RedList.push_back(strongRed);
}

bool BeStrongRed::CheckCanShow() {
    for (const auto& w : RedList)
        if (auto s = w.lock(); s && s->IsWork() && s->Check()) return true;
    return false;
}

std::vector<std::shared_ptr<IStrong>> BeStrongRed::GetShowList() {
    std::vector<std::shared_ptr<IStrong>> out;
    for (const auto& w : RedList)
        if (auto s = w.lock(); s && s->IsWork() && s->Check()) out.push_back(s);
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->GetSortIndex() < b->GetSortIndex(); });
    return out;
}

size_t BeStrongRed::Count() const {
    return size_t(std::count_if(RedList.begin(), RedList.end(), [](const auto& w) { return !w.expired(); }));
}

std::string StrongEquip::GetBtnName() { return common::GameTexts::Language("StrongBtnName", "1"); }

std::string StrongEquip::Link() const {
    if (Get(StrongEnum::UPLEVEL_EQUIP)) return "openui_buildequip_0";
    if (Get(StrongEnum::STRENGTN_EQUIP)) return "openui_buildequip_1";
    if (Get(StrongEnum::INLAY_EQUIP)) return "openui_buildequip_2";
    if (Get(StrongEnum::LIANHUA_EQUIP)) return "openui_buildequip_3";
    return "openui_buildequip";
}

void StrongEquip::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun(Link(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

bool StrongTail::IsWork() {
    return BeStrongRed::CheckStrongLimit && BeStrongRed::CheckStrongLimit(std::to_string(kSortIndex));
}

std::string StrongTail::GetBtnName() { return common::GameTexts::Language("StrongBtnName", std::to_string(kSortIndex)); }

void StrongTail::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun("openui_tail", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

bool StrongTrasnform::IsWork() {
    return BeStrongRed::CheckStrongLimit && BeStrongRed::CheckStrongLimit(std::to_string(kSortIndex));
}

std::string StrongTrasnform::GetBtnName() {
    const bool upper = Get(StrongEnum::UPSTAR_TRANSFROM) || Get(StrongEnum::UPGRADE_TRANSFROM);
    return common::GameTexts::Language("StrongBtnName", upper ? "3" : "3_0");
}

void StrongTrasnform::LinkFun() {
    if (!PadHost::Linkfun) return;
    const char* link = Get(StrongEnum::UPSTAR_TRANSFROM)    ? "openui_transform_0"
                       : Get(StrongEnum::UPGRADE_TRANSFROM) ? "openui_transform_1"
                                                            : "openui_transform";
    PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
