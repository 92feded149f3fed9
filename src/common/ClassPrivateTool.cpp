/*
 * Keeps one process-wide table from a class's type_index to its registered base, members and
 * operations, and answers lookups by name against it. Registration fills the table; a successful
 * lookup returns a pointer to the stored record, paired with the object pointer moved to the part
 * that declares it. The caller then runs the record's get, set or call on that pointer. The
 * records live in vectors, so a further registration on the same class may invalidate a record
 * pointer that is still held. The table is used without a lock, so registration has to be finished
 * before other threads look things up.
 */
#include "common/ClassPrivateTool.h"

#include <map>
#include <optional>

#include "common/Delegate.h"
#include "engine/Log.h"

namespace {

// An empty base ends a walk at this class. A null toBase means the object pointer is passed on
// unchanged.
struct ClassEntry {
    std::optional<std::type_index> base;
    void* (*toBase)(void*) = nullptr;
    std::vector<ClassPrivateTool::Member> members;
    std::vector<ClassPrivateTool::Operation> operations;
};

std::map<std::type_index, ClassEntry>& Classes() {
    // Built on the first call, so static initializers in other .cpp files can register in whatever
    // order they run.
    static std::map<std::type_index, ClassEntry> classes;
    return classes;
}

const ClassEntry* EntryOf(std::type_index t) {
    // Uses find, not operator[], so looking up an unregistered class adds no entry.
    auto it = Classes().find(t);
    return it == Classes().end() ? nullptr : &it->second;
}

std::string NameOf(std::type_index t) { return common::detail::DemangledName(t.name()); }

[[noreturn]] void Missing(std::type_index t, std::string_view name) {
    throw std::out_of_range("member " + std::string(name) + " not found in " + NameOf(t));
}

}  // namespace

void ClassPrivateTool::DeclareBase(std::type_index derived, std::type_index base, ToBase toBase) {
    // operator[] creates the entry when needed, so a base and its members may be registered in
    // either order. A second declaration replaces the first base.
    ClassEntry& e = Classes()[derived];
    e.base = base;
    e.toBase = toBase;
}

// A repeated name is appended, not replaced; FindMember then returns the one registered first.
void ClassPrivateTool::Add(std::type_index cls, Member m) { Classes()[cls].members.push_back(std::move(m)); }

void ClassPrivateTool::RegisterProperty(std::type_index cls, std::string name, bool isStatic,
                                        std::function<std::any(void*)> get, std::function<void(void*, const std::any&)> set,
                                        bool inherited) {
    Classes()[cls].members.push_back(Member{std::move(name), isStatic, true, std::move(get), std::move(set), inherited});
}

void ClassPrivateTool::RegisterOperation(std::type_index cls, Operation op) {
    Classes()[cls].operations.push_back(std::move(op));
}

// Two nested walks. The outer one visits up to `classes` classes and takes whatever they declare;
// the inner one looks through all bases above the current class, but takes just inherited members.
// For a chain D, C, B, A with classes = 3, the outer walk covers D, C and B: a private member of A
// is not found, while a protected one already is in the first round.
std::pair<const ClassPrivateTool::Member*, void*> ClassPrivateTool::FindMember(std::type_index start, void* obj,
                                                                              std::string_view name, bool isStatic,
                                                                              bool property, int classes) {
    std::optional<std::type_index> t = start;
    for (int i = 0; i < classes && t; ++i) {
        const ClassEntry* e = EntryOf(*t);
        // Without an entry the base is unknown, so the walk cannot go on.
        if (!e) break;
        for (const auto& m : e->members)
            if (m.name == name && m.isStatic == isStatic && m.isProperty == property) return {&m, obj};
        // What the class inherits: the protected instance members of every base above it.
        if (!isStatic) {
            // A separate pointer climbs here, because obj has to stay at the current class for the
            // outer step.
            void* part = obj;
            for (const ClassEntry* b = e; b->base;) {
                part = b->toBase ? b->toBase(part) : part;
                b = EntryOf(*b->base);
                if (!b) break;
                for (const auto& m : b->members)
                    if (m.inherited && m.name == name && !m.isStatic && m.isProperty == property) return {&m, part};
            }
        }
        // The type and the pointer advance together; otherwise an accessor would receive the wrong
        // part of the object.
        t = e->base;
        obj = e->toBase ? e->toBase(obj) : obj;
    }
    Missing(start, name);
}

