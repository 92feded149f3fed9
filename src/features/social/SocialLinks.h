#pragma once
// The hooks the chat and social feature provides to the layers below it: the local chat line
// of the role layer's job change panel.
void InstallSocialLinks();
