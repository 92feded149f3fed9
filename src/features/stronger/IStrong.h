#pragma once
// A be-stronger entry as the role's be-stronger list and the task tracker's tip see it.
#include <cstdint>
#include <string>

class IStrong {
public:
    virtual ~IStrong() = default;
    // Something can be improved now (and the entry is enabled).
    virtual bool Check() = 0;
    virtual int32_t GetSortIndex() const = 0;
    // The entry is enabled for the role.
    virtual bool IsWork() = 0;
    virtual void Clear() = 0;
    // The caption of the entry's button in the be-stronger tip.
    virtual std::string GetBtnName() = 0;
    // Opens the feature's panel on the page that has something to do.
    virtual void LinkFun() = 0;
};
