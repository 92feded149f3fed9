#pragma once
// The slot table as scripts see it: one field per patchable function, by slot name.
// Slots add themselves before main (see Hook.h); after that the table only changes by
// filling and clearing slots.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace hotfix {

class Slot;

class ILHFieldDelegateName {
public:
    ILHFieldDelegateName() = delete;

    static std::size_t Count();
    // Null when no slot has that name.
    static Slot* Find(std::string_view name);
    // Every slot name, sorted.
    static std::vector<std::string_view> Names();
    // Visits the slots in name order.
    static void ForEach(const std::function<void(Slot&)>& visit);

    // Called by Slot's constructor; false (and logged) when the name is taken.
    static bool Register(Slot& slot);
    // Keeps a published replacement alive for the rest of the process.
    static void Keep(const class Replacement* r);
};

}  // namespace hotfix
