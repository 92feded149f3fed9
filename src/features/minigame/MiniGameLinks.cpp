#include "features/minigame/MiniGameLinks.h"

MiniGameLinks& MiniGameLinks::links() {
    static MiniGameLinks l;
    return l;
}
