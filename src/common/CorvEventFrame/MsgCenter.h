#pragma once
// The message centre: hands messages of the UI block to the message manager, drops others.
namespace CorvEventFrame {

class MsgBase;

class MsgCenter {
public:
    static MsgCenter& instance();
    void AnasysisMsg(MsgBase* tmpBody);
    MsgBase* SendToMsg(MsgBase* tmpBody);
};

}  // namespace CorvEventFrame
