#pragma once
// The contract card's model: the contract, whether the card is a mailbox offer, and what the
// card's buttons report.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"
#include "game/mission/ContractData.h"

namespace game {

class ContractView;

// What a card shows on its stamp, or what its buttons asked for.
enum class ContractViewStatus : int32_t {
    None = 0,
    Select = 1,
    Completed = 2,
    Failed = 3,
    Income = 10,
    Accept = 11,
    Declined = 12,
};

class ContractInfo {
public:
    ContractInfo() = default;
    ContractInfo(std::shared_ptr<ContractData> contract, bool income,
                 std::function<void(ContractView&, ContractViewStatus)> action)
        : data(std::move(contract)), isIncome(income), onAction(std::move(action)) {}

    std::shared_ptr<ContractData> data;
    bool isIncome = false;
    std::function<void(ContractView&, ContractViewStatus)> onAction;
};

} // namespace game

template <>
struct eng::EnumNames<game::ContractViewStatus> {
    using T = game::ContractViewStatus;
    static constexpr std::array<std::pair<std::string_view, T>, 7> values{{{"None", T::None},
                                                                          {"Select", T::Select},
                                                                          {"Completed", T::Completed},
                                                                          {"Failed", T::Failed},
                                                                          {"Income", T::Income},
                                                                          {"Accept", T::Accept},
                                                                          {"Declined", T::Declined}}};
};
