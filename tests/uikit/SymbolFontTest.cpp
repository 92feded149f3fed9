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

}  // namespace
