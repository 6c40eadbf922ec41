// Speed of the small shared services: formatting, random draws, date texts, settings file coding.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "engine/io/SettingsFile.h"

static void BM_FormatNumbers(benchmark::State& state) {
    double v = 12345.678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::format("{0:n0} {1:0.#}s {2}", v, 0.35f, 42));
        // A new value on each pass keeps the formatter from being measured on one fixed number.
        v += 1.0;
    }
}
BENCHMARK(BM_FormatNumbers);

static void BM_FormatPlainDouble(benchmark::State& state) {
    double v = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::format("{0}", v));
        // The small factor changes the digits of the value on each pass, so texts of differing
        // content are produced.
        v *= 1.0001;
    }
}
BENCHMARK(BM_FormatPlainDouble);

static void BM_SeededNextRange(benchmark::State& state) {
    // The fixed seed gives the same sequence of draws in each run, so runs can be compared.
    eng::SeededRandom r(42);
    for (auto _ : state) benchmark::DoNotOptimize(r.next(0, 100));
}
BENCHMARK(BM_SeededNextRange);

static void BM_SharedRandomValue(benchmark::State& state) {
    eng::Engine::reset();
    // Taken after the reset and not used past the second one, since the generator is reached
    // through the engine that is being reset.
    auto& r = eng::Random::instance();
    for (auto _ : state) benchmark::DoNotOptimize(r.value());
    eng::Engine::reset();
}
BENCHMARK(BM_SharedRandomValue);

static void BM_DateTimeRoundTrip(benchmark::State& state) {
    eng::DateTime t(638397614450000000, eng::DateTimeKind::Utc);
    for (auto _ : state) {
        // The text goes straight from the writer to the parser, so one pass times both directions
        // together.
        auto back = eng::DateTime::parseRoundTrip(t.toRoundTripString());
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_DateTimeRoundTrip);

static void BM_SettingsFileCode100Keys(benchmark::State& state) {
    eng::SettingsMap values;
    // Each index adds three entries, so the map holds 300: index 7 adds int7 = 7, float7 = about
    // 0.7 and text7 = thirty letters.
    for (int i = 0; i < 100; ++i) {
        values["int" + std::to_string(i)] = i;
        values["float" + std::to_string(i)] = static_cast<float>(i) * 0.1f;
        values["text" + std::to_string(i)] = std::string(30, 'x');
    }
    eng::SettingsMap back;
    std::string error;
    for (auto _ : state) {
        const std::string text = eng::SettingsFile::encode(values);
        // The span only views the bytes of the text, which therefore has to live until decode
        // returns.
        eng::SettingsFile::decode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), back, error);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_SettingsFileCode100Keys);
