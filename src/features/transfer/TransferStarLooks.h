#pragma once
// How the stars and lines of a transfer star chart look, by the star row's base career: the
// sprite names of the small star, the line and the lit big star, the number prefix of a lit
// big star and the glow colour. Unlit parts add "-未点亮"; an unlit big star is grey.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "hotfix/Hook.h"

struct TransferStarLook {
    int32_t career;
    std::string_view smallStar;
    std::string_view line;
    std::string_view bigStar;
    std::string_view numberPrefix;
    float r, g, b, a;
};

class TransferStarLooks {
public:
    static constexpr std::string_view kUnlit = "-未点亮";
    static constexpr std::string_view kGreyBigStar = "大球-灰";
    static constexpr std::string_view kGreyNumberPrefix = "灰色";
    // The mage's glow is the hex colour 00ABFF.
    static constexpr std::array<TransferStarLook, 4> kLooks{{
        {1, "剑士小球", "剑士-连接线", "剑士大球", "黄色", 1.0f, 0.92156863f, 0.015686275f, 1.0f},
        {2, "骑士小球", "骑士-连接线", "骑士大球", "红色", 1.0f, 0.0f, 0.0f, 1.0f},
        {3, "小丑小球", "小丑-连接线", "小丑大球", "紫色", 1.0f, 0.0f, 1.0f, 1.0f},
        {4, "法师小球", "法师-连接线", "法师大球", "蓝色", 0.0f, 171.0f / 255.0f, 1.0f, 1.0f},
    }};

    // Null for a career outside the table.
    static const TransferStarLook* Find(int32_t career) {
        CORV_HOTFIX_HOOK(const TransferStarLook*, "__TransferStarLooks__Find_Int32_Object__Delegate", nullptr, career);
        for (const TransferStarLook& l : kLooks)
            if (l.career == career) return &l;
        return nullptr;
    }
    // A career outside the table has no names, lit or unlit.
    static std::string SmallStar(int32_t career, bool lit) {
        CORV_HOTFIX_HOOK(std::string, "__TransferStarLooks__SmallStar_Int32_Boolean_String__Delegate", nullptr, career,
                         lit);
        return Named(Find(career), &TransferStarLook::smallStar, lit);
    }
    static std::string Line(int32_t career, bool lit) {
        CORV_HOTFIX_HOOK(std::string, "__TransferStarLooks__Line_Int32_Boolean_String__Delegate", nullptr, career, lit);
        return Named(Find(career), &TransferStarLook::line, lit);
    }
    static std::string BigStar(int32_t career, bool lit) {
        CORV_HOTFIX_HOOK(std::string, "__TransferStarLooks__BigStar_Int32_Boolean_String__Delegate", nullptr, career,
                         lit);
        if (!lit) return std::string(kGreyBigStar);
        const TransferStarLook* l = Find(career);
        return l ? std::string(l->bigStar) : std::string();
    }
    static std::string BigStarNumber(int32_t career, bool lit, int32_t step) {
        CORV_HOTFIX_HOOK(std::string, "__TransferStarLooks__BigStarNumber_Int32_Boolean_Int32_String__Delegate",
                         nullptr, career, lit, step);
        std::string prefix;
        if (!lit) prefix = kGreyNumberPrefix;
        else if (const TransferStarLook* l = Find(career)) prefix = l->numberPrefix;
        return prefix + std::to_string(step);
    }
    // White for a career outside the table.
    static engine::Color Glow(int32_t career) {
        CORV_HOTFIX_HOOK(engine::Color, "__TransferStarLooks__Glow_Int32_Color__Delegate", nullptr, career);
        const TransferStarLook* l = Find(career);
        return l ? engine::Color(l->r, l->g, l->b, l->a) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }

private:
    static std::string Named(const TransferStarLook* l, std::string_view TransferStarLook::*name, bool lit) {
        CORV_HOTFIX_HOOK(std::string, "__TransferStarLooks__Named_Object__Boolean_String__Delegate", nullptr, l, name,
                         lit);
        if (!l) return std::string();
        std::string s(l->*name);
        if (!lit) s += kUnlit;
        return s;
    }
};
