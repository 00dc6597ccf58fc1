#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"

namespace engine {
class Image;
class RichText;
} // namespace engine
class PlayerAccountRecordAsset;

// The bar of the player's consumables at the top of the menus: the story tickets as a row
// of icons, the diamonds and the coins as counters. A change of a balance shows its delta
// as a notice beside the counter ("+10" rising into place, "-10" sinking away while it
// fades) and counts the counter to the new amount, on unscaled time.
//
// Lifetime: the configured texts and icons belong to the bar's object tree; the two notice
// texts are copies of the counters made when the bar wakes, beside them (same parent),
// and go with that tree. It listens to the account record (configured; it outlives the
// bar) while enabled; running animations are completed when it is destroyed.
class UIConsumableBarBehaviour : public engine::Component {
public:
    // Configured fields.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    // The ticket icons in order; icon i shows while the player holds more than i tickets.
    std::vector<engine::Image*> storyTicketImages;
    engine::RichText* diamondText = nullptr;
    engine::RichText* coinText = nullptr;
    engine::Color storyTicketColor = engine::Color::White();
    engine::Color consumableNoticeTextColor = engine::Color::White();
    // Where a notice rests, from its counter's place (canvas units; below the bar, say).
    engine::Vector2 noticeOffset = {0.0f, 0.0f};
    // How far the notice moves (canvas units) and for how long it fades, in seconds.
    float moveOffsetY = 40.0f;
    float moveDuration = 1.0f;
    // How long a counter counts; it starts COUNTER_DELAY seconds into the animation.
    float counterDuration = 0.6f;
    static constexpr float COUNTER_DELAY = 0.3f;

    // Icon i gets storyTicketColor when i < storyTicket, else the same colour with alpha 0.
    void UpdateUIStoryTicket(int storyTicket);

    // Notices explaining each consumable ("UI_TICKET_HELPER", "UI_DIAMOND_HELPER",
    // "UI_COIN_HELPER"); the bar's tappable areas call them.
    void ShowTicketHelperDialog();
    void ShowDiamondHelperDialog();
    void ShowCoinHelperDialog();

    // The change notices beside the counters (made when the bar wakes).
    engine::RichText* DiamondNotice() const { return diamond_.notice; }
    engine::RichText* CoinNotice() const { return coin_.notice; }
    // The amounts the counters stand for (the end of a running animation once it ends).
    int ShownDiamond() const { return diamond_.shown; }
    int ShownCoin() const { return coin_.shown; }

    // Thousands separated with commas: 1234567 -> "1,234,567", -1234 -> "-1,234".
    static std::string GroupedNumber(int value);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // One counter with its notice and animation.
    struct Counter {
        engine::RichText* text = nullptr;
        engine::RichText* notice = nullptr;
        engine::Vector2 noticePlace;
        int shown = 0;
        engine::SequencePtr animation;
    };

    void MakeNotice(Counter& counter);
    void ShowChange(Counter& counter, int amount);
    void EndAnimation(Counter& counter);

    Counter diamond_;
    Counter coin_;
    engine::Connection diamondChanged_;
    engine::Connection coinChanged_;
    engine::Connection ticketChanged_;
};
