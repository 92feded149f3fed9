// The digit fonts as they ship (assets/bundles/font, their sprites in the atlas numfont_atlas):
// a label of such a font lays each symbol out as one picture of the symbol's advance, and the
// screen dump prints beside the raw text what the pictures read; labels without symbols dump
// as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/io/Files.h"
#include "uikit/UIFont.h"

namespace {

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

engine::Asset::Bytes Shipped(const std::string& relative) {
    auto bytes = engine::files::ReadAllBytes(SourceDir() / "assets/bundles" / relative);
    return bytes ? *bytes : engine::Asset::Bytes{};
}

std::shared_ptr<UIFont> ShippedFont(const std::string& name) {
    std::string error;
    auto f = UIFont::Decode(name, Shipped("font/" + name + ".corvpak/" + name + ".font.json"), error);
    EXPECT_TRUE(f) << name << ": " << error;
    return f;
}

class SymbolFontTest : public UiFixture {
protected:
    engine::Ref<UILabel> MakeLabel(std::shared_ptr<UIFont> font, int size) {
        auto l = Child(panel->gameObject(), "Label")->AddComponent<UILabel>();
        l->SetDimensions(300, 60);
        l->SetFontSize(size);
        l->SetBitmapFont(std::move(font));
        return l;
    }
};

TEST_F(SymbolFontTest, ShippedFontsNameSpritesOfTheirAtlas) {
    std::string error;
    auto atlas = UIAtlas::Decode("numfont_atlas", Shipped("atlas/numfont_atlas.corvpak/numfont_atlas.atlas.json"), error);
    ASSERT_TRUE(atlas) << error;
    for (const char* name : {"combpt_font", "countdown_font"}) {
        auto f = ShippedFont(name);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->atlasName, "numfont_atlas") << name;
        EXPECT_FALSE(f->isDynamic) << name;
        // Every digit and the minus sign, each a picture of the atlas that reads as itself.
        EXPECT_EQ(f->symbols.size(), 11u) << name;
        for (const UIFont::Symbol& s : f->symbols) {
            EXPECT_NE(atlas->GetSprite(s.spriteName), nullptr) << name << " " << s.spriteName;
            EXPECT_EQ(s.shows.size(), 1u) << name << " " << s.sequence;
            EXPECT_NE(s.sequence.find(s.shows), std::string::npos) << name << " " << s.sequence;
        }
    }
}

// The head words, the combo count and the overlay's floating number: every symbol is a picture
// of its font's atlas, and the texts the code builds read as the player sees them.
TEST_F(SymbolFontTest, WordCountAndNumberFontsDrawTheKeysTheCodeBuilds) {
    std::string error;
    for (const char* name : {"headwords_font", "combo_font", "effectnum_font"}) {
        auto f = ShippedFont(name);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->isDynamic) << name;
        auto atlas = UIAtlas::Decode(f->atlasName,
                                     Shipped("atlas/" + f->atlasName + ".corvpak/" + f->atlasName + ".atlas.json"), error);
        ASSERT_TRUE(atlas) << name << ": " << error;
        for (const UIFont::Symbol& s : f->symbols)
            EXPECT_NE(atlas->GetSprite(s.spriteName), nullptr) << name << " " << s.spriteName;
    }
    const struct {
        const char* font;
        const char* text;
        const char* reads;
    } cases[] = {
        {"headwords_font", "(r1)(r2)", "12"},
        {"headwords_font", "(y5)(y0)", "50"},
        {"headwords_font", "(g+)(g3)", "+3"},
        {"headwords_font", "(criticle)(bj9)", "暴击9"},
        {"headwords_font", "(superciticle)(p4)", "暴击4"},
        {"headwords_font", "(dushang)(y7)", "反伤7"},
        {"headwords_font", "(pmiss)", "闪避"},
        {"headwords_font", "(omiss)", "武功闪避"},
        {"headwords_font", "破甲 (r3)(r5)", "破甲 35"},
        {"combo_font", "(c1)(c2)", "12"},
        {"effectnum_font", "t3t0t5", "305"},
    };
    for (const auto& c : cases) {
        auto l = MakeLabel(ShippedFont(c.font), 24);
        l->SetText(c.text);
        EXPECT_EQ(l->DumpDetails(), "label \"" + std::string(c.text) + "\" reads \"" + c.reads + "\"") << c.text;
        engine::DestroyImmediate(l->gameObject());
    }
}

// The label texts the code writes: combat power "(sq" + digit + ")" per digit, with or without
// a colour before it; the count-down "c" + digit.
TEST_F(SymbolFontTest, SymbolsLayOutAsPicturesAndTheDumpReadsThem) {
    struct Case {
        const char* font;
        int size;
        const char* text;
        std::vector<std::string> sprites;
        float width;
        const char* reads;
    };
    const Case cases[] = {
        {"combpt_font", 24, "(sq3)(sq0)(sq5)", {"combpt_3", "combpt_0", "combpt_5"}, 3 * 18.0f, "305"},
        // At 16 pixels a 24-pixel font's advance of 18 scales to 12.
        {"combpt_font", 16, "(sq1)(sq2)(sq0)(sq0)", {"combpt_1", "combpt_2", "combpt_0", "combpt_0"}, 4 * 12.0f, "1200"},
        {"combpt_font", 24, "[FFCC00](sq-)(sq1)(sq2)", {"combpt_-", "combpt_1", "combpt_2"}, 3 * 18.0f, "-12"},
        {"countdown_font", 40, "c5", {"countdown_5"}, 30.0f, "5"},
        {"countdown_font", 20, "c1c2", {"countdown_1", "countdown_2"}, 2 * 15.0f, "12"},
    };
    for (const Case& c : cases) {
        auto l = MakeLabel(ShippedFont(c.font), c.size);
        l->SetText(c.text);
        std::vector<std::string> sprites;
        for (const UIGlyph& g : l->glyphs()) sprites.push_back(g.symbolSprite);
        EXPECT_EQ(sprites, c.sprites) << c.text;
        EXPECT_FLOAT_EQ(l->printedSize().x, c.width) << c.text;
        EXPECT_EQ(l->DumpDetails(), "label \"" + std::string(c.text) + "\" reads \"" + c.reads + "\"") << c.text;
        engine::DestroyImmediate(l->gameObject());
    }
}

