#pragma once
// Sets what the team data, the strip and the team tips reach above them (the main player, the role and
// social panels, the world's NPC counts).
void InstallTeamViewLinks();
