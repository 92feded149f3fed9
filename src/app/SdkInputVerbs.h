#pragma once
// The scripted input's "sdk" verb, driving the platform SDK stand-in:
//   sdk login succeed|fail|cancel|silent   what the next login request answers
//   sdk pay succeed|fail|cancel|silent     what the next payment answers
//   sdk callback METHOD [PAYLOAD]          a callback to the game ("OnLoginSuccess" without a
//                                          payload sends the configured account's result)
namespace app {

class SdkInputVerbs {
public:
    static void Register();
};

}  // namespace app
