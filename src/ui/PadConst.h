#pragma once
// Panel names that the panel base treats specially, and how a panel was opened. Every test
// against a list is an exact, case-sensitive comparison with the panel's object name.
#include <array>
#include <cstdint>
#include <string_view>

class PadConst {
public:
    enum class OpenUiType : int32_t {
        NODE = 0,
        OPENTYPE_DEFAULT = 1,
        OPENTYPE_HEADMENU = 2,
        OPENTYPE_NEEDCALLBACK = 3,
        OPENTYPE_HEADMENU_NEEDCALLBACK = 4,
        OPENTYPE_HEADANDMAIN_NEEDCALLBACK = 5,
        DoNothing = 6,
    };

    static const std::array<std::string_view, 16> NeedAwakePanel;
    static const std::array<std::string_view, 4> ShowDofCamera;
    static const std::array<std::string_view, 21> ShowTitleObjNames;
    static const std::array<std::string_view, 15> NoHidePanels;
    static const std::array<std::string_view, 3> PersistPanels;
    static const std::array<std::string_view, 9> DontNeedBackPanels;
    static const std::array<std::string_view, 14> DontUnLoadPanels;

    template <size_t N>
    static bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
        for (std::string_view e : list)
            if (e == name) return true;
        return false;
    }
};
