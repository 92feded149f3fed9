#include "features/stronger/StrongShengqi.h"

bool StrongShengqi::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongShengqi::CaptionKey() const {
    if (Get(StrongEnum::JF_SHENGQI)) return "6_0";
    if (Get(StrongEnum::STRENGTH_SHENQI)) return "6_1";
    return "6";
}

std::string StrongShengqi::GetBtnName() { return Caption(CaptionKey()); }

std::string StrongShengqi::Link() const {
    if (Get(StrongEnum::JF_SHENGQI)) return OwnsArtifact && OwnsArtifact() ? "openui_shenqi" : "openui_logingift";
    if (Get(StrongEnum::STRENGTH_SHENQI)) return "openui_shenqi";
    return {};
}

void StrongShengqi::LinkFun() { Follow(Link()); }
