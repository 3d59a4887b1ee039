#pragma once
// Project files byte by byte, for tests that write the layout by hand or change one field of a
// written file: little-endian 16-bit integers and 32-bit floats, texts as a 16-bit count and their
// Windows-1252 bytes, and whole files read and written.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace varnok::test {

using Bytes = std::vector<unsigned char>;

// Writes the file layout one field at a time; texts are given as their Windows-1252 bytes.
class FileBuilder {
public:
    void I16(int value);
    void F32(float value);
    void Text(std::string_view cp1252); // the count, then the bytes
    // A fixed text of exactly n bytes; a text of another length is a slip of the test and throws
    // std::invalid_argument, which fails it.
    void Fixed(std::string_view cp1252, std::size_t n);
    void Zeros(std::size_t n);
    std::size_t size() const { return bytes.size(); }
    Bytes bytes;
};

// The field at `at` of a file's bytes, read or overwritten in place.
int Read16(const Bytes& bytes, std::size_t at);
float ReadFloat(const Bytes& bytes, std::size_t at);
void Write16(Bytes& bytes, std::size_t at, int value);
void WriteFloat(Bytes& bytes, std::size_t at, float value);

// A whole file; empty when it cannot be read.
Bytes ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const Bytes& bytes);

} // namespace varnok::test
