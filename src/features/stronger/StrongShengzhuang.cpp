#include "features/stronger/StrongShengzhuang.h"

bool StrongShengzhuang::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongShengzhuang::CaptionKey() const { return Get(StrongEnum::SHENGZHUANG_REPLACE) ? "12_0" : "12_1"; }

std::string StrongShengzhuang::GetBtnName() { return Caption(CaptionKey()); }

std::string StrongShengzhuang::Link() const { return "openui_shengzhuang"; }

void StrongShengzhuang::LinkFun() { Follow(Link()); }
