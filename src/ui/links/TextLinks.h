#pragma once
// Sets the hooks the text-link layer provides to the layers below it: the dispatcher behind
// `PadHost::Linkfun` (text and id forms), the menu gate behind `PadHost::CheckOpenCondition`,
// and the team's view of remote players.
void InstallTextLinks();
