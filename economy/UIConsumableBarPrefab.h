#pragma once

namespace engine {
class Transform;
}
class PlayerAccountRecordAsset;
class UIConsumableBarBehaviour;

// The consumable bar as an editor would have authored it: a rounded bar across the top
// of the screen with five ticket slots, the diamond and coin icons with their counters,
// and three tappable areas that open the helper notices ("Tickets", "Diamonds", "Coins").
// Objects: "ConsumableBar" with "Tickets/Ticket0".."Ticket4", "DiamondText", "CoinText",
// "TicketHelperButton", "DiamondHelperButton", "CoinHelperButton". The icons are the
// "TextEmoji" atlas's (TextEmojiAtlas, registered with every scene's services).
class UIConsumableBarPrefab {
public:
    static constexpr int TICKET_SLOTS = 5;

    // Builds the bar under `parent` (a canvas or a rect of one) for `account`, and wakes
    // it with every field set. The bar belongs to `parent`'s tree.
    static UIConsumableBarBehaviour* Build(engine::Transform* parent, PlayerAccountRecordAsset* account);
};
