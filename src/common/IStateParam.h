#pragma once
// Base of the parameters a state receives before it is entered.
namespace common {

class IStateParam {
public:
    virtual ~IStateParam() = default;
};

class EmptyStateParam : public IStateParam {};

}  // namespace common
