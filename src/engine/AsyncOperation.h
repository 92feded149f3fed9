#pragma once
// Base of every asynchronous engine operation (scene loads, bundle loads, asset loads,
// web requests). Routines can co_await anything with isDone().
#include <string>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Empty unless the operation failed.
    const std::string& error() const { return error_; }

    // For the operation's owner.
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        progress_ = 1.0f;
        done_ = true;
    }
    void Fail(std::string err) {
        error_ = std::move(err);
        done_ = true;
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
};

}  // namespace engine
