#pragma once
// The hooks the camp war provides: its step after a team leave, its leave step at a map quit,
// and the corps battle's rankings into the instance's battle data.
void InstallCampWarLinks();
