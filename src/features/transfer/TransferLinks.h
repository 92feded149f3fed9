#pragma once
// The hooks the transfer feature provides: the map services the transfer data's instance poll
// uses (the data object lives below the map layer).
void InstallTransferLinks();
