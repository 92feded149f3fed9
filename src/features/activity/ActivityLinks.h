#pragma once
// The tips' list of today's activities.
void InstallActivityLinks();
