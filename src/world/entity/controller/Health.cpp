#include "world/entity/controller/Health.h"

void Health::UpdateUI(int hpoffset) {
    if (OnUpdateUI) OnUpdateUI(*this, hpoffset);
}
