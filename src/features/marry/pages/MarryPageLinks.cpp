#include "features/marry/pages/MarryPageLinks.h"

void InstallMarryPageLinks() {
}
