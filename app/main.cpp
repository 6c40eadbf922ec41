// The headless game program.
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

int main() {
    eng::Log::addSink(std::make_shared<eng::ConsoleSink>());
    eng::Loop::instance().run(1.0f);
    std::printf("frames: %lld\n", static_cast<long long>(eng::Time::frameCount()));
    return 0;
}
