/*
 * Supplies the bag screens with fixed names, ids and limits, plus a few small lookups over them.
 * All members are static, so no object of the struct is needed. QualSpriteName turns a quality
 * number into one of the sprite names through a table, and the two icon tests scan their fragment
 * lists and answer yes or no. These tests know nothing of each other: a name such as "skill_q_t_1"
 * passes both, so the order of asking is up to the caller.
 */
#pragma once
// The constants of the bag feature: atlas and sprite names, colours, sizes, the currencies'
// item ids and the icon name fragments that tell which icon atlas holds an icon.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"

// The static constexpr members are implicitly inline, so many source files can include them
// without a separate definition. The texts are plain char pointers: == between two of them
// compares addresses, so compare through std::string or std::string_view.
struct BagConst {
    // Each fragment may match anywhere in a name, not just at its start: "mon" is also found in
    // "common_1". The size is spelled out, so an entry too few would leave a null pointer that
    // IsInAllIcon2 hands to find.
    static constexpr std::array<const char*, 5> ALLICON2_NAMES = {"skill", "mon", "mount", "trans", "tujian"};
    // The fragments IsInAllIcon3 looks for. The size has to follow the entries here as well.
    static constexpr std::array<const char*, 3> AllIcon4SpetialName = {"q_t_", "f_w_", "tz_"};
    // The game's scratch text: never written; nothing of the bag needs it (kept for scripts).
    static inline std::string _temp;
    // Built anew on each call, so a caller may change its copy without moving the position for
    // others.
    static engine::Vector3 BND_SP_POS() {
        CORV_HOTFIX_HOOK(engine::Vector3, "__BagConst__get_BND_SP_POS_Object__Delegate", nullptr);
        return {-23.9f, -23.1f, 0.0f};
    }
    // Quality font names for quality indexes 0 to 4 (green to red).
    static constexpr std::array<const char*, 5> FontQualStrings = {"绿", "蓝", "紫", "橙", "红"};

    static constexpr const char* COMMON_ATLAS_NAME = "Common_Atlas";
    static constexpr const char* ITEM_EFFECT_ATLAS_NAME = "ItemFrameEffect_Atlas";
    static constexpr const char* ALL_ICON_ATLAS_NAME = "AllIcon_Atlas";
    // IsInAllIcon2 and IsInAllIcon3 report a match only; the caller pairs a true answer with this
    // name or the next one.
    static constexpr const char* ALL_ICON_ATLAS_NAME2 = "AllIcon_Atlas2";
    static constexpr const char* ALL_ICON_ATLAS_NAME3 = "AllIcon_Atlas3";
    static constexpr const char* TITLE_ICON_ATLAS_NAME = "Pad_Title_Atlas";
    static constexpr const char* HEAD_ICON_ATLAS_NAME = "HeadIcon_Atlas";
    static constexpr const char* TIPSMANAGER_ATLAS_NAME = "TipsManager_Atlas";
    static constexpr const char* TIPSMANAGER_ATLAS2_NAME = "TipsManager_Atlas2";

