#pragma once
// What the welfare data reads of the layers above it: the main role's values, the artifact's
// facts and login-reward row, the instance logs, and the game data manager's two welfare objects.
void InstallWelfarePanelLinks();
