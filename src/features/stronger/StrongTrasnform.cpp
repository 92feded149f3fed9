#include "features/stronger/StrongTrasnform.h"

bool StrongTrasnform::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongTrasnform::CaptionKey() const {
    return Get(StrongEnum::UPSTAR_TRANSFROM) || Get(StrongEnum::UPGRADE_TRANSFROM) ? "3" : "3_0";
}

std::string StrongTrasnform::GetBtnName() { return Caption(CaptionKey()); }

std::string StrongTrasnform::Link() const {
    if (Get(StrongEnum::UPSTAR_TRANSFROM)) return "openui_transform_0";
    if (Get(StrongEnum::UPGRADE_TRANSFROM)) return "openui_transform_1";
    return "openui_transform";
}

void StrongTrasnform::LinkFun() { Follow(Link()); }
