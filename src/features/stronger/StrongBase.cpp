#include "features/stronger/StrongBase.h"

#include "common/GameTexts.h"
#include "features/stronger/BeStrongRed.h"
#include "ui/PadHost.h"

void StrongBase::Clear() { StrongBools.clear(); }

bool StrongBase::Check() {
    for (const auto& [flag, on] : StrongBools)
        if (on && IsWork()) return true;
    return false;
}

void StrongBase::Add(StrongEnum enumName, bool show) {
    auto it = StrongBools.find(enumName);
    if (it == StrongBools.end())
        StrongBools.emplace(enumName, show);
    else if (show)
        it->second = true;
}

bool StrongBase::Get(StrongEnum enumName) const {
    auto it = StrongBools.find(enumName);
    return it != StrongBools.end() && it->second;
}

bool StrongBase::LimitAllows(int32_t id) {
    return BeStrongRed::CheckStrongLimit && BeStrongRed::CheckStrongLimit(std::to_string(id));
}

std::string StrongBase::Caption(const std::string& key) { return common::GameTexts::Language("StrongBtnName", key); }

void StrongBase::Follow(const std::string& link) {
    if (!link.empty() && PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
