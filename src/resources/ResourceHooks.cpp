/*
 * Keeps one hook table for all callers, built on first use.
 */
#include "resources/ResourceHooks.h"

namespace resources {

Links& links() {
    static Links h;
    return h;
}

}  // namespace resources
