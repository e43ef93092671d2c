// The signed result of every numeric reading of the radio's memory: 0 or more is a value
// (frequencies in Hz), a negative number says what is wrong with it.
#pragma once

#include <cstdint>

namespace zt {

using ValueStatus = std::int32_t;

namespace status {
constexpr ValueStatus kNotBcd = -1;      // the bytes are not packed decimal
constexpr ValueStatus kNotAllowed = -2;  // below the lower limit, or outside its range or set
constexpr ValueStatus kAbove = -3;       // above the upper limit
constexpr ValueStatus kBadLimits = -4;   // the limits themselves are unusable
}  // namespace status

}  // namespace zt
