/*
 * Computes the hashes of the animator's tag, state and parameter names once, so that state
 * tracking compares integers instead of strings.
 */
#include "world/entity/AnimatorDefines.h"

#include "engine/anim/Animator.h"

namespace AnimatorDefines {
namespace {
int H(const char* s) { return engine::Animator::StringToHash(s); }
}  // namespace
// These are initialised at run time, in no fixed order against other files, so no static
// initialiser elsewhere should read them. The header's extern declarations give these constants
// external linkage.
const int TagHash_born = H("born"), TagHash_attack = H("attack"), TagHash_ready = H("ready"),
          TagHash_mountready = H("mountready"), TagHash_funnyidle = H("funnyidle"), TagHash_hit = H("hit"),
          TagHash_dead = H("dead"), TagHash_fish = H("fish"), TagHash_talk = H("talk"), TagHash_paxing = H("paxing"),
          TagHash_zhuangsi = H("zhuangsi"), TagHash_kanshu = H("kanshu"), TagHash_baozhongwu = H("baozhongwu"),
          TagHash_caiji = H("caiji"), NameHash_Ready = H("Base Layer.ready"),
          NameHash_FunnyIdle = H("Base Layer.funnyidle"), ParamHash_IdleType = H("IdleType"),
          ParamHash_Speed = H("Speed"), ParamHash_Action = H("Action"), ParamHash_Wreck = H("Wreck"),
          Shader_HColor = H("HColor");
}  // namespace AnimatorDefines
