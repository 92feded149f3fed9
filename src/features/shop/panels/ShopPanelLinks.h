#pragma once
// Sets the shop data's links (ShopLinks): the role values and VIP setter, the day's purchase
// store, the bag's main pack, the ownership tests and the exchange-reply receivers of the guild
// and PvP shops. Start-up calls it.
void InstallShopLinks();
