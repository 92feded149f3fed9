#pragma once
// The hooks the achievement home provides to the layers below it.

// The prestige page's achievement progress reads the held achievement entries.
void InstallAchievementLinks();
