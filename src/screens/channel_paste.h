// A paste of channel rows on the User ch screen: text of several lines in the layout of
// `zt5307-batch export` (its header line optional) fills the channels its rows name, or those
// from the cursor's channel down when the rows have no Location column.
#pragma once

#include "platform/console.h"  // Key

namespace zt {

struct ScreenContext;
struct Screen;

// Reads the rest of the paste that began with `first`. True when it was rows of channels,
// written or refused as one step; false when it was none, its keys then handed back to the key
// read (the first line only, as an entry takes a paste) for the field under the cursor.
bool TakeChannelRows(const ScreenContext& context, Screen& screen, const Key& first);

}  // namespace zt
