#pragma once
// Little-endian integers in byte buffers, independent of the host's byte order.
#include <cstdint>
#include <string>

namespace orv::rda {

template <typename T>
T LoadLe(const char* p) {
    T v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= T(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

template <typename T>
void StoreLe(char* p, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

template <typename T>
void AppendLe(std::string& out, T v) {
    char buf[sizeof(T)];
    StoreLe(buf, v);
    out.append(buf, sizeof(T));
}

}  // namespace orv::rda
