/*
 * Draws 32-bit numbers from a Mersenne Twister and holds the one source that the process shares.
 * Reading, installing and seeding all go through the same static pointer, so a replacement serves
 * the very next draw.
 */
#include "base/random.h"

#include <random>

namespace tessra {

struct EngineRandomSource::Engine {
    std::mt19937 engine;
};

EngineRandomSource::EngineRandomSource() : m_engine(std::make_unique<Engine>())
{
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device()};
    m_engine->engine.seed(seeds);
}

EngineRandomSource::EngineRandomSource(std::uint32_t seed) : m_engine(std::make_unique<Engine>())
{
    m_engine->engine.seed(seed);
}

EngineRandomSource::~EngineRandomSource() = default;

std::uint32_t EngineRandomSource::Next()
{
    return static_cast<std::uint32_t>(m_engine->engine());
}

namespace {

std::shared_ptr<IRandomSource>& InstalledSource()
{
    // Built on first use, so a draw during another file's static initialisation also finds an
    // engine.
    static std::shared_ptr<IRandomSource> source = std::make_shared<EngineRandomSource>();
    return source;
}

}  // namespace

IRandomSource& RandomSource()
{
    // The reference does not keep the source alive: after an install, fetch it again.
    return *InstalledSource();
}

void InstallRandomSource(std::shared_ptr<IRandomSource> source)
{
    InstalledSource() = source ? std::move(source) : std::make_shared<EngineRandomSource>();
}

void SeedRandomSource(std::uint32_t seed)
{
    InstallRandomSource(std::make_shared<EngineRandomSource>(seed));
}

}  // namespace tessra
