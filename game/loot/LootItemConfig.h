#pragma once
// An item's designer-set definition: key, texts, picture and price. The kinds of items derive from
// it; the catalogue (LootConfig) owns every definition and stacks (LootItem) name them by key.
#include <memory>
#include <optional>
#include <string>

#include "engine/data/FieldReader.h"
#include "game/loot/LootItem.h"

namespace game {

class LootConfig;

class LootItemConfig {
public:
    virtual ~LootItemConfig() = default;

    std::string key;  // unique in the catalogue
    std::string title;
    std::string description;
    std::string image;  // sprite name
    float price = 0;

    template <class V>
    void describe(V& v) {
        v("key", key);
        v("title", title);
        v("description", description);
        v("image", image);
        v("price", price);
    }

    const std::string& Key() const { return key; }

    // The title, or the key when the title is empty.
    virtual std::string GetTitle() const;
    virtual std::string GetDescription() const;
    virtual std::string GetImage() const;
    // The price, or 1 when it is not above 0 (so prices can always divide).
    virtual float GetPrice() const;
    // A text shown in place of the count; none in the base.
    virtual std::optional<std::string> GetSpecialCountText(const LootItem& item) const;
    // A new stack of this item: level 0, hash 0.
    virtual std::shared_ptr<LootItem> AsItem(double count) const;

    // Reads the designer fields of the concrete kind.
    virtual void Read(eng::FieldReader& reader) { reader.readAll(*this); }
    // Links references to other items once the whole catalogue is read; throws DataError on an
    // unknown key.
    virtual void ResolveReferences(const LootConfig& catalogue, const std::string& file) {
        (void)catalogue;
        (void)file;
    }
};

} // namespace game
