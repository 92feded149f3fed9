#pragma once
// The cost helpers read the holy equipment's currency.
void InstallHolyEquipLinks();
