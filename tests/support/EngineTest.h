#pragma once
// Base fixture: a fresh engine, a capturing log and an empty temporary data directory per test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"

namespace spytest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::reset();
        eng::Log::clearSinks();
        log = std::make_shared<eng::CaptureSink>();
        eng::Log::addSink(log);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have "/" in their names: keep the folder one level deep.
        std::string name = "spy-test-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        eng::Paths::setPersistentDataPath(dir.string());
        eng::Paths::setDataPath(SPY_DATA_DIR);
    }
    void TearDown() override {
        eng::Engine::reset();
        eng::Log::clearSinks();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Runs n frames of dt seconds.
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) eng::Loop::instance().step(dt);
    }

    std::shared_ptr<eng::CaptureSink> log;
    std::filesystem::path dir;
};

} // namespace spytest
