#pragma once
// The tips' equipment slots and the put-on request.
void InstallEquipLinks();
