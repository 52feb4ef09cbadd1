#pragma once

#include "host/core/Errors.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Vantrel {

/// Packs values into one word, least significant bits first. A value is not masked: it must fit its
/// size. Positions wrap at the word's width.
template <std::signed_integral Word>
class BitEncoder {
public:
    explicit BitEncoder(int position = 0) : _position(static_cast<unsigned>(position)) {}

    Word Value() const { return _value; }
    void SetValue(Word value) { _value = value; }

    BitEncoder& Push(bool value) { return Push(value ? 1 : 0, 1); }
    BitEncoder& Push(int value, int size) { return Append(value, size); }

    /// Does nothing at all to a 32-bit word.
    BitEncoder& Push(std::int64_t value, int size) {
        if constexpr (sizeof(Word) >= sizeof(value)) {
            Append(value, size);
        }
        return *this;
    }

    /// Keeps `precision` decimal places.
    BitEncoder& Push(float value, int precision, int size) {
        const float scaled = value * std::pow(10.0f, static_cast<float>(precision));
        if (!(std::abs(scaled) < static_cast<float>(std::numeric_limits<int>::max()))) {
            throw Host::ArgumentOutOfRangeError("value");
        }
        return Push(static_cast<int>(scaled), size);
    }

private:
    BitEncoder& Append(Word value, int size) {
        _value |= value << (_position % (8 * sizeof(Word)));
        _position += static_cast<unsigned>(size);
        return *this;
    }

    Word _value = 0;
    unsigned _position;
};

/// Reads back what a `BitEncoder` packed, with the same sizes in the same order. Sizes are below the
/// word's width.
template <std::signed_integral Word>
class BitDecoder {
public:
    explicit BitDecoder(Word value) : _value(value) {}

    bool PopBoolean() { return Take(1) != 0; }
    int PopInt(int size) { return static_cast<int>(Take(size)); }
    float PopFloat(int precision, int size) {
        return static_cast<float>(Take(size)) / std::pow(10.0f, static_cast<float>(precision));
    }

private:
    Word Take(int size) {
        const auto shift = static_cast<unsigned>(size) % (8 * sizeof(Word));
        const auto mask = static_cast<Word>((std::make_unsigned_t<Word>{1} << shift) - 1);
        const Word field = _value & mask;
        _value >>= shift;
        return field;
    }

    Word _value;
};

using IntBitEncoder = BitEncoder<std::int32_t>;
using LongBitEncoder = BitEncoder<std::int64_t>;
using IntBitDecoder = BitDecoder<std::int32_t>;
using LongBitDecoder = BitDecoder<std::int64_t>;

} // namespace Vantrel