// Walks like FindMember, but two operations of the same name and staticness declared in one
// visited class throw std::logic_error, even if their parameters differ. Among inherited
// operations reached by the inner walk, the first registered one wins instead.
std::pair<const ClassPrivateTool::Operation*, void*> ClassPrivateTool::FindOperation(std::type_index start, void* obj,
                                                                                    std::string_view name,
                                                                                    bool isStatic, int classes) {
    std::optional<std::type_index> t = start;
    for (int i = 0; i < classes && t; ++i) {
        const ClassEntry* e = EntryOf(*t);
        if (!e) break;
        const Operation* found = nullptr;
        for (const auto& op : e->operations) {
            if (op.name != name || op.isStatic != isStatic) continue;
            if (found) throw std::logic_error("ambiguous match for operation " + std::string(name) + " in " + NameOf(*t));
            found = &op;
        }
        if (found) return {found, obj};
        // What the class inherits: the protected instance operations of every base above it.
        if (!isStatic) {
            void* part = obj;
            for (const ClassEntry* b = e; b->base;) {
                part = b->toBase ? b->toBase(part) : part;
                b = EntryOf(*b->base);
                if (!b) break;
                for (const auto& op : b->operations)
                    if (op.inherited && op.name == name && !op.isStatic) return {&op, part};
            }
        }
        t = e->base;
        obj = e->toBase ? e->toBase(obj) : obj;
    }
    Missing(start, name);
}

// Compares parameter types for identity, with no conversions: an int argument does not match a
// parameter registered as long. Overloads can thus be told apart in the starting class, where
// FindOperation would report them as ambiguous.
std::pair<const ClassPrivateTool::Operation*, void*> ClassPrivateTool::FindExact(std::type_index start, void* obj,
                                                                                std::string_view name, bool isStatic,
                                                                                const std::vector<std::any>& args,
                                                                                const char* what) {
    // An empty std::any reports its type as void, which would just look like a mismatch, so it is
    // rejected first.
    for (const auto& a : args)
        if (!a.has_value()) throw std::invalid_argument("an absent argument has no type");
    if (const ClassEntry* e = EntryOf(start)) {
        for (const auto& op : e->operations) {
            if (op.name != name || op.isStatic != isStatic || op.params.size() != args.size()) continue;
            bool same = true;
            for (size_t i = 0; i < args.size() && same; ++i) same = op.params[i] == std::type_index(args[i].type());
            if (same) return {&op, obj};
        }
        if (e->base) {
            try {
                // Two classes here plus the starting one give the same reach of three as the plain
                // calls. Parameter types are not compared any more. An ambiguity in a base is a
                // plain logic_error, so it passes the catch below and is not logged.
                return FindOperation(*e->base, e->toBase ? e->toBase(obj) : obj, name, isStatic, 2);
            } catch (const std::out_of_range&) {
            }
        }
    }
    engine::LogErrorF("{} cannot find method {}.{}", what, NameOf(start), name);
    Missing(start, name);
}

std::any ClassPrivateTool::GetPrivateFieldStatic(std::type_index cls, std::string_view name) {
    // One class and no object: the inherited search runs for instance members only, so a base's
    // static field is not found through a derived class.
    return FindMember(cls, nullptr, name, true, false, 1).first->get(nullptr);
}

void ClassPrivateTool::SetPrivateFieldStatic(std::type_index cls, std::string_view name, const std::any& v) {
    FindMember(cls, nullptr, name, true, false, 1).first->set(nullptr, v);
}

std::any ClassPrivateTool::GetPrivatePropertyStatic(std::type_index cls, std::string_view name) {
    return FindMember(cls, nullptr, name, true, true, 1).first->get(nullptr);
}

void ClassPrivateTool::SetPrivatePropertyStatic(std::type_index cls, std::string_view name, const std::any& v) {
    FindMember(cls, nullptr, name, true, true, 1).first->set(nullptr, v);
}

std::any ClassPrivateTool::CallPrivateMethodStatic(std::type_index cls, std::string_view name,
                                                   const std::vector<std::any>& args) {
    return FindOperation(cls, nullptr, name, true, 3).first->call(nullptr, args);
}

std::any ClassPrivateTool::CallPrivateMethodExactStatic(std::type_index cls, std::string_view name,
                                                        const std::vector<std::any>& args) {
    return FindExact(cls, nullptr, name, true, args, "CallPrivateMethodExactStatic").first->call(nullptr, args);
}
