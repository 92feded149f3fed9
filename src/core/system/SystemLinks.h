#pragma once
// The hooks the system manager and the game data provide: the language database and what it
// answers (error texts, file names, atlas rules), the update steps' facts, the account and
// server facts, the map-change flag, the server clock, and the reconnection reply's steps.
void InstallSystemLinks();
