#include "hotfix/Slot.h"

#include "engine/Log.h"
#include "hotfix/ILHFieldDelegateName.h"

namespace hotfix {

Slot::Slot(const char* name, ShapeId shape, const char* file, int line)
    : name_(name), shape_(shape), file_(file), line_(line) {
    registered_ = ILHFieldDelegateName::Register(*this);
}

bool Slot::Publish(const Replacement* r) {
    if (!r) {
        Clear();
        return true;
    }
    // Owned from here on, whatever happens: a refused one is kept too, so the caller
    // never has to know whether to free it.
    ILHFieldDelegateName::Keep(r);
    if (!registered_) {
        engine::LogErrorF("hotfix: slot \"{}\" at {}:{} is a refused duplicate and cannot be filled", name_, file_,
                          line_);
        return false;
    }
    if (r->shape() != shape_) {
        engine::LogErrorF("hotfix: replacement for \"{}\" has another signature than the function; slot left as it was",
                          name_);
        return false;
    }
    __atomic_store_n(&target_, r, __ATOMIC_RELEASE);
    return true;
}

}  // namespace hotfix
