#pragma once
// The holy-suit home's hooks and property receivers: the holy-soul counts and ShengYuan points
// come in through the role's numbered properties; the bag and the cost helpers read them here.
void InstallHolySuitLinks();
