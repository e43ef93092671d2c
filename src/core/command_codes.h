// The two-digit command codes that make up the menu path: menus, the actions they start and
// the six screens.
#pragma once

namespace zt::code {

constexpr int kTopMenu = 0;
constexpr int kFileMenu = 10;
constexpr int kLoad = 11;
constexpr int kSave = 12;
constexpr int kDos = 13;
constexpr int kQuit = 14;
constexpr int kCompareWithFile = 15;
constexpr int kScreenMenu = 20;
constexpr int kCloneMenu = 30;
constexpr int kSendToRadio = 31;    // PC -> TR
constexpr int kReadFromRadio = 32;  // PC <- TR
constexpr int kPortMenu = 33;
constexpr int kCompareWithRadio = 34;
constexpr int kPrintMenu = 40;
constexpr int kPrintCurrent = 41;

// The Channel menu of the User ch screen and its items.
constexpr int kChannelMenu = 70;
constexpr int kGoToChannel = 71;
constexpr int kFindChannel = 72;
constexpr int kInsertChannel = 73;
constexpr int kDeleteChannels = 74;
constexpr int kCopyChannels = 75;
constexpr int kPasteChannels = 76;
constexpr int kMoveChannelsUp = 77;
constexpr int kMoveChannelsDown = 78;
constexpr int kSortByRxFrequency = 79;
constexpr int kSortByComment = 80;
constexpr int kSetChannelMode = 81;
constexpr int kClearChannels = 82;

constexpr int kCommon = 61;
constexpr int kUserCh = 62;
constexpr int kItuSimpCh = 63;
constexpr int kFreqRange = 64;
constexpr int kMode = 65;
constexpr int kInfo = 66;
constexpr int kFirstScreen = kCommon;
constexpr int kLastScreen = kInfo;

// What the return action leaves when it empties the path; it names no menu or screen.
constexpr int kHome = 68;

constexpr bool IsScreen(int value) { return value >= kFirstScreen && value <= kLastScreen; }
constexpr bool IsChannelCommand(int value) { return value >= kGoToChannel && value <= kClearChannels; }

}  // namespace zt::code
