// Writing and reading a large saved game record: 50 contracts of three stages, 500 equipped items.
#include <benchmark/benchmark.h>

#include "engine/io/nrbf/Codec.h"
#include "game/core/DataSavesRoots.h"
#include "game/mission/GameSavesData.h"

namespace {

// Builds the same record on every call, since each value comes only from the loop counters, so the
// write and read benchmarks work on equal content. The contracts and lastEquip lists are pushed to
// without being created here, so GameSavesData has to construct them itself.
std::shared_ptr<game::GameSavesData> bigRecord() {
    using namespace game;
    auto data = std::make_shared<GameSavesData>();
    for (int i = 0; i < 50; ++i) {
        auto c = std::make_shared<ContractData>();
        c->index = i;
        // The name repeats every seven contracts and the third field every five: i = 12 gives
        // rifle_5, 1, 2, 1012.
        c->reward = std::make_shared<LootItem>(LootItem{"rifle_" + std::to_string(i % 7), 1, i % 5, 1000 + i});
        c->subtaskReward = std::make_shared<LootItem>(LootItem{"money", 25.0 * i, 0, 0});
        c->milestones = eng::nrbf::makeList<std::shared_ptr<ContractData::Milestone>>();
        for (int m = 0; m < 3; ++m) {
            auto stage = std::make_shared<ContractData::Milestone>(2 + m);
            // Neighbouring contracts share goal names: i = 8, m = 1 gives goal_0, as does i = 0, m
            // = 0.
            stage->targetKey = "goal_" + std::to_string((i + m) % 9);
            stage->commonKey = "goal_common";
            c->milestones->push_back(stage);
        }
        c->options = std::make_shared<ContractOptions>();
        c->options->quality = 0.01f * static_cast<float>(i);
        data->contracts->push_back(c);
    }
    // Odd entries get their own index as the last field and even ones get 0: i = 83 gives item_3,
    // 84.0, 2, 83.
    for (int i = 0; i < 500; ++i)
        data->lastEquip->push_back(std::make_shared<LootItem>(LootItem{"item_" + std::to_string(i % 40), 1.0 + i, i % 3, i % 2 ? i : 0}));
    return data;
}

void BM_SavesWriteGameRecord(benchmark::State& state) {
    const auto data = bigRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = eng::nrbf::write(*data);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SavesWriteGameRecord);

void BM_SavesReadGameRecord(benchmark::State& state) {
    // Serialized once, outside the timed loop, so that only reading is measured.
    const auto bytes = eng::nrbf::write(*bigRecord());
    for (auto _ : state) {
        // A new pointer each pass makes read build a whole graph, and freeing that graph at the
        // end of the body is timed too.
        std::shared_ptr<game::GameSavesData> back;
        const auto result = eng::nrbf::read(bytes, back, game::savedRootTypes());
        if (!result) state.SkipWithError(result.message.c_str());
        benchmark::DoNotOptimize(back.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SavesReadGameRecord);

} // namespace
