#pragma once
// The general-purpose list item: a text, a second text, a picture, an active flag and a click.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

class SimpleItemData {
public:
    SimpleItemData() = default;
    SimpleItemData(std::string content, std::string additionalContent, std::string image)
        : Image(std::move(image)), Content(std::move(content)), AdditionalContent(std::move(additionalContent)) {}

    std::any Value;        // for the caller
    int32_t IntValue = 0;  // for the caller
    std::string Image;     // sprite name
    std::string Content;
    std::string AdditionalContent;
    std::function<void(const std::shared_ptr<SimpleItemData>&)> OnClick;
    bool IsActive = false;
};

} // namespace game
