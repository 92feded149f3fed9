#pragma once
// The section update reaches the resource panel, which may still be loading.
void InstallResPanelLinks();
