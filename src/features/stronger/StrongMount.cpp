#include "features/stronger/StrongMount.h"

bool StrongMount::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongMount::GetBtnName() { return Caption(std::to_string(kSortIndex)); }

std::string StrongMount::Link() const { return "openui_mount"; }

void StrongMount::LinkFun() { Follow(Link()); }
