// Why a typed value was not stored, as the message line says it after "ERROR: ". Each "{}"
// is filled in order with the names, values and limits the comment lists. The message line
// leaves 50 characters for a reason.
#pragma once

#include <string_view>

namespace zt::data {

constexpr std::string_view kRefusedRestricted = "Edit is restricted (start with /EXPERT)";
// name, lowest, highest (each with its unit when it has one)
constexpr std::string_view kRefusedOutside = "{} must be {} to {}";
// the frequency in kHz
constexpr std::string_view kRefusedNoTxRange = "{} kHz is outside every transmit range";
// the lowest and the highest transmit frequency with general coverage, in kHz
constexpr std::string_view kRefusedOutsideTxLimits = "Tx freq must be {} to {} kHz (/GENE)";
// the name of the field
constexpr std::string_view kRefusedNoRxRange = "{} needs a valid range in [Freq. range]";
// the lowest and the highest edge, in kHz
constexpr std::string_view kRefusedFirstTxRange = "Tx 1st range must stay: {} to {} kHz";
// the modes that may be chosen, each after a blank
constexpr std::string_view kRefusedMode = "Mode must be one of{}";
constexpr std::string_view kRefusedBlankIndication = "Indication must not be blank";
// the indication
constexpr std::string_view kRefusedDuplicateIndication = "Indication {} is in use by another mode";
constexpr std::string_view kRefusedTxWithoutRx = "Tx enable needs Rx ENABLE first";
constexpr std::string_view kRefusedFirstMode = "J3E always receives and transmits";

// The names of frequency fields in those texts.
constexpr std::string_view kNameRxFreq = "Rx freq";
constexpr std::string_view kNameTxFreq = "Tx freq";
constexpr std::string_view kNameItuFreq = "ITU freq";
constexpr std::string_view kNameRxEdge = "Rx range edge";
constexpr std::string_view kNameBandEdge = "ITU band edge";
constexpr std::string_view kNameTxEdge = "Tx range edge";

}  // namespace zt::data
