#pragma once
// The lookups the lower layers (common, ui) wait for, installed once at start-up by the
// client: item facts from the item table, the main player's role facts, the bag requests.
class StartupServices {
public:
    static void Install();
};
