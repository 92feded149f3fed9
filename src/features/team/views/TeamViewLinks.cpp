#include "features/team/views/TeamViewLinks.h"

void InstallTeamViewLinks() {
}
