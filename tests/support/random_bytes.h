#pragma once
// Bytes of every value in no order, the same for the same seed: a file of other bytes than the one
// a reader expects.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessra::test {

inline std::string RandomBytes(std::size_t size, std::uint32_t seed)
{
    std::string bytes(size, '\0');
    std::uint32_t state = seed;
    for (char& byte : bytes) byte = static_cast<char>((state = state * 1664525U + 1013904223U) >> 24);
    return bytes;
}

}  // namespace tessra::test
