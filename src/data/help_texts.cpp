#include "data/help_texts.h"

namespace zt::data {

namespace {

constexpr MenuHelp kMenuHelps[] = {
    {0, 0,
     "TOP MENU: the menus of the program. File loads and saves clone files, Screen shows one part "
     "of the radio's memory, Clone reads or writes the radio, Print prints the screen."},
    {0, 1,
     "File: load a clone file (.RMX), save the memory to one, compare the memory with one, open a "
     "DOS shell, or quit."},
    {0, 2,
     "Screen: choose which part of the radio's memory to see and edit: settings, channels, "
     "frequency ranges, modes or the information text."},
    {0, 3,
     "Clone: read the radio's memory into the program, write it to the radio, choose the serial "
     "port the clone cable is on, or compare the memory with the radio's."},
    {0, 4, "Print: print the screen now shown on the printer."},
    {10, 0, "File: load, save, compare with a file, DOS shell and quit."},
    {10, 1,
     "Load: reads a clone file (.RMX) into the memory. The file selector lists the files; "
     "type a name or pick one and press Enter."},
    {10, 2, "Save: writes the memory to a clone file, the current file name first offered."},
    {10, 3,
     "Compare: lists how a clone file differs from the memory, field by field as the screens show "
     "them, and the bytes no screen shows. Pick the file as for Load; PgUp, PgDn, the arrows, Home "
     "and End scroll the list, Esc or Enter closes it. The memory and the file name do not change."},
    {10, 4, "Dos: opens a command shell; type exit to come back to the program."},
    {10, 5, "Quit: ends the program."},
    {20, 0, "Screen: choose the part of the memory to edit."},
    {20, 1,
     "Common: the radio's settings: Tx meter, power, antenna tuner, alarm, scan, FSK, CW, "
     "microphone and NMEA."},
    {20, 2,
     "User ch: the user channels 0 to 160: Rx and Tx frequency, mode and comment. Channel 0 "
     "is the distress channel."},
    {20, 3, "ITUsimp ch: the ITU simplex channels of each band: frequency, mode and comment."},
    {20, 4, "Freq. range: the Rx range, up to eleven Tx ranges and the ITU band edges."},
    {20, 5, "Mode: each mode's indication and whether the radio may receive and transmit in it."},
    {20, 6, "Info.: the information text kept in the radio's memory."},
    {30, 0,
     "Clone: transfers of the whole memory between the program and the radio, and the comparison "
     "of the two."},
    {30, 1,
     "PC -> TR: writes the memory to the radio. The memory is checked first; a memory with "
     "illegal data is not sent. Clone > Compare afterwards reads the radio back and lists "
     "anything it holds differently, which checks the write."},
    {30, 2,
     "PC <- TR: reads the radio's memory into the program. Connect the clone cable first; "
     "Esc stops the transfer."},
    {30, 3, "RS-232C: chooses the serial port (COM1 or COM2) the clone cable is on."},
    {30, 4,
     "Compare: reads the radio as PC <- TR does (Esc stops it, the read is kept as a backup) but "
     "into a memory of its own, and lists how the radio differs from the memory on screen, which "
     "stays as it is. PgUp, PgDn, the arrows, Home and End scroll the list, Esc or Enter closes it."},
    {33, 0, "Port: the serial port the clone cable is on."},
    {40, 0, "Print: print the screen."},
    {40, 1, "Current: prints the screen now shown on the printer, box lines as + - |."},
    {70, 0,
     "Channel: work on the list of user channels: the marked channels (Ins marks), or the "
     "cursor's channel when none is marked. Each operation is one step Ctrl-Z takes back."},
    {70, 1, "Go to ch: asks for a channel number and puts the cursor on that channel's row."},
    {70, 2,
     "Find: asks for a frequency in kHz (matching the Rx or Tx frequency) or a text (matching "
     "the comment) and goes to the next channel that matches. F3 finds the next one."},
    {70, 3, "Insert: an empty channel at the cursor's channel; it and those below move down one."},
    {70, 4, "Delete: removes the channels; those below move up, the channels freed at the end are empty."},
    {70, 5, "Copy: keeps a copy of the channels for Paste."},
    {70, 6, "Paste: the copied channels replace those from the cursor's channel down."},
    {70, 7, "Move up: the channels swap places with the channel above them."},
    {70, 8, "Move down: the channels swap places with the channel below them."},
    {70, 9,
     "Sort by Rx freq: the channels (all of 1 to Max user ch No. when none is marked) in "
     "order of their Rx frequency, empty channels last, equal ones in their old order."},
    {70, 10,
     "Sort by comment: the channels (all of 1 to Max user ch No. when none is marked) in "
     "order of their comment, empty channels last, equal ones in their old order."},
    {70, 11, "Set mode: asks for a mode as the Mode field does and gives it to every channel in use."},
    {70, 12, "Clear: the channels become empty."},
};

constexpr FieldHelp kFieldHelps[] = {
    {10, -1,
     "Rx freq: the receive frequency of this user channel, in kHz, stored in 100 Hz steps. "
     "A blank value empties the channel."},
    {11, -1,
     "Mode: the operating mode of the channel, by its indication on the Mode screen. Only "
     "modes that may receive can be chosen; channel 0 takes any valid mode."},
    {12, -1,
     "Comment: the channel name the radio shows, up to 7 capitals, digits, blanks and "
     "' ( ) * + - / < = > @."},
    {13, -1,
     "Tx freq: the transmit frequency of this user channel, in kHz. A blank value makes the "
     "channel receive only."},
    {20, -1,
     "ITU freq: the frequency of this ITU simplex channel, in kHz; it must lie in its ITU "
     "band and in a transmit range."},
    {21, -1, "Mode: the operating mode of the ITU channel."},
    {22, -1, "Comment: the channel name the radio shows, up to 7 capitals, digits and signs."},
    {30, 0, "Rx lower edge: the lowest frequency the radio receives."},
    {31, 0, "Rx higher edge: the highest frequency the radio receives."},
    {30, -1, "ITU band lower edge: the lowest frequency of the ITU simplex channels of this band."},
    {31, -1, "ITU band higher edge: the highest frequency of the ITU simplex channels of this band."},
    {32, -1,
     "Tx lower edge: the lowest frequency of this transmit range. The radio transmits only "
     "inside its transmit ranges. A blank value removes the range (not the first)."},
    {33, -1,
     "Tx higher edge: the highest frequency of this transmit range. A blank value removes "
     "the range (not the first)."},
    {40, -1,
     "Indication: the 3 characters the radio shows for this mode; no two modes may share "
     "one. Space offers the usual names."},
    {41, -1, "Rx enable: whether the radio may receive in this mode. J3E always may."},
    {42, -1, "Tx enable: whether the radio may transmit in this mode; it needs Rx ENABLE."},
    {60, -1, "Info.: a text of up to 32 characters kept in the radio's memory, for the owner's notes."},
    {50, 0, "Tx meter: what the meter shows while transmitting: RF output or antenna current."},
    {50, 1, "Tx power select: the output power steps offered on the radio."},
    {50, 2, "Mode sel on 2182: whether the mode may be changed on 2182 kHz."},
    {50, 3,
     "Max user ch No.: the highest user channel the radio offers; channels above it are "
     "not used."},
    {50, 4, "ITU FSK ch: whether the ITU FSK channels may be used."},
    {50, 5,
     "ITU direction: NORMAL transmits on an ITU channel's ship frequency and receives on its "
     "coast frequency; REVERSE swaps the two, as a coast station works."},
    {50, 6, "Antenna tuner: the type of antenna coupler connected."},
    {50, 7, "Auto tuning use: whether the antenna coupler tunes by itself."},
    {50, 8, "Auto tuning type: what starts a tuning: the PTT or a change of frequency."},
    {50, 9, "ALM timer[sec]: how long the two-tone alarm is sent, in seconds."},
    {50, 10, "2182 sel at ALM: whether the radio goes to 2182 kHz by itself for the alarm."},
    {50, 11, "Scan type: off, channel scan, channel scan with resume, or the frequency program."},
    {50, 12, "Scan ref. [msec]: the reference time of the scan, in milliseconds, stored in tens."},
    {50, 13, "Scan speed[step]: the speed of the scan, in steps."},
    {50, 14, "Busy timer[sec]: how long a scan stays on a busy channel before it goes on, in seconds."},
    {51, 0,
     "Indication type: what the display shows for a channel: the frequency only, the "
     "frequency, or the comment."},
    {51, 1, "Narrow filter: whether the optional narrow filter is in use."},
    {51, 2, "FSK shift [Hz]: the frequency shift of FSK, in Hz."},
    {51, 3, "FSK polarity: normal or reversed mark and space."},
    {51, 4, "CW break-in: off, semi or full break-in keying."},
    {51, 5, "ACC mod. input: what keys the transmitter for the ACC modulation input."},
    {51, 6, "Mic audio input: what keys the transmitter for the microphone audio input."},
    {51, 7, "Mic key: whether the keys on the microphone work."},
    {51, 8, "Mic key function: what the function key on the microphone does."},
    {51, 9, "NMEA ID: the two-digit talker number of the NMEA input."},
    {51, 10, "NMEA input jack: which jack the NMEA data come in on."},
    {51, 12, "Cross ch oper.: whether cross-channel operation is allowed."},
    {51, 13, "ITU ch use: whether the ITU simplex channels may be used on the radio."},
    {51, 14,
     "Freq.program: whether frequencies may be programmed on the radio: inhibited, for "
     "receiving only, or for receiving and transmitting."},
};

}  // namespace

std::span<const MenuHelp> MenuHelps() { return kMenuHelps; }
std::span<const FieldHelp> FieldHelps() { return kFieldHelps; }

}  // namespace zt::data
