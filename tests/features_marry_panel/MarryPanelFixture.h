#pragma once
// The marriage panel from its template (see MarryTemplateFixture.h).
#include "../features_marry_pages/MarryTemplateFixture.h"
#include "features/marry/pages/Pad_Marry.h"

template <>
inline const char* marryfixture::MarryTemplateFixture<Pad_Marry>::TemplatePath() {
    return "src/features/marry/ui/Pad_Marry.json";
}

namespace marrypaneltest {
using marryfixture::Member;
using MarryPanelFixture = marryfixture::MarryTemplateFixture<Pad_Marry>;
}  // namespace marrypaneltest
