#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetSystem;
class Sprite;
} // namespace engine

// One prize of the lucky draw, an authored data asset: what kind it is, how many are
// paid, its weight in the draw (shown to the player as the weight followed by "%"), the
// pictures of the result and of the ball that rolls out of the machine, and the UI text
// key of its description ("{0}" stands for the quantity).
//
// The prize table is every asset with the label LABEL, in catalog order. A file whose
// weight is below 0 or whose quantity is below 1 fails its load (logged with the file)
// and so drops out of the table; a weight of 0 is a prize that is shown but never drawn.
// Pictures are content paths ("art/ui/luckydraw/Diamonds_10.png"), decoded on first use.
class LuckyDrawItemModel {
public:
    struct LuckyDrawItemType {
        enum class Type { DIAMOND = 0 };
    };
    using Type = LuckyDrawItemType::Type;

    static constexpr const char* TYPE_NAME = "LuckyDrawItemModel";
    static constexpr const char* LABEL = "LuckyDrawItemModel";

    LuckyDrawItemModel() = default;
    LuckyDrawItemModel(Type itemType, int quantity, int probability, std::string description = {},
                       std::string icon = {}, std::string ballSprite = {})
        : itemType(itemType), quantity(quantity), probability(probability), icon(std::move(icon)),
          ballSprite(std::move(ballSprite)), description(std::move(description)) {}

    Type ItemType() const { return itemType; }
    int Quantity() const { return quantity; }
    int Probability() const { return probability; }
    const std::string& Description() const { return description; }
    const std::string& IconPath() const { return icon; }
    const std::string& BallSpritePath() const { return ballSprite; }
    // The pictures, loaded once from the content folder; null when none is named (or
    // the file is missing, which is logged).
    std::shared_ptr<engine::Sprite> Icon() const;
    std::shared_ptr<engine::Sprite> BallSprite() const;

    // The name of a prize kind in the log ("DIAMOND").
    static const char* TypeName(Type type);
    // What keeps the model out of the table, or empty when it may be drawn.
    std::string Problem() const;

    // Registers the loader of TYPE_NAME (replacing an earlier one).
    static void Register(engine::AssetSystem& assets);
    // Reads one model from its file's text; null with the reason in `problem`.
    static std::shared_ptr<LuckyDrawItemModel> Read(std::string_view text, const std::string& source,
                                                    std::string& problem);
    // The shipped prize table: every model with LABEL, in catalog order (registering the
    // loader first when nobody has). Empty when the content has none.
    static std::vector<std::shared_ptr<const LuckyDrawItemModel>> LoadTable();
    // The same from another asset system (tools, tests).
    static std::vector<std::shared_ptr<const LuckyDrawItemModel>> LoadTable(engine::AssetSystem& assets);

    template <class V>
    void VisitFields(V& v) {
        v("itemType", itemType);
        v("quantity", quantity);
        v("probability", probability);
        v("icon", icon);
        v("ballSprite", ballSprite);
        v("description", description);
    }

private:
    Type itemType = Type::DIAMOND;
    int quantity = 0;
    int probability = 0;
    std::string icon;
    std::string ballSprite;
    std::string description;
    mutable std::shared_ptr<engine::Sprite> iconSprite_;
    mutable std::shared_ptr<engine::Sprite> ballSprite_;
    mutable bool iconLoaded_ = false;
    mutable bool ballLoaded_ = false;
};
