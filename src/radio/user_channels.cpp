#include "radio/user_channels.h"

#include "core/text.h"
#include "radio/field_directory.h"

namespace zt {

namespace {

constexpr std::int32_t kLargestFrequency = 99'999'999;  // eight decimal digits

}  // namespace

StoredChannel ReadUserChannel(const MemoryImage& image, int channel) {
  StoredChannel stored;
  const ChannelRecord record = ChannelRecord::Read(image, UserChannelAddress(channel));
  if (IsEmptyFrequency(record.rx)) return stored;
  const BcdReading rx = DecodeBcd(record.rx, 0, kLargestFrequency);
  const BcdReading mode = DecodeBcd(Bytes{record.mode}, 0, data::kModeCount - 1);
  if (rx.status < 0) {
    stored.problem = "its receive frequency is not a number";
    return stored;
  }
  if (mode.status < 0) {
    stored.problem = "its mode is none of the radio's seven";
    return stored;
  }
  ChannelEntry entry;
  entry.location = channel;
  entry.name = TrimRight(record.comment);
  entry.rx_hz = rx.value;
  entry.mode = mode.value;
  if (!IsEmptyFrequency(record.tx)) {
    const BcdReading tx = DecodeBcd(record.tx, 0, kLargestFrequency);
    if (tx.status < 0) {
      stored.problem = "its transmit frequency is not a number";
      return stored;
    }
    entry.tx_hz = tx.value;
  }
  stored.entry = entry;
  return stored;
}

void WriteUserChannel(MemoryImage& image, const ChannelEntry& entry) {
  ChannelRecord record;
  record.rx = EncodeBcd(entry.rx_hz, 8);
  record.mode = static_cast<std::uint8_t>(entry.mode);
  record.comment = PadTo(entry.name, static_cast<std::size_t>(ChannelRecord::kCommentLength));
  record.tx = entry.tx_hz ? EncodeBcd(*entry.tx_hz, 8) : EmptyFrequency();
  record.Write(image, UserChannelAddress(entry.location));
}

}  // namespace zt
