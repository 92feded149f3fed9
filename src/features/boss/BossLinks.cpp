#include "features/boss/BossLinks.h"

BossLinks& BossLinks::links() {
    static BossLinks l;
    return l;
}
