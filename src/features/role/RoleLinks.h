#pragma once
// The hooks the role record provides: the player filter of derived reward lists, the role facts
// of item checks, tips and cost helpers, and the role's settings flags.
void InstallRoleLinks();
