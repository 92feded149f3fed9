#include "resources/ResourceHooks.h"

namespace resources {

ResourceHooks& hooks() {
    static ResourceHooks h;
    return h;
}

}  // namespace resources
