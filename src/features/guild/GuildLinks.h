#pragma once
// The reward cells and cost helpers make their item cells through the guild's item builder.
void InstallGuildLinks();
