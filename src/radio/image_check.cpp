#include "radio/image_check.h"

#include "core/error_numbers.h"
#include "radio/field_directory.h"
#include "radio/radio_memory.h"
#include "radio/range_tables.h"

namespace zt {

namespace {

Bytes DistressFrequency() { return Bytes(data::kDistressFrequency.begin(), data::kDistressFrequency.end()); }

void RepairCommonSettings(RadioMemory memory) {
  MemoryImage& image = memory.image;
  for (const data::SettingRepair& repair : data::SettingRepairs()) {
    bool invalid = false;
    switch (repair.kind) {
      case data::RepairKind::kBcd:
        invalid = DecodeBcdAt(image, repair.address, repair.length, repair.lower, repair.upper).status < 0;
        break;
      case data::RepairKind::kByteAbove:
        invalid = image.ReadByte(repair.address) > repair.upper;
        break;
      case data::RepairKind::kCode:
        invalid = MicKeyIndex(image.ReadByte(repair.address)) < 0;
        break;
    }
    if (invalid) {
      image.WriteBytes(repair.address,
                       Bytes(repair.repair.begin(), repair.repair.begin() + static_cast<long>(repair.length)));
    }
  }
}

void CleanText(MemoryImage& image, int address, int length, std::string_view alphabet) {
  std::string text = BytesToText(image.ReadBytes(address, length));
  ReplaceChars(text, alphabet, " ", Replace::kNonMembers);
  image.WriteBytes(address, TextToBytes(text));
}

void ClearModeAndComment(MemoryImage& image, int address) {
  image.WriteByte(address + ChannelRecord::kModeOffset, 0x00);
  image.WriteBytes(address + ChannelRecord::kCommentOffset, Bytes(ChannelRecord::kCommentLength, ' '));
}

bool IsEmptyAt(const MemoryImage& image, int address) {
  return IsEmptyFrequency(image.ReadBytes(address, data::kFrequencyLength));
}

BcdReading DecodeMode(const MemoryImage& image, int address) {
  return DecodeBcdAt(image, address + ChannelRecord::kModeOffset, 1, 0, data::kModeCount - 1);
}

}  // namespace

void RepairScanSettings(MemoryImage& image) {
  if (!FreqProgramIsValid(image)) {
    image.ClearBit(data::kFreqProgramHighBit, data::kSettingsByte70);
    image.ClearBit(data::kFreqProgramLowBit, data::kSettingsByte70);
  }
  if (ReadScanSelector(image).status < 0) image.WriteByte(data::kScanSelectorAddress, 0x01);
}

bool CheckUserChannels(RadioMemory memory) {
  MemoryImage& image = memory.image;
  const RangeEntry& rx = memory.radio.rx_range;
  const int highest = MaxUserChannel(image);
  bool valid = true;
  for (int n = 0; n < data::kUserChannelCount; ++n) {
    const int a = UserChannelAddress(n);
    // A channel beyond "Max user ch No." is not in use and may simply be emptied.
    auto discard = [&] {
      if (n > highest) {
        EmptyChannel(image, a);
      } else {
        valid = false;
      }
    };
    if (!IsEmptyAt(image, a)) {
      if (DecodeBcdAt(image, a, data::kFrequencyLength, rx.lower, rx.higher).status <= 0) {
        if (n == 0) {
          image.WriteBytes(a, DistressFrequency());
        } else {
          discard();
        }
      }
      const BcdReading mode = DecodeMode(image, a);
      if (mode.status < 0) {
        image.WriteByte(a + ChannelRecord::kModeOffset, 0x00);
      } else if (n != 0 && memory.radio.mode_use[static_cast<std::size_t>(mode.status)] == 0) {
        discard();
      }
      CleanText(image, a + ChannelRecord::kCommentOffset, ChannelRecord::kCommentLength, kCommentAlphabet);
    } else {
      if (n == 0) image.WriteBytes(a, DistressFrequency());
      ClearModeAndComment(image, a);
    }
    const int tx = a + ChannelRecord::kTxOffset;
    if (!IsEmptyAt(image, tx)) {
      const ValueStatus status =
          TxAllowed(memory, DecodeBcdAt(image, tx, data::kFrequencyLength, rx.lower, rx.higher).status);
      if (status <= 0) {
        if (n == 0) {
          image.WriteBytes(tx, DistressFrequency());
        } else {
          discard();
        }
      }
    } else if (n == 0) {
      image.WriteBytes(tx, DistressFrequency());
    }
  }
  return valid;
}

bool CheckItuChannels(RadioMemory memory) {
  MemoryImage& image = memory.image;
  const bool in_use = image.GetBit(data::kItuUseBit, data::kSettingsByte70) != 0;
  bool valid = true;
  for (int i = 0; i < data::kItuChannelCount; ++i) {
    const int a = ItuChannelAddress(i);
    auto discard = [&] {
      if (in_use) {
        valid = false;
      } else {
        EmptyChannel(image, a);
      }
    };
    if (!IsEmptyAt(image, a)) {
      const RangeEntry& band = memory.radio.itu_band_ranges[static_cast<std::size_t>(i / data::kItuChannelsPerBand)];
      const ValueStatus status =
          TxAllowed(memory, DecodeBcdAt(image, a, data::kFrequencyLength, band.lower, band.higher).status);
      if (status <= 0) discard();
      const BcdReading mode = DecodeMode(image, a);
      if (mode.status < 0) {
        image.WriteByte(a + ChannelRecord::kModeOffset, 0x00);
      } else if (memory.radio.mode_use[static_cast<std::size_t>(mode.status)] == 0) {
        discard();
      }
      CleanText(image, a + ChannelRecord::kCommentOffset, ChannelRecord::kCommentLength, kCommentAlphabet);
    } else {
      ClearModeAndComment(image, a);
    }
  }
  return valid;
}

err::ErrorCode CheckImage(RadioMemory memory) {
  MemoryImage& image = memory.image;
  image.WriteBytes(data::kModelIdAddress, TextToBytes(data::kModelIdText));
  image.WriteByte(data::kSettingsByte73, 0x00);
  for (int bit : data::kAlwaysClearedBits70) image.ClearBit(bit, data::kSettingsByte70);
  image.SetBit(0, data::kModeRxEnableAddress);  // J3E may always receive and transmit
  image.SetBit(0, data::kModeTxEnableAddress);
  RepairScanSettings(image);
  RepairCommonSettings(memory);
  CleanText(image, data::kInfoTextAddress, data::kInfoTextLength, memory.printable_chars);

  err::ErrorCode error = err::kNone;
  auto record = [&error](bool ok, err::ErrorCode code) {
    if (!ok && error == err::kNone) error = code;
  };
  record(RebuildRangeTables(memory), err::kIllegalFreqRange);
  record(RebuildModeTables(memory), err::kIllegalMode);
  record(CheckUserChannels(memory), err::kIllegalUserCh);
  record(CheckItuChannels(memory), err::kIllegalItuCh);
  return error;
}

}  // namespace zt
