#pragma once
// A receiver of UI messages.
namespace CorvEventFrame {

class MsgBase;

class KrellBase {
public:
    virtual ~KrellBase() = default;
    virtual void ProcessEvent(MsgBase& msg) = 0;
};

}  // namespace CorvEventFrame
