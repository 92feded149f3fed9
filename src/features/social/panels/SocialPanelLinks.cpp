#include "features/social/panels/SocialPanelLinks.h"

void InstallSocialPanelLinks() {
}
