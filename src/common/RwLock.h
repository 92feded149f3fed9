#pragma once
// A reader-writer lock that refuses recursion: a thread asking again for a lock it holds (in
// either mode) gets std::logic_error instead of a deadlock.
#include <algorithm>
#include <shared_mutex>
#include <stdexcept>
#include <vector>

namespace common {

class RwLock {
public:
    class ReadGuard {
    public:
        explicit ReadGuard(const RwLock& l) : l_(l) {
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
        thread_local std::vector<const RwLock*> held;
        return held;
    }
    void Enter() const {
        auto& h = Held();
        if (std::find(h.begin(), h.end(), this) != h.end())
            throw std::logic_error("recursive read or write lock acquisition is not allowed");
        h.push_back(this);
    }
    void Leave() const {
        auto& h = Held();
        auto it = std::find(h.begin(), h.end(), this);
        if (it != h.end()) h.erase(it);
    }
    mutable std::shared_mutex m_;
};

}  // namespace common
