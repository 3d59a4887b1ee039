/*
 * Builds, reads and patches little-endian fields by shifting, so the result does not depend on the
 * byte order of the machine. FileBuilder appends to its `bytes`, while the free functions work at
 * an offset the caller gives, and a field must lie wholly inside the vector.
 */
#include "ProjectBytes.h"

#include <bit>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace varnok::test {

void FileBuilder::I16(int value) {
    // Negative values become two's complement: -2 is 0xFFFE and is stored as FE FF.
    const auto u = static_cast<std::uint16_t>(value);
    bytes.push_back(u & 0xFF);
    bytes.push_back(u >> 8);
}

void FileBuilder::F32(float value) {
    const auto u = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back((u >> shift) & 0xFF);
}

void FileBuilder::Text(std::string_view cp1252) {
    I16(static_cast<int>(cp1252.size()));
    bytes.insert(bytes.end(), cp1252.begin(), cp1252.end());
}

void FileBuilder::Fixed(std::string_view cp1252, std::size_t n) {
    if (cp1252.size() != n)
        throw std::invalid_argument("a fixed text of " + std::to_string(n) + " bytes given " +
                                    std::to_string(cp1252.size()));
    bytes.insert(bytes.end(), cp1252.begin(), cp1252.end());
}

void FileBuilder::Zeros(std::size_t n) {
    bytes.insert(bytes.end(), n, 0);
}

int Read16(const Bytes& bytes, std::size_t at) {
    // The step through 16 signed bits brings the sign back: FE FF gives 0xFFFE and then -2, not
    // 65534.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

float ReadFloat(const Bytes& bytes, std::size_t at) {
    std::uint32_t u = 0;
    // Starts at the highest byte, stored last, so each shift makes room for the next lower one.
    for (int k = 3; k >= 0; --k)
        u = (u << 8) | bytes[at + k];
    return std::bit_cast<float>(u);
}

// Overwrites two bytes and never resizes, so later fields keep their offsets.
void Write16(Bytes& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<std::uint16_t>(value) & 0xFF;
    bytes[at + 1] = static_cast<std::uint16_t>(value) >> 8;
}

void WriteFloat(Bytes& bytes, std::size_t at, float value) {
    const auto u = std::bit_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = (u >> (8 * k)) & 0xFF;
}

Bytes ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace varnok::test
