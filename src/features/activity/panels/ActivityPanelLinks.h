#pragma once
// The hooks the liveness panels' layer provides to the activity data below it.
void InstallActivityPanelLinks();
