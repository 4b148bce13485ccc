/*
 * Computes an MD5 digest in memory: Md5Hex pads a copy of the text to whole 64-byte blocks,
 * ProcessChunk folds each block into four 32-bit state words, and the words are then written out
 * as hexadecimal. The blocks must go in order, because each one starts from the state that the
 * previous one left.
 */
#include "app/services/Md5.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

constexpr uint8_t kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The sine table of the RFC: the integer part of 2^32 * |sin(i + 1)|.
const std::array<uint32_t, 64>& SineTable()
{
    static const std::array<uint32_t, 64> table = []
    {
        std::array<uint32_t, 64> values{};
        for (int i = 0; i < 64; ++i)
            values[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return values;
    }();
    return table;
}

// count must lie from 1 to 31, because with 0 the right shift would be by 32, which is undefined
// for a 32-bit value. kShifts holds 4 to 23.
uint32_t RotateLeft(uint32_t value, int count)
{
    return (value << count) | (value >> (32 - count));
}

void ProcessChunk(std::array<uint32_t, 4>& state, const uint8_t* chunk)
{
    uint32_t words[16];
    // Built byte by byte, low byte first, so the result does not depend on the machine's byte
    // order: bytes 01 02 00 00 give 0x201.
    for (int i = 0; i < 16; ++i)
        words[i] = uint32_t(chunk[4 * i]) | uint32_t(chunk[4 * i + 1]) << 8 | uint32_t(chunk[4 * i + 2]) << 16 |
                   uint32_t(chunk[4 * i + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    const auto& sines = SineTable();
    for (int step = 0; step < 64; ++step)
    {
        // Step 17, for example, is in round 1: it takes word (5 * 17 + 1) % 16 = 6 and rotates by
        // kShifts[1][1] = 9.
        const int round = step / 16;
        uint32_t mix;
        int index;
        switch (round)
        {
        case 0:
            mix = (b & c) | (~b & d);
            index = step;
            break;
        case 1:
            mix = (b & d) | (c & ~d);
            index = (5 * step + 1) % 16;
            break;
        case 2:
            mix = b ^ c ^ d;
            index = (3 * step + 5) % 16;
            break;
        default:
            mix = c ^ (b | ~d);
            index = (7 * step) % 16;
            break;
        }
        const uint32_t rotated = RotateLeft(a + mix + sines[step] + words[index], kShifts[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

std::string Md5Hex(const char* text)
{
    const size_t length = text ? std::strlen(text) : 0;
    // The message, one 1 bit, zeros up to 56 bytes modulo 64, then the bit count little-endian.
    std::vector<uint8_t> message(text, text + length);
    message.push_back(0x80);
    // "abc" has 4 bytes here and gets 52 zeros, one block in all; 56 characters no longer fit and
    // grow to 120 + 8 = 128 bytes, two blocks.
    while (message.size() % 64 != 56)
        message.push_back(0);
    const uint64_t bitCount = uint64_t(length) * 8;
    for (int i = 0; i < 8; ++i)
        message.push_back(static_cast<uint8_t>(bitCount >> (8 * i)));

    std::array<uint32_t, 4> state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (size_t offset = 0; offset < message.size(); offset += 64)
        ProcessChunk(state, message.data() + offset);

    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (uint32_t word : state)
        for (int i = 0; i < 4; ++i)
        {
            // Low byte first again: a word 0x67452301 is written as 01234567.
            const uint8_t byte = static_cast<uint8_t>(word >> (8 * i));
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 0xF];
        }
    return hex;
}