    // The order of these seven is the quality scale that QualSpriteName indexes. FontQualStrings
    // starts later on that scale: its index 0 has the text of level 2 here, and its index 4 that
    // of level 6.
    static constexpr const char* QUAL_LEVEL_1_SPTIE_NAME = "白";
    static constexpr const char* QUAL_LEVEL_2_SPTIE_NAME = "绿";
    static constexpr const char* QUAL_LEVEL_3_SPTIE_NAME = "蓝";
    static constexpr const char* QUAL_LEVEL_4_SPTIE_NAME = "紫";
    static constexpr const char* QUAL_LEVEL_5_SPTIE_NAME = "橙";
    static constexpr const char* QUAL_LEVEL_6_SPTIE_NAME = "红";
    static constexpr const char* QUAL_LEVEL_7_SPTIE_NAME = "粉色";
    // A separate scale of six levels; QualSpriteName does not return these.
    static constexpr const char* QUAL_FY_LEVEL_1_SPTIE_NAME = "园蓝";
    static constexpr const char* QUAL_FY_LEVEL_2_SPTIE_NAME = "园紫";
    static constexpr const char* QUAL_FY_LEVEL_3_SPTIE_NAME = "园橙";
    static constexpr const char* QUAL_FY_LEVEL_4_SPTIE_NAME = "园红";
    static constexpr const char* QUAL_FY_LEVEL_5_SPTIE_NAME = "园粉";
    static constexpr const char* QUAL_FY_LEVEL_6_SPTIE_NAME = "园彩";
    // The square brackets are part of the value, unlike the bare eight-digit colours such as
    // WHITE_FONT_COLOR, so the two forms cannot be exchanged.
    static constexpr const char* QUAL_LEVEL_1_FONT_COLOR = "[FFFFFF]";
    static constexpr const char* QUAL_LEVEL_2_FONT_COLOR = "[76ff39]";
    static constexpr const char* QUAL_LEVEL_3_FONT_COLOR = "[3fb0ff]";
    static constexpr const char* QUAL_LEVEL_4_FONT_COLOR = "[d07eff]";
    static constexpr const char* QUAL_LEVEL_5_FONT_COLOR = "[ff9936]";
    static constexpr const char* QUAL_LEVEL_6_FONT_COLOR = "[ff4b4b]";
    static constexpr const char* QUAL_LEVEL_7_FONT_COLOR = "[ff7391]";
    // The tip set holds the same colours as the set above, but level 1 is written in lower case,
    // so a text comparison of the two level 1 values fails.
    static constexpr const char* QUAL_LEVEL_1_FONT_TIPS_COLOR = "[ffffff]";
    static constexpr const char* QUAL_LEVEL_2_FONT_TIPS_COLOR = "[76ff39]";
    static constexpr const char* QUAL_LEVEL_3_FONT_TIPS_COLOR = "[3fb0ff]";
    static constexpr const char* QUAL_LEVEL_4_FONT_TIPS_COLOR = "[d07eff]";
    static constexpr const char* QUAL_LEVEL_5_FONT_TIPS_COLOR = "[ff9936]";
    static constexpr const char* QUAL_LEVEL_6_FONT_TIPS_COLOR = "[ff4b4b]";
    static constexpr const char* QUAL_LEVEL_7_FONT_TIPS_COLOR = "[ff7391]";
    // The quality frame sprite of a quality 1..7; "" (no frame) for any other.
    static std::string QualSpriteName(int32_t quality) {
        CORV_HOTFIX_HOOK(std::string, "__BagConst__QualSpriteName_Int32_String__Delegate", nullptr, quality);
        // Position 0 holds level 1, so the index is the quality less one. The table is built at
        // compile time and shared by all calls.
        static constexpr std::array<const char*, 7> names = {
            QUAL_LEVEL_1_SPTIE_NAME, QUAL_LEVEL_2_SPTIE_NAME, QUAL_LEVEL_3_SPTIE_NAME, QUAL_LEVEL_4_SPTIE_NAME,
            QUAL_LEVEL_5_SPTIE_NAME, QUAL_LEVEL_6_SPTIE_NAME, QUAL_LEVEL_7_SPTIE_NAME};
        // The range is tested before the subtraction, because quality 0 would otherwise turn into
        // a huge unsigned index. Quality 3 reads names[2], "蓝"; 0 and 8 both give the empty text.
        return quality >= 1 && quality <= 7 ? names[size_t(quality - 1)] : "";
    }

