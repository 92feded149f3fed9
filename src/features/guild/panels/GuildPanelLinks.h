#pragma once
// The guild panel's wiring into the lower layers (the member view's reply receiver).
void InstallGuildPanelLinks();
