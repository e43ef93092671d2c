#include "data/error_messages.h"

#include <array>

namespace zt::data {

namespace {
constexpr std::array<ErrorMessageRow, 26> kRows{{
    {1, "Clone terminated"},
    {24, "Device timeout"},
    {25, "Device fault"},
    {27, "Out of paper"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {57, "Device I/O error"},
    {58, "File already length"},
    {61, "Disk full"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permisson denied"},
    {71, "Disk not ready"},
    {72, "Disk-media error"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {77, "CLONE error"},
    {78, "Illegal format file"},
    {79, "Edit is restricted"},
    {80, "Illegal data in [Freq. range]"},
    {81, "Illegal data in [User ch]"},
    {82, "Illegal data in [ITUsimp ch]"},
    {83, "Illegal data in [MODE]"},
    {84, "Value not stored"},
}};
}  // namespace

std::span<const ErrorMessageRow> ErrorMessageRows() { return kRows; }

}  // namespace zt::data
