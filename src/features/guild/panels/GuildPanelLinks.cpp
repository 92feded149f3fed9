#include "features/guild/panels/GuildPanelLinks.h"

void InstallGuildPanelLinks() {
}
