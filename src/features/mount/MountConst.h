#pragma once
// Sprite names of the mount pages' list entries.
struct MountConst {
    // The entry background of a mount not owned and of one owned; both the plain one for now.
    static constexpr const char* GREY_BG_NAME = "未选中底";
    static constexpr const char* LIGHT_BG_NAME = "未选中底";
};
