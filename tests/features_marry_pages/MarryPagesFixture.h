#pragma once
// The matchmaker panel from its template (see MarryTemplateFixture.h).
#include "MarryTemplateFixture.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"

template <>
inline const char* marryfixture::MarryTemplateFixture<Pad_GetMarryPanel>::TemplatePath() {
    return "src/features/marry/ui/Pad_GetMarry.json";
}

namespace marrypagestest {
using marryfixture::Member;
using MarryPagesFixture = marryfixture::MarryTemplateFixture<Pad_GetMarryPanel>;
}  // namespace marrypagestest
