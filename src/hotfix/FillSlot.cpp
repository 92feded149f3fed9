/*
 * Finds a patch slot by its name and publishes a replacement into it, or a null one to empty it;
 * an unknown name is logged and refused.
 */
#include "hotfix/FillSlot.h"

#include "engine/Log.h"
#include "hotfix/ILHFieldDelegateName.h"

namespace hotfix {

bool detail::PublishByName(std::string_view name, const Replacement* r) {
    Slot* slot = ILHFieldDelegateName::Find(name);
    if (!slot) {
        ILHFieldDelegateName::Keep(r);
        engine::LogErrorF("hotfix: no patch slot named \"{}\"", name);
        return false;
    }
    return slot->Publish(r);
}

bool ClearSlot(std::string_view name) { return detail::PublishByName(name, nullptr); }

}  // namespace hotfix
