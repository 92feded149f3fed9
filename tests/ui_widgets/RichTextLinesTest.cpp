// The line-start query of the emoticon text over character positions.
#include <gtest/gtest.h>

#include "ui/widgets/RichText.h"

TEST(RichTextLines, ACharacterStartsALineWhenItsYDiffersFromTheEntryBefore) {
    // Indices 0-2 on the first line, 3 and 4 on the second; the positions list the text
    // indices out of order so that the entry is found by index, not by place.
    const std::vector<engine::Vector3> verts{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, -20, 0}, {10, -20, 0}};
    const std::vector<int> indices{0, 1, 2, 3, 4};
    const std::vector<int> shuffled{0, 2, 1, 4, 3};
    struct Case {
        const std::vector<int>* indices;
        int index;
        bool first;
    } cases[] = {
        {&indices, 0, false},   // entry 0: below 2
        {&indices, 1, false},   // entry 1: below 2
        {&indices, 2, false},   // same y as entry 1
        {&indices, 3, true},    // new line
        {&indices, 4, false},
        {&indices, 9, false},   // unknown index: entry 0
        {&shuffled, 4, true},   // index 4 is entry 3, the first of the second line
        {&shuffled, 3, false},  // entry 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::CheckIfIsLineFirstCharacter(verts, *c.indices, c.index), c.first) << c.index;
    EXPECT_FALSE(RichText::CheckIfIsLineFirstCharacter({}, indices, 3)) << "no positions";
}
