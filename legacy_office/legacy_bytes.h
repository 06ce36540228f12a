#pragma once

#include <QByteArray>

#include <cstdint>

// Little-endian reads that never leave their array: a value that does not
// lie wholly inside the bytes reads as 0. Positions are 64-bit so that an
// offset plus a length taken from a file cannot wrap.
namespace legacy_bytes {

inline bool fits(const QByteArray& bytes, std::int64_t pos, std::int64_t length)
{
    return pos >= 0 && length >= 0 && pos <= std::int64_t(bytes.size()) && std::int64_t(bytes.size()) - pos >= length;
}

// True when [offset, offset + length) lies inside a buffer of `size` bytes.
inline bool rangeInside(std::int64_t size, std::uint64_t offset, std::uint64_t length)
{
    return offset <= std::uint64_t(size) && std::uint64_t(size) - offset >= length;
}

inline std::uint8_t u8(const QByteArray& bytes, std::int64_t pos)
{
    return fits(bytes, pos, 1) ? std::uint8_t(bytes.constData()[pos]) : 0;
}

inline std::uint16_t u16(const QByteArray& bytes, std::int64_t pos)
{
    if (!fits(bytes, pos, 2))
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + pos);
    return std::uint16_t(p[0] | p[1] << 8);
}

inline std::uint32_t u32(const QByteArray& bytes, std::int64_t pos)
{
    if (!fits(bytes, pos, 4))
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + pos);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::uint64_t u64(const QByteArray& bytes, std::int64_t pos)
{
    if (!fits(bytes, pos, 8))
        return 0;
    return std::uint64_t(u32(bytes, pos)) | std::uint64_t(u32(bytes, pos + 4)) << 32;
}

inline std::int16_t i16(const QByteArray& bytes, std::int64_t pos)
{
    return std::int16_t(u16(bytes, pos));
}

inline std::int32_t i32(const QByteArray& bytes, std::int64_t pos)
{
    return std::int32_t(u32(bytes, pos));
}

} // namespace legacy_bytes
