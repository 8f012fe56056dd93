#pragma once
// The random source of the program: one process-wide engine behind a small interface, so that every
// shuffle draws from the same place and tests can seed it or put in an engine of their own.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace tessra {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // The next 32 random bits.
    virtual std::uint32_t Next() = 0;
};

// A Mersenne Twister; seeded from the system's entropy unless a seed is given.
class EngineRandomSource final : public IRandomSource {
public:
    EngineRandomSource();
    explicit EngineRandomSource(std::uint32_t seed);
    ~EngineRandomSource() override;
    std::uint32_t Next() override;

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

// The process-wide source; an entropy-seeded engine until another one is installed.
IRandomSource& RandomSource();
// Installs a source for the process; null restores a freshly seeded engine.
void InstallRandomSource(std::shared_ptr<IRandomSource> source);
// Installs an engine with a fixed seed (tests).
void SeedRandomSource(std::uint32_t seed);

// The process-wide source as a uniform random bit generator, for std::shuffle and the standard
// distributions.
struct RandomBits {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const { return RandomSource().Next(); }
};

}  // namespace tessra
