#include "features/stronger/StrongTail.h"

bool StrongTail::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongTail::GetBtnName() { return Caption(std::to_string(kSortIndex)); }

std::string StrongTail::Link() const { return "openui_tail"; }

void StrongTail::LinkFun() { Follow(Link()); }
