/*
 * Wraps a std::shared_mutex in scoped guards that first record the lock in a per-thread list and
 * then block on the mutex. The destructors undo this in reverse, so a guard must end on the thread
 * that made it. Locks are told apart by address, so one thread may hold several different ones at
 * once.
 */
#pragma once
// A reader-writer lock that refuses recursion: a thread asking again for a lock it holds (in
// either mode) gets std::logic_error instead of a deadlock.
#include <algorithm>
#include <shared_mutex>
#include <stdexcept>
#include <vector>
#include "hotfix/Hook.h"

namespace common {

class RwLock {
public:
    class ReadGuard {
    public:
        explicit ReadGuard(const RwLock& l) : l_(l) {
            // Enter goes first because it can throw: the mutex is then still untouched, and no
            // destructor runs to unlock it.
            l_.Enter();
            l_.m_.lock_shared();
        }
        ~ReadGuard() {
            l_.m_.unlock_shared();
            l_.Leave();
        }
        ReadGuard(const ReadGuard&) = delete;
        ReadGuard& operator=(const ReadGuard&) = delete;

    private:
        const RwLock& l_;
    };
    class WriteGuard {
    public:
        explicit WriteGuard(const RwLock& l) : l_(l) {
            l_.Enter();
            l_.m_.lock();
        }
        ~WriteGuard() {
            l_.m_.unlock();
            l_.Leave();
        }
        WriteGuard(const WriteGuard&) = delete;
        WriteGuard& operator=(const WriteGuard&) = delete;

    private:
        const RwLock& l_;
    };

private:
    static std::vector<const RwLock*>& Held() {
        CORV_HOTFIX_HOOK(std::vector<const RwLock*>&, "__RwLock__Held_List__Delegate", nullptr);
        // One list per thread, so it needs no locking of its own.
        thread_local std::vector<const RwLock*> held;
        return held;
    }
    void Enter() const {
        CORV_HOTFIX_HOOK(void, "__RwLock__Enter_Void__Delegate", this);
        auto& h = Held();
        if (std::find(h.begin(), h.end(), this) != h.end())
            throw std::logic_error("recursive read or write lock acquisition is not allowed");
        h.push_back(this);
    }
    void Leave() const {
        CORV_HOTFIX_HOOK(void, "__RwLock__Leave_Void__Delegate", this);
        auto& h = Held();
        // Searched rather than popped, so guards of different locks may end in any order.
        auto it = std::find(h.begin(), h.end(), this);
        if (it != h.end()) h.erase(it);
    }
    mutable std::shared_mutex m_;
};

}  // namespace common
