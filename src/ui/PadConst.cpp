#include "ui/PadConst.h"

const std::array<std::string_view, 16> PadConst::NeedAwakePanel = {
    "Pad_Tutorial", "Pad_MainGUI", "Pad_Bag",      "EffectManager", "Pad_Npc",      "Panel_HeadTextDisplay",
    "ToolTipsManager", "Panel_HeadsDisplay", "exit_listen", "Pad_Map", "pad_CopyEnd", "Pad_Joystick",
    "Pad_TimeLine", "Pad_Transfer", "Pad_Rank", "Pad_Stronger"};

const std::array<std::string_view, 4> PadConst::ShowDofCamera = {"Pad_Bag", "Pad_BuildEquip", "Pad_LookInfo",
                                                                 "Pad_GHua"};

const std::array<std::string_view, 21> PadConst::ShowTitleObjNames = {
    "Pad_GHua",  "Pad_Team",   "Pad_ShoppingMall", "Pad_Challenge", "Pad_Transform", "Pad_BuildEquip", "Pad_Boss",
    "Pad_Pet",   "Pad_Bag",    "Pad_Haoli",        "Pad_NewServer", "Pad_NewSkill",  "Pad_Mount",      "Pad_TanBaoShop",
    "Pad_Transfer", "Pad_Compose", "Pad_Prestige", "Pad_HolyEquip", "Pad_Wing",      "Pad_Market",     "Pad_Pvp"};

// The last entry is the on-screen joystick's panel of the map scene: it is shown again whenever
// no panel is open, so it must neither close the open panels nor join their list (it would keep
// the list from ever emptying, and the joystick would never come back).
const std::array<std::string_view, 15> PadConst::NoHidePanels = {
    "Pad_MainGUI",   "ToolTipsManager", "Panel_HeadTextDisplay", "Panel_HeadsDisplay", "Pad_ScriptEnter",
    "EffectManager", "MobileInfo",      "Pad_Tutorial",          "Pad_CopyGuide",      "Pad_CopyGuide(Clone)",
    "pad_CopyEnd",   "pad_CopyEnd(Clone)", "Pad_GetItmSuccess",  "pad_LoadResPanel", "Pad_QorxJoyStick"};

const std::array<std::string_view, 3> PadConst::PersistPanels = {"Pad_CutScene", "Pad_Tutorial", "Panel_Fish"};

const std::array<std::string_view, 9> PadConst::DontNeedBackPanels = {
    "Pad_Npc", "EffectManager", "Panel_HeadTextDisplay", "ToolTipsManager", "Panel_HeadsDisplay",
    "exit_listen", "Pad_Joystick", "Pad_Tutorial", "Pad_TimeLine"};

const std::array<std::string_view, 14> PadConst::DontUnLoadPanels = {
    "Pad_Tutorial", "Pad_CopyGuide", "Pad_MainGUI", "Pad_Bag",     "EffectManager", "Pad_Npc",      "Panel_HeadTextDisplay",
    "ToolTipsManager", "Panel_HeadsDisplay", "exit_listen", "Pad_Map", "pad_CopyEnd", "Pad_Joystick", "Pad_TimeLine"};