    static constexpr const char* ITEM_EFF_REGISTER = "0000";
    static constexpr const char* ITEM_EFF_ORANGE = "orange_0";
    static constexpr const char* ITEM_EFF_PURPRE = "purple_0";
    static constexpr const char* ITEM_EFF_GREEN = "green_0";
    static constexpr const char* ITEM_EFF_BLUE = "blue_0";
    static constexpr const char* ITEM_EFF_YELLOW = "yellow_0";
    static constexpr const char* TOOLTIP_USE_ITEM_BG = "穿戴提示";
    static constexpr const char* TOOLTIP_USE_SPECIAL_ITEM_BG = "穿戴提示 特殊";
    static constexpr const char* TOOLTIP_USE_CLOSE_BG = "穿戴提示关闭按钮";
    static constexpr const char* TOOLTIP_USE_SPECIAL_CLOSE_BG2 = "关闭2";
    static constexpr const char* BAGITEM_NULL = "";
    static constexpr const char* BAGITEM_BG_NAME = "物品框";
    static constexpr const char* BAGITEM_LOCK_BG_NAME = "锁";
    static constexpr const char* BAGITEM_SELECT_BG_NAME = "选中";
    static constexpr const char* BAGITEM_SELECT_BG_NAME1 = "技能选中";
    static constexpr const char* BAGITEM_MASK_BG_NAME = "黑色遮罩";
    static constexpr const char* BAGITEM_RED_MASK_BG_NAME = "红色符合";
    static constexpr const char* BAGITEM_BND_SPRITE_NAME = "小锁";
    static constexpr const char* FUYIN_BG_A_NAME = "icon底";
    static constexpr const char* FUYIN_BG_G_NAME = "icon底1";
    static constexpr const char* MATERIAL_BG_NAME = "材料槽";
    static constexpr const char* STONE_BG_NAME = "宝石槽";
    static constexpr const char* STONE_SELECTBG_NAME = "材料框 选中";
    static constexpr const char* SQUARE_BOX_BG_NAME = "特殊物品框";
    static constexpr const char* OTHER_BOX_BG_NAME = "头像框";
    // Same text as BAGITEM_SELECT_BG_NAME under its own name; changing one leaves the other as it
    // is.
    static constexpr const char* SQUARE_BOX_SELECT_NAME = "选中";
    static constexpr const char* BOX_ADD_BG_NAME = "加号按钮";
    static constexpr const char* CIRCLE_BOX_BG_NAME = "技能框（未开启）";
    // Same text as BAGITEM_SELECT_BG_NAME1, again as an independent constant.
    static constexpr const char* CIRCLE_BOX_SELECT_NAME = "技能选中";
    static constexpr const char* CIRCLE_BOX_GREY_BG_NAME = "蒙版";
    static constexpr const char* BOX_LOCK_BG_NAME = "技能锁";
    static constexpr const char* FY_LOCK_BG_NAME = "锁4";
    static constexpr const char* CLAN_GOLD_NAME = "clangold";
    static constexpr const char* PVP_GOLD_NAME = "pvpgold";
    static constexpr const char* HOLY_GOLD_NAME = "holygold";
    static constexpr const char* WHITE_FONT_COLOR = "FFFFFFFF";
    static constexpr const char* OTHER_FONT_COLOR_1 = "D42B09FF";
    static constexpr const char* OTHER_FONT_COLOR_2 = "00B400FF";
    static constexpr const char* OTHER_FONT_COLOR = "D42B09FF";
    static constexpr const char* CUT_SYMBOL = "/";
    static constexpr const char* PLUS_SYMBOL = "/";
    static constexpr const char* MONEY_SP = "新金币";
    static constexpr const char* MONEY_HZ = "徽章图标";
    static constexpr const char* BND_YB_BIG_SP = "新绑钻";
    static constexpr const char* BND_YB_SP = "新绑钻（小）";
    static constexpr const char* YB_SP = "新钻石（小）";
    static constexpr const char* YB_BIG_SP = "新钻石";
    static constexpr const char* GOLD_SP = "希望币 小";
    static constexpr const char* RED_YB_SP = "新红利（小）";
    // Kept as text, unlike the numeric ids below, so comparing it with a number needs a conversion
    // first.
    static constexpr const char* MONEY_TYPE_SY = "242";
    // These limits are plain values; nothing in this struct enforces them.
    static constexpr int32_t SALE_ITEM_COUNT_MAX = 60;
    static constexpr int32_t AUTO_SALE_QUALITY = 1;
    static constexpr int32_t SIDE_LENGTH = 68;
    static constexpr int32_t SIDE_OF_BOX = 80;
    static constexpr int32_t ONE_STORAGE_DIAMOND = 10;
    static constexpr int32_t BAG_MAX_COUNT = 300;
    static constexpr int32_t STOREHOUSE_MAX_COUNT = 120;

    // Full item ids. ItemConstant in BagItem.h repeats 142101, 142102 and 142106, so a change has
    // to reach both places.
    static constexpr int32_t GOLD_TPID = 142101;
    static constexpr int32_t BND_DIAMOND_TPID = 142102;
    static constexpr int32_t EXP_TPID = 142103;
    static constexpr int32_t DIAMOND_TPID = 142106;
    static constexpr int32_t PRESTIGC_TPID = 142108;
    // Short ids that BagItem::SetSpecialItem maps to the full ones: 1 to GOLD_TPID, 2 to EXP_TPID,
    // 8 to PRESTIGC_TPID. That method writes the numbers out itself, so keep the two in step.
    static constexpr int32_t SVR_GOLD_TPID = 1;
    static constexpr int32_t SVR_EXP_TPID = 2;
    static constexpr int32_t SVR_PRESTIGC_TPID = 8;
    static constexpr int32_t EQUIP_ENERGY = 142110;
    static constexpr int32_t XINFA_ENERGY = 142112;
    static constexpr int32_t FUYIN_SHENGYUAN = 142130;

    // Not to be confused with the BagItemType enum, whose values run from 0 to 5.
    struct ItemType {
        static constexpr int32_t DIAMOND = 12000;  // gems
        static constexpr int32_t BOOK = 14000;
    };

    // Whether an icon lies in the second / third icon atlas (first fragment found, exact case).
    static bool IsInAllIcon2(std::string_view icon) {
        CORV_HOTFIX_HOOK(bool, "__BagConst__IsInAllIcon2_String_Boolean__Delegate", nullptr, icon);
        // Stops at the first hit, so the order of the fragments does not affect the answer:
        // "icon_mount_3" is true through "mount".
        for (const char* f : ALLICON2_NAMES)
            if (icon.find(f) != std::string_view::npos) return true;
        // An empty name also ends here, as no fragment can be found in it.
        return false;
    }
    static bool IsInAllIcon3(std::string_view icon) {
        CORV_HOTFIX_HOOK(bool, "__BagConst__IsInAllIcon3_String_Boolean__Delegate", nullptr, icon);
        // The underscores belong to the fragments: "q_t_05" matches, "qt_05" does not.
        for (const char* f : AllIcon4SpetialName)
            if (icon.find(f) != std::string_view::npos) return true;
        return false;
    }
};
