#pragma once
// What the main player's look is made of, gathered from the homes that hold it (the worn
// equipment of the bag); no lower home sees them all.
void InstallLookSourceLinks();
