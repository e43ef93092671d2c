// The emission carried in CHIRP's Comment column ("emission=R3E"), for the modes CHIRP's Mode
// cannot tell apart: CHIRP keeps only the columns it knows, so an Emission column does not
// survive a round trip through it, but its Comment does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt {

// "emission=R3E" for a mode whose emission is not the one CHIRP's Mode for it stands for
// (R3E and J3E are both USB; DIG names no emission); empty for the others.
std::string EmissionComment(int mode);

// The emission named by "emission=NAME" in a comment, whatever the letter case, the word
// separated from other text by blanks, commas or semicolons; none when there is no such word.
std::optional<std::string> EmissionInComment(std::string_view comment);

}  // namespace zt
