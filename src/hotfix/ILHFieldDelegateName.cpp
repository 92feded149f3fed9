#include "hotfix/ILHFieldDelegateName.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "hotfix/Slot.h"

namespace hotfix {
namespace {

struct Table {
    std::mutex mu;
    std::map<std::string, Slot*, std::less<>> slots;
    std::vector<std::unique_ptr<const Replacement>> kept;
};

// Never destroyed: slots may be read by threads still running while statics go away.
Table& TheTable() {
    static Table* t = new Table;
    return *t;
}

}  // namespace

std::size_t ILHFieldDelegateName::Count() {
    Table& t = TheTable();
    std::lock_guard lock(t.mu);
    return t.slots.size();
}

Slot* ILHFieldDelegateName::Find(std::string_view name) {
    Table& t = TheTable();
    std::lock_guard lock(t.mu);
    auto it = t.slots.find(name);
    return it == t.slots.end() ? nullptr : it->second;
}

std::vector<std::string_view> ILHFieldDelegateName::Names() {
    Table& t = TheTable();
    std::lock_guard lock(t.mu);
    std::vector<std::string_view> out;
    out.reserve(t.slots.size());
    for (auto& [name, slot] : t.slots) out.emplace_back(slot->name());
    return out;
}

void ILHFieldDelegateName::ForEach(const std::function<void(Slot&)>& visit) {
    std::vector<Slot*> slots;
    {
        Table& t = TheTable();
        std::lock_guard lock(t.mu);
        slots.reserve(t.slots.size());
        for (auto& [name, slot] : t.slots) slots.push_back(slot);
    }
    for (Slot* s : slots) visit(*s);
}

bool ILHFieldDelegateName::Register(Slot& slot) {
    Table& t = TheTable();
    Slot* first = nullptr;
    {
        std::lock_guard lock(t.mu);
        auto [it, inserted] = t.slots.emplace(slot.name(), &slot);
        if (inserted) return true;
        first = it->second;
    }
    engine::LogErrorF("hotfix: duplicate patch slot \"{}\" at {}:{} (first at {}:{}); the second is never filled",
                      slot.name(), slot.file(), slot.line(), first->file(), first->line());
    return false;
}

void ILHFieldDelegateName::Keep(const Replacement* r) {
    if (!r) return;
    Table& t = TheTable();
    std::lock_guard lock(t.mu);
    t.kept.emplace_back(r);
}

}  // namespace hotfix
