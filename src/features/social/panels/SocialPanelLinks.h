#pragma once
// The hooks the social and chat panels provide to the layers below them.
void InstallSocialPanelLinks();
