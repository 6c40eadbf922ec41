#pragma once
// Anything an info card can show: its key, the card's record and a level. Presentable builds the
// record only when a card asks for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/screens/ObjectStatsData.h"

namespace game {

class IPresentable {
public:
    virtual ~IPresentable() = default;
    virtual std::string GetKey() const = 0;
    virtual std::shared_ptr<ObjectStatsData> GetStats() const = 0;
    virtual int32_t GetLevel() const = 0;
};

class Presentable : public IPresentable {
public:
    Presentable(std::function<std::string()> keyGetter, std::function<std::shared_ptr<ObjectStatsData>()> statsGetter,
                int32_t level)
        : keyGetter(std::move(keyGetter)), statsGetter(std::move(statsGetter)), level(level) {}

    std::string GetKey() const override { return keyGetter ? keyGetter() : std::string(); }
    std::shared_ptr<ObjectStatsData> GetStats() const override { return statsGetter ? statsGetter() : nullptr; }
    int32_t GetLevel() const override { return level; }

    std::function<std::string()> keyGetter;
    std::function<std::shared_ptr<ObjectStatsData>()> statsGetter;
    int32_t level = 0;
};

} // namespace game