TEST_F(SymbolFontTest, TextsWithoutSymbolsDumpAsBefore) {
    // Not a symbol of the font: "(sq" without its digit, plain digits, a count-down code in the
    // combat-power font; and a label with no font at all.
    for (const char* text : {"(sq", "305", "c5", ""}) {
        auto l = MakeLabel(ShippedFont("combpt_font"), 24);
        l->SetText(text);
        EXPECT_EQ(l->DumpDetails(), "label \"" + std::string(text) + "\"") << text;
        engine::DestroyImmediate(l->gameObject());
    }
    auto plain = MakeLabel(nullptr, 24);
    plain->SetText("(sq3)");
    EXPECT_EQ(plain->DumpDetails(), "label \"(sq3)\"");
    // A symbol whose font does not say what it shows reads as its sprite's name.
    std::string error;
    const std::string desc = R"({"size": 20, "symbols": [{"sequence": "x", "spriteName": "star"}]})";
    auto f = UIFont::Decode("f", engine::Asset::Bytes(desc.begin(), desc.end()), error);
    ASSERT_TRUE(f) << error;
    auto star = MakeLabel(f, 20);
    star->SetText("1x");
    EXPECT_EQ(star->DumpDetails(), "label \"1x\" reads \"1{star}\"");
}

// The labels the code writes symbol text into name, in their shipped templates, a font that has
// those symbols: a combat power in "(sq" digit ")" form, the count-down in "c" digit form.
TEST_F(SymbolFontTest, TemplatesGiveSymbolLabelsTheirFont) {
    struct Case {
        const char* file;
        const char* path;  // below the template's root
        const char* text;  // what the code writes there
        const char* reads;
    };
    const Case cases[] = {
        {"src/ui/tips/ui/ToolTipsManager.json", "ToolCountDown/Count", "c5", "5"},
        {"src/features/wing/ui/Pad_Wing.json", "Main/FightValue", "(sq3)(sq0)(sq5)", "305"},
        {"src/features/bag/ui/Pad_Bag.json", "BagPage/ComptTitle/Combpt", "(sq1)(sq2)", "12"},
        {"src/features/bag/ui/Pad_Bag.json", "AttPage/Card/Combpt", "(sq1)(sq2)", "12"},
        {"src/features/role/ui/Pad_LookInfo.json", "InfoPage/Combpt", "(sq9)", "9"},
        {"src/features/fashion/ui/Pad_Fashion.json", "preview/ComptLabel", "(sq5)(sq7)(sq5)", "575"},
        {"src/features/pet/panel/ui/Pad_Pet.json", "Info/Combpt", "[FFCC00](sq4)(sq0)", "40"},
        {"src/features/equip/forge/ui/Pad_BuildEquip.json", "RoleCombpt", "(sq8)", "8"},
        {"src/features/mount/ui/Pad_Mount.json", "Info/ComptLabel", "(sq6)(sq6)", "66"},
        {"src/features/ghua/panel/ui/Pad_GHua.json", "RoleCombpt", "(sq2)", "2"},
        {"src/features/tail/panel/ui/Pad_Tail.json", "Header/FightValue", "(sq7)", "7"},
        {"src/features/transform/panel/ui/Pad_Transform.json", "ModelUI/CombptLab", "(sq1)", "1"},
        {"src/features/holyequip/panel/ui/Pad_HolyEquip.json", "Pages/HolyEquip/FightValue", "(sq3)", "3"},
    };
    for (const Case& c : cases) {
        auto bytes = engine::files::ReadAllBytes(SourceDir() / c.file);
        ASSERT_TRUE(bytes) << c.file;
        const nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        ASSERT_TRUE(doc.is_object()) << c.file;
        const nlohmann::json* node = &doc["root"];
        std::string rest = c.path;
        while (node && !rest.empty()) {
            const std::string name = rest.substr(0, rest.find('/'));
            rest = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
            const nlohmann::json* next = nullptr;
            if (auto kids = node->find("children"); kids != node->end())
                for (const nlohmann::json& k : *kids)
                    if (k.value("name", "") == name) next = &k;
            node = next;
        }
        ASSERT_TRUE(node) << c.file << " " << c.path;
        std::string font;
        for (const nlohmann::json& comp : node->value("components", nlohmann::json::array()))
            if (comp.value("type", "") == "UILabel" && comp.contains("fields") && comp["fields"].contains("mFont"))
                font = comp["fields"]["mFont"].value("path", "");
        ASSERT_FALSE(font.empty()) << c.file << " " << c.path << " names no font";
        auto l = MakeLabel(ShippedFont(font), 0);
        ASSERT_TRUE(l->bitmapFont()) << font;
        l->SetText(c.text);
        EXPECT_EQ(l->DumpDetails(), "label \"" + std::string(c.text) + "\" reads \"" + c.reads + "\"") << c.file;
        engine::DestroyImmediate(l->gameObject());
    }
}

}  // namespace
