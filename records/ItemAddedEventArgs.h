#pragma once

#include <vector>

// The item ids just added to the inventory, one per item.
struct ItemAddedEventArgs {
    std::vector<int> itemIDs;
};
