#pragma once
// The hooks the marriage provides: its part of the guild data's daily reset.
void InstallMarryLinks();
